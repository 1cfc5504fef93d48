/*
 * Builds the state of a run as one line of JSON and writes it to a file. WriteStateFile makes the
 * parent folder first, then writes what StateJson returns. StateJson splices the hook's text in
 * without parsing it, so only its outer braces are checked.
 */
#include "app/StateOutput.h"

#include <cstdio>

#include "app/Paths.h"
#include "platform/Automation.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace app {

namespace {

std::string Trimmed(const std::string& s)
{
    size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    size_t last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// The game's own count of frames, when its object starts with one, gives
// way to the run's: the script's frame numbers are the ones that count.
std::string WithoutLeadingFrame(const std::string& keys)
{
    // The closing quote is part of the seven characters compared, so a key such as "frames" is
    // kept. '"frame": 12, "score": 5' becomes '"score": 5'.
    if (keys.compare(0, 7, "\"frame\"") != 0) return keys;
    size_t comma = keys.find(',');
    return comma == std::string::npos ? "" : Trimmed(keys.substr(comma + 1));
}

}  // namespace

std::string StateJson(long frame)
{
    std::string json = "{\"frame\": " + std::to_string(frame);
    const auto& hook = platform::Automation().stateJson;
    if (hook) {
        std::string game = Trimmed(hook());
        // The size test comes first because front and back need a non-empty string. An empty
        // object "{}" passes and adds no keys, hence no stray comma.
        if (game.size() >= 2 && game.front() == '{' && game.back() == '}') {
            std::string keys = WithoutLeadingFrame(Trimmed(game.substr(1, game.size() - 2)));
            if (!keys.empty()) json += ", " + keys;
        } else {
            platform::Log("STATE: the game's state is not a JSON object; only the frame is written");
        }
    }
    return json + "}";
}

bool WriteStateFile(const std::string& path, long frame)
{
    if (!MakeParentFolder(path)) {
        platform::Log("STATE: cannot make the folder of %s", path.c_str());
        return false;
    }
    const std::string json = StateJson(frame) + "\n";
    const bool ok = platform::FileUtils::WriteFileSafely(path, json.data(), json.size());
    if (!ok) platform::Log("STATE: cannot write %s", path.c_str());
    return ok;
}

}  // namespace app
