// The page's entry point: the address's query as the run's options, the
// folders in the page's memory (the data folder kept in the browser's
// storage, the resources fetched from the site), the page's host, and the
// game on the canvas. main returns once the browser has the frames.
//
// For tests and tools the page's script reaches the run through
// Module.ffState() (the state dump of the desktop's --state-out),
// Module.ffFrame() and Module.ffPendingSaves().
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GameScene.h"
#include "app/RunOptions.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/StateOutput.h"
#include "app/web/PageOptions.h"
#include "platform/CachePath.h"
#include "platform/FileUtils.h"
#include "platform/HostBridge.h"
#include "platform/web/Page.h"
#include "platform/web/WebHost.h"
#include "platform/web/WebStorage.h"

namespace {

constexpr const char* kDataFolder = "/data/";
constexpr const char* kCacheFolder = "/cache/";
constexpr const char* kResourceFolder = "/res/";

struct PageGame {
    app::PageOptions options;
    std::vector<app::ScriptCommand> script;
    std::unique_ptr<platform::WebHost> host;
    std::unique_ptr<app::GameApp> game;
    std::unique_ptr<app::ScriptRunner> runner;
};

PageGame sPage;

void StartGame()
{
    const app::PageOptions& o = sPage.options;
    app::ApplyRunOptions(o, false);

    platform::WebHostSettings hostSettings;
    hostSettings.scriptedAnswers = !o.script.empty();
    hostSettings.folder = platform::FileUtils::GetWritablePath();
    sPage.host.reset(new platform::WebHost(hostSettings));
    platform::SetHost(sPage.host.get());

    sPage.game.reset(new app::GameApp(app::CreateGameScene));
    sPage.runner.reset(new app::ScriptRunner(std::move(sPage.script), sPage.game.get()));
    app::ScriptRunner* runner = sPage.runner.get();
    sPage.game->SetFrameHooks([runner](long frame) { runner->BeforeUpdate(frame); },
                              [runner](long frame) { runner->AfterDraw(frame); });
    platform::SetPageState([]() { return app::StateJson(sPage.game ? sPage.game->Frame() : 0); });

    platform::AppSettings settings = app::AppSettingsFor(o);
    settings.batching = o.batching ? platform::Batching::kReordered : platform::Batching::kOff;
    if (sPage.game->Run(settings) != 0)
        platform::ShowPageFailure("the game could not start (does this browser have WebGL?)");
}

// The data folder's kept files and the resource index are in place.
void OnStorageReady()
{
    const std::string& script = sPage.options.script;
    if (script.empty()) {
        StartGame();
        return;
    }
    platform::FetchSiteFile(script, [](bool ok, const std::string& text) {
        const std::string& name = sPage.options.script;
        std::string error;
        if (!ok)
            platform::ShowPageFailure("the script " + name + " cannot be fetched");
        else if (!app::ParseScript(text, name, &sPage.script, &error))
            platform::ShowPageFailure(error);
        else
            StartGame();
    });
}

}  // namespace

int main()
{
    std::string query, error;
    if (!platform::PageQuery(&query)) {
        platform::ShowPageFailure("the page's address is too long");
        return 1;
    }
    if (!app::ParsePageQuery(query, &sPage.options, &error)) {
        platform::ShowPageFailure(error);
        return 1;
    }
    platform::FileUtils::SetSearchPath(kResourceFolder);
    platform::FileUtils::SetWritablePath(kDataFolder);
    platform::SetCachePath(kCacheFolder);
    platform::OpenWebStorage(kDataFolder, kResourceFolder, &OnStorageReady);
    return 0;
}
