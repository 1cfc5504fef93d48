#pragma once

#include <string>

// What the command line may change about the start-up: a fixed seed for the
// C library's generator (instead of the clock) and a cache folder of its own
// (instead of the data folder).
struct StartupOptions {
    bool fixedSeed = false;
    unsigned int seed = 0;
    std::string cacheFolder;  // ends in "/"; empty: the data folder
};

void SetStartupOptions(const StartupOptions& options);

// Fills the shared statics of Board once the scene exists: the generator's
// seed, the folders, and the device identity, country and language from the
// host. The first identity ever seen stays in "dot.gif" for good.
void SetupBoardStatics();
