// Preloaded into the game by the killed-save tests. It watches the renames
// that commit the two files of the player's progress, player.bin and
// board.bin, writes each to standard error as "commit N NAME" (so a run that
// is not killed lists them), and at the one FACETFALL_KILL_AT_COMMIT names
// (1 is the first) kills the process just before it happens, as a phone's
// system may at any moment. Every other call goes on to the C library.
#include <dlfcn.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool IsProgressFile(const char* path)
{
    const char* slash = path ? std::strrchr(path, '/') : nullptr;
    const char* name = slash ? slash + 1 : path;
    return name && (std::strcmp(name, "player.bin") == 0 || std::strcmp(name, "board.bin") == 0);
}

int sCommits = 0;

}  // namespace

extern "C" int rename(const char* from, const char* to)
{
    static auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    if (IsProgressFile(to)) {
        ++sCommits;
        const char* name = std::strrchr(to, '/') ? std::strrchr(to, '/') + 1 : to;
        std::fprintf(stderr, "commit %d %s\n", sCommits, name);
        const char* killAt = std::getenv("FACETFALL_KILL_AT_COMMIT");
        if (killAt && std::atoi(killAt) == sCommits) raise(SIGKILL);
    }
    return real(from, to);
}
