/*
 * Keeps the choice between fullscreen and a window as one line of text in the data folder, where
 * the next start reads it back.
 */
#include "app/desktop/WindowChoice.h"

#include <cstdio>
#include <cstring>

#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace app {

namespace {

constexpr const char* kFileName = "window.txt";
constexpr const char* kFullscreenLine = "fullscreen 1\n";
constexpr const char* kWindowLine = "fullscreen 0\n";

}  // namespace

bool LoadFullscreenChoice(const std::string& folder)
{
    std::FILE* f = std::fopen((folder + kFileName).c_str(), "rb");
    if (!f) return false;
    // Room for the 13 characters of a saved line and its terminator. fgets keeps the newline, so
    // the comparison needs it too, and any other content means a window.
    char line[32] = {};
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    return read && std::strcmp(line, kFullscreenLine) == 0;
}

bool SaveFullscreenChoice(const std::string& folder, bool fullscreen)
{
    const std::string path = folder + kFileName;
    const char* line = fullscreen ? kFullscreenLine : kWindowLine;
    const bool saved = platform::FileUtils::WriteFileSafely(path, line, std::strlen(line));
    if (!saved) platform::Log("WINDOW: cannot keep the choice of fullscreen in %s", path.c_str());
    return saved;
}

}  // namespace app
