#pragma once

#include "tests/reliability/GameRun.h"
#include "tools/monkey/MonkeyScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A run of the whole game under the seeded monkey, in a small window (the
// game's logic and memory are what is soaked, not the rasteriser), with its
// end state written.
namespace reliability {

struct SoakRun {
    RunResult result;
    std::string endState;  // the state file written when the run ended
};

inline SoakRun RunMonkey(GameRun& run, unsigned seed, long frames, const std::vector<std::string>& extra = {})
{
    monkey::Settings settings;
    settings.seed = seed;
    settings.frames = frames;
    run.Write("monkey.txt", monkey::Script(settings));
    std::vector<std::string> args = {"--frames",    std::to_string(frames), "--seed",      std::to_string(seed),
                                     "--script",    run.File("monkey.txt"), "--data-dir",  run.File("data"),
                                     "--cache-dir", run.File("cache"),      "--state-out", run.File("end.json")};
    args.insert(args.end(), extra.begin(), extra.end());
    SoakRun soak;
    soak.result = run.Run(args, std::chrono::seconds(900));
    soak.endState = run.Read("end.json");
    return soak;
}

// What a sanitizer or the C++ runtime says when something went wrong.
inline int TroubleLines(const RunResult& result)
{
    int lines = 0;
    for (const char* sign : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "terminate called",
                             "Segmentation fault", "Assertion"})
        lines += result.Lines(sign);
    return lines;
}

// The last lines of standard error, for a failure message.
inline std::string Tail(const std::string& text, size_t lines = 40)
{
    size_t at = text.size();
    for (size_t n = 0; n <= lines && at != std::string::npos && at > 0; ++n) at = text.rfind('\n', at - 1);
    return at == std::string::npos ? text : text.substr(at + 1);
}

// The soak ended well: exit code 0, nothing from a sanitizer or the runtime,
// and every frame run.
inline ::testing::AssertionResult RanWell(const SoakRun& soak, long frames)
{
    if (soak.result.exitCode != 0 || TroubleLines(soak.result) != 0)
        return ::testing::AssertionFailure()
               << "exit code " << soak.result.exitCode << ", " << TroubleLines(soak.result) << " lines of trouble:\n"
               << Tail(soak.result.errors);
    if (soak.endState.find("\"frame\": " + std::to_string(frames)) == std::string::npos)
        return ::testing::AssertionFailure() << "not every frame ran: " << soak.endState;
    return ::testing::AssertionSuccess();
}

}  // namespace reliability
