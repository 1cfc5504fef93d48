#include "platform/desktop/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/Log.h"
#include "platform/OpenURL.h"

extern char** environ;

namespace platform {

namespace {

std::string sOpener;

}  // namespace

void SetURLOpener(const std::string& program) { sOpener = program; }

std::string URLOpener()
{
    if (!sOpener.empty()) return sOpener;
    const char* fromEnvironment = std::getenv("FACETFALL_URL_OPENER");
    return fromEnvironment && fromEnvironment[0] ? fromEnvironment : "xdg-open";
}

bool OpenURL(const char* url)
{
    if (!IsOpenableURL(url)) {
        Log("OPENURL: refused to open %s", url ? url : "(null)");
        return false;
    }
    const std::string program = URLOpener();
    std::string address = url;
    char* argv[] = {const_cast<char*>(program.c_str()), &address[0], nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log("OPENURL: cannot run %s: %s", program.c_str(), std::strerror(error));
        return false;
    }
    // The opener hands the address to the browser and exits; reap it
    // without holding up the frame.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace platform
