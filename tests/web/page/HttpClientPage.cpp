// A page of its own for the browser test: the web port's HTTP client asks
// the test's server for answers of every kind and leaves what it heard in
// window.ffHttpResults, one entry a request, for the test to judge (again
// whenever more comes). One more request, "held", is never answered by the
// server; the test drops it with ff_http_cancel() and expects no entry.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>
#include <vector>

#include "platform/HttpClient.h"

namespace {

struct Result {
    std::string tag, error, marker;
    long status = 0;
    size_t bytes = 0;
};

std::vector<Result> sResults;
size_t sExpected = 0;
size_t sPublished = 0;

// clang-format off
EM_JS(void, ff_http_publish, (const char* json), {
    window.ffHttpResults = JSON.parse(UTF8ToString(json));
});

EM_JS(void, ff_http_origin, (char* out, int size), {
    stringToUTF8(window.location.origin, out, size);
});
// clang-format on

std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + "\"";
}

// The value of the test's marker header, found whatever its case.
std::string Marker(const std::string& headers)
{
    const std::string name = "x-facetfall-test:";
    std::string lower = headers;
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const size_t at = lower.find(name);
    if (at == std::string::npos) return "";
    const size_t start = headers.find_first_not_of(' ', at + name.size());
    return headers.substr(start, headers.find_first_of("\r\n", start) - start);
}

void Publish()
{
    std::string json = "{";
    for (size_t i = 0; i < sResults.size(); ++i) {
        const Result& r = sResults[i];
        json += (i ? ", " : "") + Quoted(r.tag) + ": {\"status\": " + std::to_string(r.status) +
                ", \"bytes\": " + std::to_string(r.bytes) + ", \"error\": " + Quoted(r.error) +
                ", \"marker\": " + Quoted(r.marker) + "}";
    }
    ff_http_publish((json + "}").c_str());
}

EM_BOOL Poll(double, void*)
{
    platform::HttpClient::getInstance().poll();
    if (sResults.size() >= sExpected && sResults.size() != sPublished) {
        Publish();
        sPublished = sResults.size();
    }
    return EM_TRUE;
}

void Record(const platform::HttpResponse& r)
{
    sResults.push_back(Result{r.tag, r.error, Marker(r.headers), r.status, r.body.size()});
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void ff_http_cancel()
{
    platform::HttpClient::getInstance().cancelAll();
}

int main()
{
    platform::HttpClient& client = platform::HttpClient::getInstance();
    platform::HttpSettings settings;
    settings.maxBodyBytes = 1000;
    settings.connectTimeoutSeconds = 2;
    // Far beyond what the test waits for: a request given up earlier must
    // be dropped by the client, not end by the browser's own timeout.
    settings.totalTimeoutSeconds = 60;
    client.setSettings(settings);
    char origin[256] = "";
    ff_http_origin(origin, sizeof origin);
    const char* const tags[] = {"ok", "missing", "large", "cut", "silent", "moved", "refused"};
    for (const char* tag : tags) {
        const std::string url =
            std::string(tag) == "refused" ? "ftp://127.0.0.1/file" : std::string(origin) + "/http/" + tag;
        client.get(url, tag, &Record);
        ++sExpected;
    }
    client.get(std::string(origin) + "/http/held", "held", &Record);
    emscripten_request_animation_frame_loop(&Poll, nullptr);
    return 0;
}
