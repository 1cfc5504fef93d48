#pragma once

#include <string>

#include "platform/App.h"

namespace app {

// The switches of a run that the desktop's command line and the page's
// address both take (see app/desktop/Options.h and app/web/PageOptions.h
// for how each spells them), so that one script means the same on both.
struct RunOptions {
    long frames = 0;         // quit after this many frames; 0 runs until closed
    bool fixedStep = false;  // 1/60 s steps, whatever the display's rate
    bool hasSeed = false;    // a seed for the levels' random choices
    unsigned seed = 0;
    std::string script;        // the script that plays the run
    int levelDifficulty = -1;  // a level to start on: 0, 1, 2; -1 when not given
    int level = 0;             //   its number, 1-based
    // For the benchmarks: the packing of pictures into shared textures can
    // be turned off (each port says how it batches its drawing).
    bool packing = true;
};

// Hands the run's start to the platform before the launch (the level, the
// seed, whether a script answers, the packing) and seeds the game's own
// randomness afresh.
void ApplyRunOptions(const RunOptions& options, bool headless);

// The settings of the application both share: the game's picture keeps its
// shape in any window or page, with bars, and the run's step and frame
// limit.
platform::AppSettings AppSettingsFor(const RunOptions& options);

}  // namespace app
