#include "platform/desktop/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/LaunchOptions.h"
#include "platform/Log.h"
#include "platform/OpenURL.h"

extern char** environ;

namespace platform {

namespace {

std::string sOpener;

}  // namespace

void SetURLOpener(const std::string& program)
{
    sOpener = program;
}

namespace {

const char* OpenerFromEnvironment()
{
    const char* fromEnvironment = std::getenv("FACETFALL_URL_OPENER");
    return fromEnvironment && fromEnvironment[0] ? fromEnvironment : nullptr;
}

}  // namespace

std::string URLOpener()
{
    if (!sOpener.empty()) return sOpener;
    const char* fromEnvironment = OpenerFromEnvironment();
    return fromEnvironment ? fromEnvironment : "xdg-open";
}

bool OpenURL(const char* url)
{
    if (!IsOpenableURL(url)) {
        Log("OPENURL: refused to open %s", AddressForLog(url).c_str());
        return false;
    }
    // Without a player there is no browser to start; an opener named on
    // purpose (a test's) still runs.
    if (Launch().headless && sOpener.empty() && !OpenerFromEnvironment()) {
        Log("OPENURL: headless, not opening %s", AddressForLog(url).c_str());
        return true;
    }
    const std::string program = URLOpener();
    std::string address = url;
    char* argv[] = {const_cast<char*>(program.c_str()), &address[0], nullptr};
    // The opener says what it could not open, whole address and all, and
    // an address may carry the player's id and a signature: its words stay
    // out of the game's log, which names the address's host and path only.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (error != 0) {
        Log("OPENURL: cannot run %s: %s", program.c_str(), std::strerror(error));
        ReportOpenURLFailed(address);
        return false;
    }
    // The opener hands the address to the browser and exits; reap it
    // without holding up the frame. One that fails found no browser.
    std::thread([pid, program, address] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        Log("OPENURL: %s could not open %s", program.c_str(), AddressForLog(address.c_str()).c_str());
        ReportOpenURLFailed(address);
    }).detach();
    return true;
}

}  // namespace platform
