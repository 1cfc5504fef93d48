#include "tests/reliability/Soak.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using reliability::GameRun;

// The short form of the long soak (scripts/soak): a few thousand frames of
// random play over the screens end cleanly, with nothing for the sanitizers
// to report in the sanitizer build.
TEST(Soak, AShortRandomRunEndsCleanly)
{
    struct Case {
        unsigned seed;
        std::vector<std::string> start;  // the game's own start, or straight into a level
    };
    const Case cases[] = {{11, {}}, {12, {"--level", "e:1"}}, {13, {"--level", "n:5"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        GameRun run;
        const reliability::SoakRun soak = reliability::RunMonkey(run, c.seed, 2500, c.start);
        EXPECT_TRUE(reliability::RanWell(soak, 2500));
    }
}
