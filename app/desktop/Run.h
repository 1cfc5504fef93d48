#pragma once

namespace app {

// The facetfall binary: parses the command line, sets up the folders and
// the launch options, and runs the game (with the script, screenshots and
// state file when asked). Exit codes: 0 after a run, 1 when the game could
// not start or a screenshot or state file could not be written, 2 for a bad
// command line or script.
int RunGame(int argc, const char* const* argv);

}  // namespace app
