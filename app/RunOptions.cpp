/*
 * Carries one set of run switches over to the platform's launch options and application settings.
 * ApplyRunOptions must run before the first board is made, since that step reads the start level
 * from the launch options.
 */
#include "app/RunOptions.h"

#include <ctime>

#include "framework/VirtualScreen.h"
#include "platform/LaunchOptions.h"
#include "platform/TextureCache.h"

namespace app {

void ApplyRunOptions(const RunOptions& options, bool headless)
{
    platform::LaunchOptions& launch = platform::Launch();
    launch.startDifficulty = options.levelDifficulty;
    launch.startLevel = options.level;
    launch.hasSeed = options.hasSeed;
    launch.seed = options.seed;
    launch.headless = headless;
    launch.scripted = !options.script.empty();
    platform::TextureCache::Shared().SetPacking(options.packing);
    // The clock seeds this generator even when the run has a seed; that seed goes only into the
    // launch options.
    platform::SeedRandom(static_cast<unsigned>(std::time(nullptr)));
}

platform::AppSettings AppSettingsFor(const RunOptions& options)
{
    platform::AppSettings settings;
    settings.aspectWidth = kVirtualWidth;
    settings.aspectHeight = kVirtualHeight;
    // Bar colours are scaled from 0..255 to 0..1.
    settings.barColour[0] = kBarRed / 255.0f;
    settings.barColour[1] = kBarGreen / 255.0f;
    settings.barColour[2] = kBarBlue / 255.0f;
    settings.fixedStep = options.fixedStep;
    settings.maxFrames = options.frames;
    return settings;
}

}  // namespace app
