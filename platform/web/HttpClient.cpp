// The page's HTTP client: emscripten's fetch (the browser's own requests),
// with the limits and checks of the other ports kept where the page can
// keep them. What the browser decides by itself: it follows redirects
// before the game sees them (so a 3xx answer never arrives here), it checks
// certificates against its own store (HttpSettings::caFile does not apply),
// and it asks the other site whether this page may read its answer (CORS):
// a server that does not allow it answers as a failed connection. Nor does
// it tell when the connection is made, so the connect timeout here covers
// the wait for the answer's first line and headers.
//
// A request's record (its emscripten_fetch_t) and our Transfer live until
// the browser is done with the request. Closing a fetch does not stop the
// browser's request: its later events would still write into the freed
// record and call back with it. So a request given up before its end (a
// body over the limit, no answer within the connect timeout, cancelAll) is
// answered at once, stopped (StopRequest), and closed only once the
// browser will call no more.
#include "platform/HttpClient.h"
#include "platform/HttpTransferStart.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr unsigned short kHeadersReceived = 2;

// clang-format off
// Stops the browser's request behind a fetch: aborting it ends it at once,
// firing no load, error or timeout event afterwards. False when the request
// cannot be reached; it then runs to its own end (the total timeout at most).
EM_JS(int, ff_http_stop_request, (unsigned id), {
    var requests = typeof Fetch === "object" ? Fetch.xhrs : null;
    if (!requests) return 0;
    var request = typeof requests.get === "function" ? requests.get(id) : requests[id - 1];
    if (!request || typeof request.abort !== "function") return 0;
    request.abort();
    return 1;
});
// clang-format on

}  // namespace

struct HttpClient::Transfer {
    emscripten_fetch_t* fetch = nullptr;
    HttpHandler handler;
    HttpResponse response;
    size_t maxBodyBytes = 0;
    double startedAt = 0;
    double connectTimeoutMs = 0;
    bool ended = false;  // the browser will call no more: answered, failed or stopped
    bool succeeded = false;
    bool bodyTooLarge = false;
    bool headersSeen = false;
    bool answered = false;  // the handler has had its answer (or was dropped)

    // Stops a request still in flight; marks it ended when the browser has
    // let go of it.
    void stop()
    {
        if (!ended && fetch && ff_http_stop_request(fetch->id)) ended = true;
    }

    static void OnSuccess(emscripten_fetch_t* f)
    {
        auto* t = static_cast<Transfer*>(f->userData);
        t->ended = true;
        t->succeeded = true;
    }
    static void OnError(emscripten_fetch_t* f)
    {
        auto* t = static_cast<Transfer*>(f->userData);
        t->ended = true;
    }
    static void OnProgress(emscripten_fetch_t* f)
    {
        auto* t = static_cast<Transfer*>(f->userData);
        if (f->totalBytes > t->maxBodyBytes || f->dataOffset + f->numBytes > t->maxBodyBytes) {
            t->bodyTooLarge = true;
            // Stopped here, before the browser copies the whole body into
            // the heap at its end.
            t->stop();
        }
    }
    static void OnReadyState(emscripten_fetch_t* f)
    {
        auto* t = static_cast<Transfer*>(f->userData);
        if (f->readyState >= kHeadersReceived) t->headersSeen = true;
    }
};

HttpClient& HttpClient::getInstance()
{
    static HttpClient client;
    return client;
}

HttpClient::HttpClient()
{
    // The browser holds the requests; there is no client handle of our own.
    mMulti = nullptr;
}

HttpClient::~HttpClient()
{
    cancelAll();
    // A request the browser still runs keeps its record: it calls back into
    // it when it ends.
    for (auto& t : mTransfers) t.release();
}

