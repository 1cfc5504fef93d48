/*
 * Keeps one process-wide set of launch options, built on first use, and seeds rand.
 */
#include "platform/LaunchOptions.h"

#include <cstdlib>

namespace platform {

LaunchOptions& Launch()
{
    static LaunchOptions options;
    return options;
}

void SeedRandom(unsigned fallback)
{
    std::srand(Launch().hasSeed ? Launch().seed : fallback);
}

}  // namespace platform
