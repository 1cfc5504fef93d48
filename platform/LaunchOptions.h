#pragma once

#include <string>

namespace platform {

// What the command line asked of the game's start. The desktop entry point
// fills it before launch; the game reads it (start-up, the puzzle screen).
struct LaunchOptions {
    // --level: start on this level (1-based) of this difficulty (0 easy,
    // 1 normal, 2 hard), skipping the start-up screens. -1: not asked.
    int startDifficulty = -1;
    int startLevel = 0;

    // --seed: the C library's generator gets this seed instead of the clock.
    bool hasSeed = false;
    unsigned seed = 0;

    // --headless: offscreen, silent, fixed steps.
    bool headless = false;
    // --script: a script, not a player, answers the game's dialogs.
    bool scripted = false;

    // The device's locale as a phone's host names it ("en_GB"), given when
    // it starts the game; empty elsewhere. The game's own language and
    // country come from the host's helper class.
    std::string locale;
};

LaunchOptions& Launch();

// Seeds the C library's generator with the command line's seed when one was
// given, else with fallback (the clock at start-up).
void SeedRandom(unsigned fallback);

}  // namespace platform
