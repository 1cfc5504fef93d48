#pragma once

#include <string>

namespace app {

// The state of a run as one JSON object: "frame" first, then the keys of
// the game's state hook (platform::Automation().stateJson). Without a hook,
// or when it gives no object, only the frame. A "frame" that the game's
// object starts with is replaced by the run's frame.
std::string StateJson(long frame);

// Writes StateJson(frame) and a newline to path (its folder is made when
// missing): to a temporary file beside it, renamed over the old one.
bool WriteStateFile(const std::string& path, long frame);

}  // namespace app