void HttpClient::get(const std::string& url, const std::string& tag, HttpHandler handler)
{
    auto t = NewHttpTransfer<Transfer>(url, tag, std::move(handler), mSettings);
    if (!IsHttpAddress(url)) {
        t->response.error = "not an http or https address";
        mRefused.push_back(std::move(t));
        return;
    }

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(mSettings.totalTimeoutSeconds * 1000);
    attr.onsuccess = &Transfer::OnSuccess;
    attr.onerror = &Transfer::OnError;
    attr.onprogress = &Transfer::OnProgress;
    attr.onreadystatechange = &Transfer::OnReadyState;
    attr.userData = t.get();
    t->startedAt = emscripten_get_now();
    t->connectTimeoutMs = static_cast<double>(mSettings.connectTimeoutSeconds) * 1000.0;
    t->fetch = emscripten_fetch(&attr, url.c_str());
    if (!t->fetch) {
        t->response.error = "the request could not be started";
        mRefused.push_back(std::move(t));
        return;
    }
    mTransfers.push_back(std::move(t));
}

namespace {

// The answer's status line and header lines, as the other ports keep them.
std::string HeadersOf(emscripten_fetch_t* f)
{
    std::string headers = "HTTP/1.1 " + std::to_string(f->status) + " " + f->statusText + "\r\n";
    const size_t length = emscripten_fetch_get_response_headers_length(f);
    if (length == 0 || length > kMaxHttpHeaderBytes) return headers;
    std::string lines(length + 1, '\0');
    emscripten_fetch_get_response_headers(f, &lines[0], lines.size());
    lines.resize(std::strlen(lines.c_str()));
    return headers + lines;
}

// What the game hears of a request that has ended or is given up.
void FillResponse(HttpClient::Transfer& t, bool connectTimedOut)
{
    HttpResponse& r = t.response;
    emscripten_fetch_t* f = t.fetch;
    const bool tooLarge = t.bodyTooLarge || f->numBytes > t.maxBodyBytes;
    r.status = 0;
    r.body.clear();
    if (tooLarge)
        r.error = "the answer is larger than " + std::to_string(t.maxBodyBytes) + " bytes";
    else if (connectTimedOut)
        r.error = "no answer within the connect timeout";
    else if (f->status == 0)
        r.error = "the connection failed (or the server does not let this page read it)";
    else {
        // An HTTP error status is an answer like any other.
        r.status = f->status;
        r.headers = HeadersOf(f);
        r.body.assign(f->data, f->data + f->numBytes);
    }
}

// Closes the requests that are answered and that the browser is done with.
void CloseEnded(std::vector<std::unique_ptr<HttpClient::Transfer>>& transfers)
{
    const auto closable = [](const std::unique_ptr<HttpClient::Transfer>& t) { return t->answered && t->ended; };
    for (auto& t : transfers) {
        if (closable(t)) emscripten_fetch_close(t->fetch);
    }
    transfers.erase(std::remove_if(transfers.begin(), transfers.end(), closable), transfers.end());
}

}  // namespace

void HttpClient::poll(int)
{
    deliverFinished();
}

void HttpClient::deliverFinished()
{
    std::vector<std::pair<HttpHandler, HttpResponse>> answers;
    for (auto& t : mRefused) answers.emplace_back(std::move(t->handler), std::move(t->response));
    mRefused.clear();

    const double now = emscripten_get_now();
    for (auto& transfer : mTransfers) {
        Transfer& t = *transfer;
        if (!t.answered) {
            const bool connectTimedOut = !t.ended && !t.headersSeen && now - t.startedAt > t.connectTimeoutMs;
            if (t.ended || t.bodyTooLarge || connectTimedOut) {
                FillResponse(t, connectTimedOut);
                t.stop();
                t.answered = true;
                answers.emplace_back(std::move(t.handler), std::move(t.response));
            }
        }
    }
    CloseEnded(mTransfers);

    for (auto& [handler, response] : answers) {
        if (handler) handler(response);
    }
}

int HttpClient::pending() const
{
    const auto waiting =
        std::count_if(mTransfers.begin(), mTransfers.end(), [](const auto& t) { return !t->answered; });
    return static_cast<int>(waiting + mRefused.size());
}

void HttpClient::cancelAll()
{
    mRefused.clear();
    for (auto& t : mTransfers) {
        t->answered = true;
        t->handler = nullptr;
        t->stop();
    }
    CloseEnded(mTransfers);
}

}  // namespace platform
