#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Runs the facetfall binary headless in a folder of its own, optionally as
// root without its rights over file permissions, and keeps what it wrote to
// standard error.
namespace reliability {

// Who the game runs as: the test's own user, or (for a test run as root)
// root without the rights that let it past file permissions, so that a
// folder root may not write to is one the game cannot write to, while the
// binary stays within reach wherever the clone lives.
enum class RunAs { kTestUser, kRootWithoutOverride };

// Drops, for the programs this process runs next, the capabilities that let
// root read, write and search past file permissions. False when this
// process may not drop them.
inline bool DropFileOverrides()
{
    const int capabilities[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};
    for (int capability : capabilities)
        if (prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) return false;
    prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[2] = {};
    if (syscall(SYS_capget, &header, sets) != 0) return false;
    for (int capability : capabilities) {
        const uint32_t bit = 1u << (capability % 32);
        sets[capability / 32].inheritable &= ~bit;
        sets[capability / 32].effective &= ~bit;
        sets[capability / 32].permitted &= ~bit;
    }
    return syscall(SYS_capset, &header, sets) == 0;
}

// The exit code of a game run that could not be started as asked.
constexpr int kCannotRunAsAsked = 125;

struct RunResult {
    int exitCode = -1;   // -1 when the game did not exit by itself
    int signal = 0;      // the signal that ended it, if any
    bool timedOut = false;
    std::string errors;  // standard error

    // How many lines of standard error contain the text.
    int Lines(const std::string& text) const
    {
        std::istringstream in(errors);
        int count = 0;
        for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos;
        return count;
    }
};

class GameRun {
public:
    GameRun()
    {
        char pattern[] = "/tmp/facetfall-run-XXXXXX";
        if (mkdtemp(pattern)) mFolder = std::string(pattern) + "/";
        // Open to every user, so that a run as another user can use it.
        chmod(mFolder.c_str(), 0777);
    }
    ~GameRun()
    {
        std::error_code ignored;
        if (!mFolder.empty()) std::filesystem::remove_all(mFolder, ignored);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    const std::string& Folder() const { return mFolder; }
    std::string File(const std::string& name) const { return mFolder + name; }

    void Write(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(File(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Runs the game headless with the arguments; a run longer than the
    // limit is killed (SIGKILL, as the system would).
    RunResult Run(std::vector<std::string> args, std::chrono::milliseconds limit = std::chrono::seconds(120),
                  RunAs as = RunAs::kTestUser) const
    {
        const pid_t child = Start(std::move(args), as);
        return Finish(child, limit);
    }

    // The two halves of Run, for a test that acts on the game while it runs.
    pid_t Start(std::vector<std::string> args, RunAs as = RunAs::kTestUser) const
    {
        args.insert(args.begin(), {FACETFALL_BINARY, "--headless"});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(&a[0]);
        argv.push_back(nullptr);

        const std::string errorsFile = File("stderr.txt");
        const int errors = open(errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (errors < 0) return -1;
        pid_t child = fork();
        if (child == 0) {
            dup2(errors, 2);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
            setenv("FACETFALL_URL_OPENER", "true", 1);  // pages the game opens go nowhere
            for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
            if (as == RunAs::kRootWithoutOverride && !DropFileOverrides()) _exit(kCannotRunAsAsked);
            execv(FACETFALL_BINARY, argv.data());
            _exit(127);
        }
        close(errors);
        return child;
    }

    RunResult Finish(pid_t child, std::chrono::milliseconds limit = std::chrono::seconds(120)) const
    {
        RunResult result;
        if (child < 0) return result;
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                result.timedOut = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
        result.errors = Read("stderr.txt");
        return result;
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

    // Set in the game's environment besides the headless settings.
    std::vector<std::pair<std::string, std::string>> environment;

private:
    std::string mFolder;
};

}  // namespace reliability
