/*
 * Runs the game from the command line to the exit code. RunGame parses the options, loads the
 * script, sets up the folders, installs the host, and then hooks the script runner and the file
 * writers into the game before running it. The folders must come before the host and SettingsFor,
 * since both use the writable path that SetUpFolders sets. Failures before the game starts return
 * 2, with the reason on standard error.
 */
#include "app/desktop/Run.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GameScene.h"
#include "app/RunOptions.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/StateOutput.h"
#include "app/desktop/Folders.h"
#include "app/desktop/Options.h"
#include "app/desktop/WindowChoice.h"
#include "platform/FileUtils.h"
#include "platform/HostBridge.h"
#include "platform/StartupTimeline.h"
#include "platform/desktop/DesktopHost.h"

namespace app {

namespace {

// Adds the desktop's own settings to the shared ones from AppSettingsFor. The saved choice is read
// only when neither window switch was given.
platform::AppSettings SettingsFor(const Options& o)
{
    platform::AppSettings settings = AppSettingsFor(o);
    // As the player left it, unless the command line says otherwise.
    settings.fullscreen = o.fullscreen || (!o.windowed && LoadFullscreenChoice(platform::FileUtils::GetWritablePath()));
    settings.windowWidth = o.windowWidth;
    settings.windowHeight = o.windowHeight;
    settings.headless = o.headless;
    settings.batching = o.batching;
    settings.statsPath = o.statsOut;
    settings.timelinePath = o.timelineOut;
    settings.instrumentFirst = o.callgrindFirst;
    settings.instrumentLast = o.callgrindLast;
    return settings;
}

}  // namespace

int RunGame(int argc, const char* const* argv)
{
    platform::NoteStartupStep("main");
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, &options, &error)) {
        std::fprintf(stderr, "facetfall: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("facetfall %s\n", FACETFALL_VERSION);
        return 0;
    }
    // Loaded before any folder is made, so a bad script ends the run without touching the disk.
    std::vector<ScriptCommand> script;
    if (!options.script.empty() && !LoadScript(options.script, &script, &error)) {
        std::fprintf(stderr, "facetfall: %s\n", error.c_str());
        return 2;
    }
    if (!SetUpFolders(options, &error)) {
        std::fprintf(stderr, "facetfall: %s\n", error.c_str());
        return 2;
    }
    ApplyRunOptions(options, options.headless);

    // The host application's helper methods. Headless and scripted runs take
    // their answers from the script instead of native dialogs, which would
    // wait for a player who is not there.
    platform::DesktopHostSettings hostSettings;
    hostSettings.scriptedAnswers = options.headless || !options.script.empty();
    hostSettings.folder = platform::FileUtils::GetWritablePath();
    platform::DesktopHost host(hostSettings);
    // The host is a local object handed over by address, so the pointer is cleared after the run,
    // before the object goes away.
    platform::SetHost(&host);

    platform::NoteStartupStep("options and folders");
    GameApp game(CreateGameScene);
    ScriptRunner runner(std::move(script), &game);
    // Stays true when no state file was asked for, so that only a failed write counts against the
    // run.
    bool stateWritten = true;
    game.SetFrameHooks([&runner](long frame) { runner.BeforeUpdate(frame); },
                       [&runner](long frame) { runner.AfterDraw(frame); });
    const std::string dataFolder = platform::FileUtils::GetWritablePath();
    game.SetFullscreenHook([dataFolder](bool fullscreen) { SaveFullscreenChoice(dataFolder, fullscreen); });
    game.SetExitHook([&](long frames) {
        if (!options.stateOut.empty()) stateWritten = WriteStateFile(options.stateOut, frames);
    });

    int code = game.Run(SettingsFor(options));
    platform::SetHost(nullptr);
    // A failing code from the game itself is kept; only a success is turned into 1.
    if (code == 0 && (runner.Failed() || !stateWritten)) code = 1;
    return code;
}

}  // namespace app
