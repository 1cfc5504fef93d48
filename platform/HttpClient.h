#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// What came back for one request. A status of 0 means no complete answer
// came: the connection failed, timed out, was cut, or the body was larger
// than the client accepts; error then says why.
struct HttpResponse {
    std::string tag;
    std::string url;
    long status = 0;
    // The header lines of the answer, as received ("Name: value" lines ended
    // by CR LF, the status line first).
    std::string headers;
    std::vector<char> body;
    std::string error;
};

using HttpHandler = std::function<void(const HttpResponse& response)>;

struct HttpSettings {
    long connectTimeoutSeconds = 10;
    long totalTimeoutSeconds = 60;
    // A body beyond this is a failure; no picture or text of the game comes
    // anywhere near it.
    size_t maxBodyBytes = 8u * 1024u * 1024u;
    // Certificates to trust in place of the system's bundle (a PEM file);
    // empty for the system's.
    std::string caFile;
};

// The engine's HTTP client: plain GET requests over http and https, several
// in flight at once, driven without threads. Nothing happens between polls;
// poll() advances every transfer and calls the handlers of the finished ones,
// so every answer is handled on the thread that polls (the main thread, once
// a frame). Redirects are not followed: a 3xx answer is delivered as it is.
// TLS certificates and host names are always verified.
class HttpClient {
public:
    static HttpClient& getInstance();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET of url. The handler is called exactly once, from a later
    // poll(); an address that cannot be requested at all (empty, or not http
    // or https) is answered there as a failure too.
    void get(const std::string& url, const std::string& tag, HttpHandler handler);

    // Advances the transfers and delivers the finished ones. With waitMs > 0
    // it first waits up to that long for network activity. Handlers may start
    // new requests; those are delivered by a later poll.
    void poll(int waitMs = 0);

    // Requests started and not yet delivered.
    int pending() const;

    // Drops every request without calling its handler.
    void cancelAll();

    const HttpSettings& settings() const { return mSettings; }
    // Applies to requests started afterwards.
    void setSettings(const HttpSettings& settings) { mSettings = settings; }

    struct Transfer;

private:
    void deliverFinished();

    HttpSettings mSettings;
    void* mMulti = nullptr;
    std::vector<std::unique_ptr<Transfer>> mTransfers;
    std::vector<std::unique_ptr<Transfer>> mRefused;
};

// Whether url is one the clients request: it starts with "http://" or
// "https://", in any case.
bool IsHttpAddress(const std::string& url);

// The most header bytes an answer may bring. Header blocks of real answers
// are a few hundred bytes; this only stops a server that never ends them.
constexpr size_t kMaxHttpHeaderBytes = 256u * 1024u;

// Resolves a redirect target against the address that was asked: an
// absolute address is kept, a relative one ("/file", "file") is taken
// relative to base. False when the result is not a usable address.
bool ResolveHttpAddress(const std::string& base, const std::string& reference, std::string* out);

}  // namespace platform
