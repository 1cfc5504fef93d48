#include "platform/OpenURL.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/Log.h"

extern char** environ;

namespace platform {

namespace {

std::string sOpener;

bool StartsWithIgnoringCase(const char* text, const char* prefix)
{
    for (; *prefix; ++text, ++prefix)
        if (std::tolower(static_cast<unsigned char>(*text)) != *prefix) return false;
    return true;
}

}  // namespace

bool IsOpenableURL(const char* url)
{
    if (!url) return false;
    static const char* const kSchemes[] = {"http://", "https://", "market://"};
    bool known = false;
    for (const char* scheme : kSchemes)
        if (StartsWithIgnoringCase(url, scheme) && url[std::strlen(scheme)] != '\0') known = true;
    if (!known) return false;
    for (const char* c = url; *c; ++c)
        if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7f) return false;
    return true;
}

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
