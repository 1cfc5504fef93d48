#pragma once

// Runs programs for the tests under a time limit after which they are
// killed, keeping what they wrote to standard error.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/common/TempFolder.h"  // ReadWholeFile

extern char** environ;

namespace testing_game {

// Long enough for the longest scripted run under the sanitizers; a run
// that takes longer has hung.
constexpr std::chrono::milliseconds kRunLimit = std::chrono::seconds(120);

// The exit code of a program that could not be started as asked.
constexpr int kCannotStart = 127;
constexpr int kCannotRunAsAsked = 125;

struct ProcessResult {
    int exitCode = -1;  // -1 when the program did not exit by itself
    int signal = 0;     // the signal that ended it, if any
    bool timedOut = false;
    std::string errors;  // standard error

    bool Succeeded() const { return exitCode == 0; }
    // How many lines of standard error contain the text.
    int Lines(const std::string& text) const
    {
        std::istringstream in(errors);
        int count = 0;
        for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos;
        return count;
    }
    // What went wrong, for a failed expectation's message.
    std::string Describe() const
    {
        std::string what = timedOut ? "killed after its time limit"
                           : signal ? "ended by signal " + std::to_string(signal)
                                    : "exit code " + std::to_string(exitCode);
        return what + "; standard error:\n" + errors;
    }
};

// One program to run: args[0] is the program, looked up along PATH when it
// has no slash. Standard error goes to errorsFile, standard output to the
// same file when outputToo, else nowhere.
struct Program {
    std::vector<std::string> args;
    std::string errorsFile;
    bool outputToo = false;
    // Set in its environment over this process's own.
    std::vector<std::pair<std::string, std::string>> environment;
    // Runs in the child just before the program starts; false ends the
    // child with kCannotRunAsAsked.
    std::function<bool()> inChild;
};

// Starts the program; the child's id, or -1.
inline pid_t StartProgram(const Program& program)
{
    if (program.args.empty()) return -1;
    // Everything the child needs is made before it is forked: between fork
    // and exec it only moves descriptors.
    std::vector<std::string> args = program.args;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
        const std::string variable = *e;
        bool replaced = false;
        for (const auto& [name, value] : program.environment) replaced |= variable.rfind(name + "=", 0) == 0;
        if (!replaced) variables.push_back(variable);
    }
    for (const auto& [name, value] : program.environment) variables.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(&v[0]);
    envp.push_back(nullptr);

    const int errors = open(program.errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (errors < 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(errors, 2);
        if (program.outputToo) {
            dup2(errors, 1);
        } else {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
        }
        if (program.inChild && !program.inChild()) _exit(kCannotRunAsAsked);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(kCannotStart);
    }
    close(errors);
    return child;
}

// Waits for the program to end, killing it (SIGKILL, as the system would)
// after the limit.
inline ProcessResult FinishProgram(pid_t child, const std::string& errorsFile,
                                   std::chrono::milliseconds limit = kRunLimit)
{
    ProcessResult result;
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
    result.errors = ReadWholeFile(errorsFile);
    return result;
}

inline ProcessResult RunProgram(const Program& program, std::chrono::milliseconds limit = kRunLimit)
{
    return FinishProgram(StartProgram(program), program.errorsFile, limit);
}

}  // namespace testing_game
