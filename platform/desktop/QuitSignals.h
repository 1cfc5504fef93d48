#pragma once

namespace platform {

// How long a run may take to end after SIGTERM or SIGINT before the process
// ends without it: the saves at the end take milliseconds, so only a frame
// that never finishes reaches this.
constexpr unsigned kQuitGraceSeconds = 5;

// SIGTERM and SIGINT end the run as a closed window does: the game hears of
// it at the start of the next frame, saves and quits. Should that frame
// never come, the process ends once the grace has passed, as the signal
// would have ended it; a second signal ends it at once.
void InstallQuitSignals();
bool QuitSignalled();

}  // namespace platform
