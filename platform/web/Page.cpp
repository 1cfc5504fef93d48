/*
 * Passes facts between the web page and the game in both directions. C++ asks the page for its
 * query, reports a start failure to it and fetches files of its site, while the exported C
 * functions at the end let the page's script read the run's state, frame and unfinished saves. A
 * fetch answers later through OnSiteFile, whichever way it ends.
 */
#include "platform/web/Page.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/web/WebStorage.h"

namespace platform {

namespace {

constexpr int kLongestQuery = 4096;

std::function<std::string()> sState;
// Holds the last dump so that the pointer given to the page stays valid until the next call of
// ff_state_json.
std::string sStateText;

struct SiteFetch {
    std::function<void(bool, const std::string&)> done;
};

// clang-format off
EM_JS(int, ff_page_query, (char* out, int size), {
    const query = window.location.search || "";
    if (lengthBytesUTF8(query) + 1 > size) return 0;
    stringToUTF8(query, out, size);
    return 1;
});

EM_JS(void, ff_page_failed, (const char* message), {
    if (Module.ffFailed) Module.ffFailed(UTF8ToString(message));
});
// clang-format on

void OnSiteFile(emscripten_fetch_t* fetch)
{
    // Allocated in FetchSiteFile and carried through userData; ownership ends here.
    auto* request = static_cast<SiteFetch*>(fetch->userData);
    // Success and error both arrive here, so the status decides: a 404 gives false and an empty
    // text.
    const bool ok = fetch->status == 200;
    const std::string text(ok && fetch->data ? fetch->data : "", ok ? static_cast<size_t>(fetch->numBytes) : 0);
    // Closing frees the fetch's data, so the text is copied first.
    emscripten_fetch_close(fetch);
    auto done = std::move(request->done);
    delete request;
    if (done) done(ok, text);
}

}  // namespace

bool PageQuery(std::string* query)
{
    char text[kLongestQuery];
    // The terminator counts too, so 4095 bytes of UTF-8 is the longest query accepted; on failure
    // the caller's string is left untouched.
    if (!ff_page_query(text, sizeof text)) return false;
    *query = text;
    return true;
}

void ShowPageFailure(const std::string& message)
{
    Log("FACETFALL: %s", message.c_str());
    ff_page_failed(message.c_str());
}

void FetchSiteFile(const std::string& path, std::function<void(bool ok, const std::string& text)> done)
{
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.onsuccess = &OnSiteFile;
    attr.onerror = &OnSiteFile;
    attr.userData = new SiteFetch{std::move(done)};
    emscripten_fetch(&attr, path.c_str());
}

void SetPageState(std::function<std::string()> state)
{
    sState = std::move(state);
}

}  // namespace platform

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* ff_state_json()
{
    platform::sStateText = platform::sState ? platform::sState() : std::string("{}");
    return platform::sStateText.c_str();
}

EMSCRIPTEN_KEEPALIVE long ff_frame()
{
    platform::App* app = platform::App::Current();
    return app ? app->Frame() : -1;
}

EMSCRIPTEN_KEEPALIVE int ff_pending_saves()
{
    return platform::PendingWebSaves();
}

}  // extern "C"
