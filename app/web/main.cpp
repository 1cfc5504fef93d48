// The page's entry point: the address's query as the run's options, the
// folders in the page's memory (the data folder kept in the browser's
// storage, the resources fetched from the site), the page's host, and the
// game on the canvas. main returns once the browser has the frames.
//
// For tests and tools the page's script reaches the run through
// Module.ffState() (the state dump of the desktop's --state-out),
// Module.ffFrame() and Module.ffPendingSaves().
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GameScene.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/StateOutput.h"
#include "app/web/PageOptions.h"
#include "platform/CachePath.h"
#include "platform/FileUtils.h"
#include "platform/HostBridge.h"
#include "platform/LaunchOptions.h"
#include "platform/Log.h"
#include "platform/TextureCache.h"
#include "platform/web/WebHost.h"
#include "platform/web/WebStorage.h"

namespace {

constexpr const char* kDataFolder = "/data/";
constexpr const char* kCacheFolder = "/cache/";
constexpr const char* kResourceFolder = "/res/";
// The game's 960 x 640 picture keeps its shape on any page, with bars.
constexpr int kPictureWidth = 960;
constexpr int kPictureHeight = 640;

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

struct PageGame {
    app::PageOptions options;
    std::vector<app::ScriptCommand> script;
    std::unique_ptr<platform::WebHost> host;
    std::unique_ptr<app::GameApp> game;
    std::unique_ptr<app::ScriptRunner> runner;
    std::string state;
};

PageGame sPage;

void Fail(const std::string& message)
{
    platform::Log("FACETFALL: %s", message.c_str());
    ff_page_failed(message.c_str());
}

void StartGame()
{
    const app::PageOptions& o = sPage.options;
    platform::LaunchOptions& launch = platform::Launch();
    launch.startDifficulty = o.levelDifficulty;
    launch.startLevel = o.level;
    launch.hasSeed = o.hasSeed;
    launch.seed = o.seed;
    launch.scripted = !o.script.empty();
    platform::TextureCache::Shared().SetPacking(o.packing);
    platform::SeedRandom(static_cast<unsigned>(std::time(nullptr)));

    platform::WebHostSettings hostSettings;
    hostSettings.scriptedAnswers = launch.scripted;
    hostSettings.folder = platform::FileUtils::GetWritablePath();
    sPage.host.reset(new platform::WebHost(hostSettings));
    platform::SetHost(sPage.host.get());

    sPage.game.reset(new app::GameApp(app::CreateGameScene));
    sPage.runner.reset(new app::ScriptRunner(std::move(sPage.script), sPage.game.get()));
    app::ScriptRunner* runner = sPage.runner.get();
    sPage.game->SetFrameHooks([runner](long frame) { runner->BeforeUpdate(frame); },
                              [runner](long frame) { runner->AfterDraw(frame); });

    platform::AppSettings settings;
    settings.aspectWidth = kPictureWidth;
    settings.aspectHeight = kPictureHeight;
    settings.fixedStep = o.fixedStep;
    settings.maxFrames = o.frames;
    settings.batching = o.batching;
    if (sPage.game->Run(settings) != 0) Fail("the game could not start (does this browser have WebGL?)");
}

void OnScriptFetched(emscripten_fetch_t* fetch)
{
    const bool ok = fetch->status == 200;
    const std::string text(fetch->data ? fetch->data : "", ok ? static_cast<size_t>(fetch->numBytes) : 0);
    emscripten_fetch_close(fetch);
    std::string error;
    if (!ok) {
        Fail("the script " + sPage.options.script + " cannot be fetched");
        return;
    }
    if (!app::ParseScript(text, sPage.options.script, &sPage.script, &error)) {
        Fail(error);
        return;
    }
    StartGame();
}

// The data folder's kept files and the resource index are in place.
void OnStorageReady()
{
    if (sPage.options.script.empty()) {
        StartGame();
        return;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.onsuccess = &OnScriptFetched;
    attr.onerror = &OnScriptFetched;
    emscripten_fetch(&attr, sPage.options.script.c_str());
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* ff_state_json()
{
    const long frame = sPage.game ? sPage.game->Frame() : 0;
    sPage.state = app::StateJson(frame);
    return sPage.state.c_str();
}

EMSCRIPTEN_KEEPALIVE long ff_frame() { return sPage.game ? sPage.game->Frame() : -1; }

EMSCRIPTEN_KEEPALIVE int ff_pending_saves() { return platform::PendingWebSaves(); }

}  // extern "C"

int main()
{
    char query[4096];
    if (!ff_page_query(query, sizeof query)) {
        Fail("the page's address is too long");
        return 1;
    }
    std::string error;
    if (!app::ParsePageQuery(query, &sPage.options, &error)) {
        Fail(error);
        return 1;
    }
    platform::FileUtils::SetSearchPath(kResourceFolder);
    platform::FileUtils::SetWritablePath(kDataFolder);
    platform::SetCachePath(kCacheFolder);
    platform::OpenWebStorage(kDataFolder, kResourceFolder, &OnStorageReady);
    return 0;
}
