#pragma once

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/common/GameProcess.h"

// Runs the facetfall binary headless in a folder of its own, optionally as
// root without its rights over file permissions.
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

using testing_game::kCannotRunAsAsked;
using RunResult = testing_game::ProcessResult;

// The game in a folder open to every user (so that a run as another user
// can use it), with its pages opened nowhere and Mesa's shader cache left
// alone.
class GameRun : public testing_game::GameProcess {
public:
    GameRun() : GameProcess("facetfall-run")
    {
        chmod(Folder().c_str(), 0777);
        SetEnvironment("SDL_VIDEODRIVER", "offscreen");
        SetEnvironment("SDL_AUDIODRIVER", "dummy");
        SetEnvironment("MESA_SHADER_CACHE_DISABLE", "true");
        SetEnvironment("FACETFALL_URL_OPENER", "true");
    }

    // Runs the game headless with the arguments, as the given user, in the
    // small window unless they name one; a run longer than the limit is
    // killed.
    RunResult Run(std::vector<std::string> args, std::chrono::milliseconds limit = testing_game::kRunLimit,
                  RunAs as = RunAs::kTestUser)
    {
        return Finish(Start(std::move(args), as), limit);
    }
    pid_t Start(std::vector<std::string> args, RunAs as = RunAs::kTestUser)
    {
        inChild = as == RunAs::kRootWithoutOverride ? DropFileOverrides : std::function<bool()>();
        return GameProcess::Start(testing_game::InStateRunWindow(std::move(args)));
    }
};

}  // namespace reliability
