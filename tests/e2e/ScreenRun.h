#pragma once

// Scripted runs of the whole game from its start-up, for the menu screens:
// the script's screenshot and state files go to the run's folder, and every
// screenshot is also kept under the build's screenshots folder (named after
// the test) for people to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "GameBinary.h"
#include "StateJson.h"

namespace e2e {

// Frames of the start-up: the splash takes about 185 (300 steps), the terms screen a
// few more; from kMenuReady on the main menu reacts (after a first start
// whose terms dialog was answered at kTermsAnswer).
constexpr int kTermsAnswer = 200;
constexpr int kMenuReady = 240;

class ScreenRun {
public:
    explicit ScreenRun(const std::string& name) : mName(name) {}

    GameBinary& Game() { return mGame; }

    // Runs the script (screenshot and state names relative to the run's
    // folder) until its quit, or at most frames frames. True when the game
    // ended cleanly.
    bool Run(const std::string& script, long frames = 4000)
    {
        std::string placed;
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            for (const char* command : {"screenshot ", "state "}) {
                const size_t at = line.find(command);
                if (at != std::string::npos) line.insert(at + std::string(command).size(), mGame.Folder());
            }
            placed += line + "\n";
        }
        const int code = mGame.Run(placed, {"--seed", "7", "--frames", std::to_string(frames)});
        KeepScreenshots();
        if (code != 0) ADD_FAILURE() << "the game ended with " << code << ":\n" << mGame.Errors();
        return code == 0;
    }

    std::string State(const std::string& name) const { return mGame.Read(name); }
    Rgb Pixel(const std::string& shot, int x, int y) const { return mGame.Pixel(shot, x, y); }

private:
    void KeepScreenshots() const
    {
        namespace fs = std::filesystem;
        const fs::path keep = fs::path(E2E_SCREENSHOT_DIR) / mName;
        std::error_code ignored;
        fs::create_directories(keep, ignored);
        for (const auto& entry : fs::directory_iterator(mGame.Folder(), ignored))
            if (entry.path().extension() == ".png")
                fs::copy_file(entry.path(), keep / entry.path().filename(), fs::copy_options::overwrite_existing,
                              ignored);
    }

    std::string mName;
    GameBinary mGame;
};

// The first start's script up to a reacting main menu: the terms dialog
// answered (age box ticked or not).
inline std::string FirstStart(bool ageTicked)
{
    return "at " + std::to_string(kTermsAnswer) + " answer-terms " + (ageTicked ? "1" : "0") + "\n";
}

inline bool Near(Rgb got, Rgb want, int tolerance = 12)
{
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

}  // namespace e2e
