// The page's HTTP client: emscripten's fetch (the browser's own requests),
// with the limits and checks of the other ports kept where the page can
// keep them. What the browser decides by itself: it follows redirects
// before the game sees them (so a 3xx answer never arrives here), it checks
// certificates against its own store (HttpSettings::caFile does not apply),
// and it asks the other site whether this page may read its answer (CORS):
// a server that does not allow it answers as a failed connection. Nor does
// it tell when the connection is made, so the connect timeout here covers
// the wait for the answer's first line and headers.
#include "platform/HttpClient.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr unsigned short kHeadersReceived = 2;

}  // namespace

struct HttpClient::Transfer {
    emscripten_fetch_t* fetch = nullptr;
    HttpHandler handler;
    HttpResponse response;
    size_t maxBodyBytes = 0;
    double startedAt = 0;
    double connectTimeoutMs = 0;
    bool done = false;       // the browser has finished with it, one way or the other
    bool succeeded = false;
    bool bodyTooLarge = false;
    bool headersSeen = false;

    static void OnSuccess(emscripten_fetch_t* f)
    {
        auto* t = static_cast<Transfer*>(f->userData);
        t->done = true;
        t->succeeded = true;
    }
    static void OnError(emscripten_fetch_t* f)
    {
        auto* t = static_cast<Transfer*>(f->userData);
        t->done = true;
    }
    static void OnProgress(emscripten_fetch_t* f)
    {
        auto* t = static_cast<Transfer*>(f->userData);
        if (f->totalBytes > t->maxBodyBytes || f->dataOffset + f->numBytes > t->maxBodyBytes) t->bodyTooLarge = true;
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

HttpClient::~HttpClient() { cancelAll(); }

void HttpClient::get(const std::string& url, const std::string& tag, HttpHandler handler)
{
    auto t = std::make_unique<Transfer>();
    t->handler = std::move(handler);
    t->response.tag = tag;
    t->response.url = url;
    t->maxBodyBytes = mSettings.maxBodyBytes;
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

}  // namespace

void HttpClient::poll(int)
{
    deliverFinished();
}

void HttpClient::deliverFinished()
{
    std::vector<std::unique_ptr<Transfer>> finished;
    finished.swap(mRefused);

    const double now = emscripten_get_now();
    for (auto it = mTransfers.begin(); it != mTransfers.end();) {
        Transfer& t = **it;
        const bool connectTimedOut = !t.done && !t.headersSeen && now - t.startedAt > t.connectTimeoutMs;
        if (!t.done && !t.bodyTooLarge && !connectTimedOut) {
            ++it;
            continue;
        }
        HttpResponse& r = t.response;
        emscripten_fetch_t* f = t.fetch;
        const bool tooLarge = t.bodyTooLarge || (t.succeeded && f->numBytes > t.maxBodyBytes);
        if (t.succeeded && !tooLarge) {
            r.status = f->status;
            r.headers = HeadersOf(f);
            r.body.assign(f->data, f->data + f->numBytes);
        } else {
            r.status = 0;
            r.body.clear();
            if (tooLarge) r.error = "the answer is larger than " + std::to_string(t.maxBodyBytes) + " bytes";
            else if (connectTimedOut) r.error = "no answer within the connect timeout";
            else if (f->status == 0) r.error = "the connection failed (or the server does not let this page read it)";
            else {
                // An HTTP error status is an answer like any other.
                r.status = f->status;
                r.headers = HeadersOf(f);
                r.body.assign(f->data, f->data + f->numBytes);
                if (r.body.size() > t.maxBodyBytes) {
                    r.status = 0;
                    r.body.clear();
                    r.error = "the answer is larger than " + std::to_string(t.maxBodyBytes) + " bytes";
                }
            }
        }
        // Closing a request in flight reports it as failed; it is finished.
        t.done = true;
        emscripten_fetch_close(f);
        t.fetch = nullptr;
        finished.push_back(std::move(*it));
        it = mTransfers.erase(it);
    }

    for (auto& t : finished) {
        if (t->handler) t->handler(t->response);
    }
}

int HttpClient::pending() const { return static_cast<int>(mTransfers.size() + mRefused.size()); }

void HttpClient::cancelAll()
{
    for (auto& t : mTransfers) {
        if (t->fetch) emscripten_fetch_close(t->fetch);
        t->fetch = nullptr;
    }
    mTransfers.clear();
    mRefused.clear();
}

}  // namespace platform
