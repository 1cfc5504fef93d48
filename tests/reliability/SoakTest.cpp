#include "tests/reliability/Soak.h"

#include <gtest/gtest.h>

#include <string>

using reliability::GameRun;

// The short form of the long soak (scripts/soak): a few thousand frames of
// random play over the screens end cleanly, with nothing for the sanitizers
// to report in the sanitizer build.
TEST(Soak, AShortRandomRunEndsCleanly)
{
    for (unsigned seed : {11u, 12u}) {
        SCOPED_TRACE(seed);
        GameRun run;
        const reliability::SoakRun soak = reliability::RunMonkey(run, seed, 2500);
        EXPECT_EQ(soak.result.exitCode, 0) << reliability::Tail(soak.result.errors);
        EXPECT_EQ(reliability::TroubleLines(soak.result), 0) << reliability::Tail(soak.result.errors);
        EXPECT_NE(soak.endState.find("\"frame\": 2500"), std::string::npos) << soak.endState;
    }
}
