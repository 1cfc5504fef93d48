#pragma once

// The facetfall binary run headless in a temporary folder of its own, under
// a time limit, keeping what it wrote to standard error. The binary is the
// FACETFALL_BINARY that the test's CMakeLists.txt names.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/common/Program.h"
#include "tests/common/TempFolder.h"

namespace testing_game {

// The window of a run whose pictures no test looks at. The software driver's
// drawing is most of a headless run's time, and at a quarter of the game's
// pixels every point a script names still lands within a pixel of itself.
inline const std::string kStateRunWindow = "480x320";

// The arguments with that window added, unless they name a window.
inline std::vector<std::string> InStateRunWindow(std::vector<std::string> args)
{
    for (const std::string& arg : args)
        if (arg == "--window") return args;
    args.insert(args.end(), {"--window", kStateRunWindow});
    return args;
}

// The game binary, run headless in a folder of its own; its standard error
// lands in the folder's "stderr.txt".
class GameProcess {
public:
    explicit GameProcess(const std::string& prefix = "facetfall-run") : mFolder(prefix) {}

    bool Ok() const { return mFolder.Ok(); }
    // The run's folder, ending in "/".
    const std::string& Folder() const { return mFolder.Path(); }
    std::string File(const std::string& name) const { return mFolder.File(name); }
    bool Write(const std::string& name, const std::string& text) const { return mFolder.Write(name, text); }
    std::string Read(const std::string& name) const { return mFolder.Read(name); }
    bool Exists(const std::string& name) const { return mFolder.Exists(name); }

    // Runs the game headless with the arguments.
    ProcessResult Run(std::vector<std::string> args, std::chrono::milliseconds limit = kRunLimit) const
    {
        return Finish(Start(std::move(args)), limit);
    }

    // Runs the script (kept as "run.txt") with the data and cache folders
    // "data/" and "cache/" of the run's folder; in the small window when it
    // takes no screenshot.
    ProcessResult RunScript(const std::string& script, std::vector<std::string> args,
                            std::chrono::milliseconds limit = kRunLimit) const
    {
        Write("run.txt", script);
        if (script.find("screenshot") == std::string::npos) args = InStateRunWindow(std::move(args));
        args.insert(args.begin(),
                    {"--script", File("run.txt"), "--data-dir", File("data"), "--cache-dir", File("cache")});
        return Run(std::move(args), limit);
    }

    // The two halves of Run, for a test that acts on the game while it runs.
    pid_t Start(std::vector<std::string> args) const
    {
        Program program;
        program.args = {FACETFALL_BINARY, "--headless"};
        program.args.insert(program.args.end(), args.begin(), args.end());
        program.errorsFile = File("stderr.txt");
        program.environment = mEnvironment;
        program.inChild = inChild;
        return StartProgram(program);
    }
    ProcessResult Finish(pid_t child, std::chrono::milliseconds limit = kRunLimit) const
    {
        return FinishProgram(child, File("stderr.txt"), limit);
    }

    // Waits until the running game's standard error holds the text; false
    // after the limit.
    bool WaitForLog(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(60)) const
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (Read("stderr.txt").find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // Sets a variable of the game's environment, over the test's own.
    void SetEnvironment(const std::string& name, const std::string& value)
    {
        for (auto& variable : mEnvironment)
            if (variable.first == name) {
                variable.second = value;
                return;
            }
        mEnvironment.emplace_back(name, value);
    }
    // Runs in the game's process before it starts (see Program::inChild).
    std::function<bool()> inChild;

private:
    TempFolder mFolder;
    std::vector<std::pair<std::string, std::string>> mEnvironment;
};

}  // namespace testing_game
