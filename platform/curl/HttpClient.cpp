/*
 * Runs HTTP GET requests alongside the caller's own work, on one libcurl multi handle. get() puts
 * a transfer in mTransfers, or in mRefused when it cannot start; poll() moves the bytes, and
 * deliverFinished() then calls the handlers, so no answer arrives unless poll() is called.
 * libcurl's callbacks fill a Transfer through a raw pointer, so it stays at one heap address while
 * its owning pointer moves between the lists. It must leave the multi handle before it is
 * destroyed.
 */
#include "platform/HttpClient.h"
#include "platform/HttpTransferStart.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

CURLM* Multi(void* multi)
{
    return static_cast<CURLM*>(multi);
}

}  // namespace

struct HttpClient::Transfer {
    CURL* easy = nullptr;
    HttpHandler handler;
    HttpResponse response;
    size_t maxBodyBytes = 0;
    bool bodyTooLarge = false;
    bool headersTooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = "";

    ~Transfer()
    {
        // Runs before the members are destroyed, so the buffers and the callback target that
        // libcurl was given still exist while the handle closes.
        if (easy) curl_easy_cleanup(easy);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self)
    {
        auto* t = static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        // Tested before storing, so the body never grows past the limit. With a limit of 100 and
        // 90 bytes held, 10 more are kept, while 11 more end the transfer.
        if (t->response.body.size() + bytes > t->maxBodyBytes) {
            t->bodyTooLarge = true;
            return 0;  // aborts the transfer
        }
        t->response.body.insert(t->response.body.end(), data, data + bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self)
    {
        auto* t = static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        // A new status line starts a new answer (after "100 Continue"): only
        // the last answer's headers are kept.
        if (bytes >= 5 && std::strncmp(data, "HTTP/", 5) == 0) t->response.headers.clear();
        if (t->response.headers.size() + bytes > kMaxHttpHeaderBytes) {
            t->headersTooLarge = true;
            return 0;
        }
        t->response.headers.append(data, bytes);
        return bytes;
    }
};

HttpClient& HttpClient::getInstance()
{
    static HttpClient client;
    return client;
}

namespace {

// libcurl and its TLS library are set up with the first request, not at
// start-up: most runs never make one, and setting them up costs
// milliseconds and megabytes.
void* StartCurl()
{
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    CURLM* multi = curl_multi_init();
    // Undoes the init above, so that a null result leaves nothing to clean up and the destructor
    // can go by mMulti alone.
    if (!multi) curl_global_cleanup();
    return multi;
}

}  // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient()
{
    cancelAll();
    if (!mMulti) return;
    curl_multi_cleanup(Multi(mMulti));
    curl_global_cleanup();
}

void HttpClient::get(const std::string& url, const std::string& tag, HttpHandler handler)
{
    auto t = NewHttpTransfer<Transfer>(url, tag, std::move(handler), mSettings);

    // A failed start leaves mMulti null, so the next request with a valid address tries again.
    if (IsHttpAddress(url) && !mMulti) mMulti = StartCurl();
    if (!mMulti || !IsHttpAddress(url) || !(t->easy = curl_easy_init())) {
        t->response.error = "not an http or https address";
        mRefused.push_back(std::move(t));
        return;
    }

    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed: the handler gets the 3xx status and its headers as the answer.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!mSettings.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, mSettings.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, mSettings.connectTimeoutSeconds);
    curl_easy_setopt(e, CURLOPT_TIMEOUT, mSettings.totalTimeoutSeconds);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Lets libcurl refuse an answer whose announced length is over the limit before its body is
    // read; OnBody() counts the bytes of one that announces none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(mSettings.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Facetfall");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());

    if (curl_multi_add_handle(Multi(mMulti), e) != CURLM_OK) {
        t->response.error = "the request could not be started";
        mRefused.push_back(std::move(t));
        return;
    }
    mTransfers.push_back(std::move(t));
}

void HttpClient::poll(int waitMs)
{
    if (mMulti && !mTransfers.empty()) {
        int running = 0;
        curl_multi_perform(Multi(mMulti), &running);
        // The wait ends early when a socket becomes active, and the second perform picks up what
        // arrived. With waitMs at 0 the call does not wait for the network.
        if (waitMs > 0 && running > 0) {
            curl_multi_poll(Multi(mMulti), nullptr, 0, waitMs, nullptr);
            curl_multi_perform(Multi(mMulti), &running);
        }
    }
    deliverFinished();
}

void HttpClient::deliverFinished()
{
    // Everything that has finished is taken out first: the handlers may start
    // new requests, which must not disturb this pass.
    std::vector<std::unique_ptr<Transfer>> finished;
    // get() only queues its refusals; their handlers are called from here, ahead of those of the
    // transfers that ran.
    finished.swap(mRefused);

    CURLMsg* msg;
    int left = 0;
    while (mMulti && (msg = curl_multi_info_read(Multi(mMulti), &left)) != nullptr) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* e = msg->easy_handle;
        // Copied out before the handle is removed, because removing it invalidates msg.
        const CURLcode result = msg->data.result;
        curl_multi_remove_handle(Multi(mMulti), e);

        auto it = std::find_if(mTransfers.begin(), mTransfers.end(),
                               [e](const std::unique_ptr<Transfer>& t) { return t->easy == e; });
        if (it == mTransfers.end()) continue;
        std::unique_ptr<Transfer> t = std::move(*it);
        mTransfers.erase(it);

        HttpResponse& r = t->response;
        if (result == CURLE_OK) {
            // CURLE_OK means that an answer came in whole, whatever its status: a 404 keeps its
            // body and sets no error here.
            curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &r.status);
        } else {
            // A cut or oversized answer is no answer.
            r.status = 0;
            r.body.clear();
            // The flags are checked first because a callback that stops a transfer leaves libcurl
            // with just a general write error, which would hide the reason.
            if (t->bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED)
                r.error = "the answer is larger than " + std::to_string(t->maxBodyBytes) + " bytes";
            else if (t->headersTooLarge)
                r.error = "the answer's headers are too large";
            else
                r.error = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(result);
        }
        finished.push_back(std::move(t));
    }

    // finished owns these transfers, so their responses and easy handles last until this function
    // returns.
    for (auto& t : finished) {
        if (t->handler) t->handler(t->response);
    }
}

int HttpClient::pending() const
{
    // Refused requests count too, since their handlers are still to be called.
    return static_cast<int>(mTransfers.size() + mRefused.size());
}

void HttpClient::cancelAll()
{
    // The handles leave the multi handle first, as clear() then closes them. The handlers of
    // dropped requests are not called.
    for (auto& t : mTransfers) {
        if (mMulti && t->easy) curl_multi_remove_handle(Multi(mMulti), t->easy);
    }
    mTransfers.clear();
    mRefused.clear();
}

}  // namespace platform
