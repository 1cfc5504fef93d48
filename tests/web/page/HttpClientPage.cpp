// A page of its own for the browser test: the web port's HTTP client asks
// the test's server for answers of every kind and leaves what it heard in
// window.ffHttpResults, one entry a request, for the test to judge.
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
int sExpected = 0;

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
    if (static_cast<int>(sResults.size()) < sExpected) return EM_TRUE;
    Publish();
    return EM_FALSE;
}

}  // namespace

int main()
{
    platform::HttpClient& client = platform::HttpClient::getInstance();
    platform::HttpSettings settings;
    settings.maxBodyBytes = 1000;
    settings.connectTimeoutSeconds = 2;
    settings.totalTimeoutSeconds = 10;
    client.setSettings(settings);
    char origin[256] = "";
    ff_http_origin(origin, sizeof origin);
    const char* const tags[] = {"ok", "missing", "large", "silent", "moved", "refused"};
    for (const char* tag : tags) {
        const std::string url =
            std::string(tag) == "refused" ? "ftp://127.0.0.1/file" : std::string(origin) + "/http/" + tag;
        client.get(url, tag, [](const platform::HttpResponse& r) {
            sResults.push_back(Result{r.tag, r.error, Marker(r.headers), r.status, r.body.size()});
        });
        ++sExpected;
    }
    emscripten_request_animation_frame_loop(&Poll, nullptr);
    return 0;
}
