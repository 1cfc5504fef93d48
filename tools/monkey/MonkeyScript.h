#pragma once

#include <string>

// A seeded random player for long unattended runs of the game: taps and
// drags all over the screen and on the puzzle grid, the back and menu keys,
// trips to the background and back, and answers to whatever dialog, text
// input or terms question may be open, as a script for the headless game
// (one command a line, see the README's automation section). The same seed
// always gives the same script.
namespace monkey {

struct Settings {
    unsigned seed = 1;
    long frames = 10000;      // the script's commands lie within frames 1 .. frames - 1
    long stateEvery = 0;      // a state file every this many frames (0: none)
    std::string stateFolder;  // where those go, as state-<frame>.json
};

std::string Script(const Settings& settings);

}  // namespace monkey
