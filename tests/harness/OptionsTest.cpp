/*
 * Checks how a command line becomes an Options value, and how a bad one is refused. The tests pass
 * their arguments through Parse, which puts a program name in front and calls app::ParseOptions;
 * the level letters go straight to app::ParseLevel. A successful parse is judged by the fields it
 * leaves, a failed one by its false result and by the text in the error string. The tests share no
 * state, so they can run in any order.
 */
#include "app/desktop/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using app::Options;

namespace {

// Takes the list by value, so the insertion below changes a copy and the caller's own list keeps
// its first option at index 0. No null pointer is put after the last argument, so the parser has
// to go by the count.
bool Parse(std::vector<const char*> args, Options* o, std::string* error)
{
    // Stands where argv[0] would be. The parser skips this place: a bare word that it did read,
    // such as run.txt, is refused as an unknown option.
    args.insert(args.begin(), "facetfall");
    return app::ParseOptions(static_cast<int>(args.size()), args.data(), o, error);
}

// Two of the defaults lie outside what the options accept, so they can mean "not given": --frames
// 0 is refused, which leaves 0 free for frames, and the level letters give 0 to 2, which leaves -1
// free for levelDifficulty. The seed has a separate flag, hasSeed, instead of a reserved number.
TEST(Options, DefaultsWithoutArguments)
{
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({}, &o, &error));
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frames, 0);
    EXPECT_FALSE(o.hasSeed);
    EXPECT_EQ(o.windowWidth, 960);
    EXPECT_EQ(o.windowHeight, 640);
    EXPECT_EQ(o.levelDifficulty, -1);
    EXPECT_TRUE(o.script.empty());
    EXPECT_TRUE(o.statsOut.empty());
    EXPECT_TRUE(o.timelineOut.empty());
    EXPECT_EQ(o.batching, platform::Batching::kReordered);
    EXPECT_TRUE(o.packing);
    EXPECT_FALSE(o.fullscreen);
    EXPECT_FALSE(o.windowed);
}

TEST(Options, EveryOptionTakesEffect)
{
    Options o;
    std::string error;
    // Mixes both ways to give a value, as the next argument (--frames 900) and after an equals
    // sign (--seed=7). The space in "data dir" has to survive, since an argument is one array
    // element and is not split again.
    ASSERT_TRUE(Parse({"--headless",
                       "--frames",
                       "900",
                       "--fixed-step",
                       "--seed=7",
                       "--script",
                       "run.txt",
                       "--window",
                       "1280x800",
                       "--level",
                       "n:12",
                       "--resources",
                       "res",
                       "--data-dir=data dir",
                       "--cache-dir",
                       "cache",
                       "--state-out",
                       "state.json",
                       "--stats-out",
                       "frames.csv",
                       "--timeline-out",
                       "start.csv",
                       "--no-batching",
                       "--no-packing",
                       "--callgrind-frames",
                       "300-899",
                       "--fullscreen",
                       "--version"},
                      &o, &error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 900);
    EXPECT_TRUE(o.fixedStep);
    EXPECT_TRUE(o.hasSeed);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.script, "run.txt");
    EXPECT_EQ(o.windowWidth, 1280);
    EXPECT_EQ(o.windowHeight, 800);
    // The letter n becomes difficulty 1, and the number stays as typed, counted from 1: n:12 gives
    // level 12, not 11.
    EXPECT_EQ(o.levelDifficulty, 1);
    EXPECT_EQ(o.level, 12);
    EXPECT_EQ(o.resources, "res");
    EXPECT_EQ(o.dataDir, "data dir");
    EXPECT_EQ(o.cacheDir, "cache");
    EXPECT_EQ(o.stateOut, "state.json");
    EXPECT_EQ(o.statsOut, "frames.csv");
    EXPECT_EQ(o.timelineOut, "start.csv");
    EXPECT_EQ(o.batching, platform::Batching::kOff);
    EXPECT_FALSE(o.packing);
    EXPECT_EQ(o.callgrindFirst, 300);
    EXPECT_EQ(o.callgrindLast, 899);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_FALSE(o.windowed);
    EXPECT_TRUE(o.version);
    // Parses into the same Options on purpose: fullscreen is still true from the first command
    // line, so --windowed has to end with it false. It also shows that the ban on giving both
    // switches applies within one command line, not to a value left from an earlier one.
    ASSERT_TRUE(Parse({"--windowed"}, &o, &error)) << error;
    EXPECT_TRUE(o.windowed);
    EXPECT_FALSE(o.fullscreen);
}

// Both switches write the one batching field, so unlike --fullscreen with --windowed they are no
// conflict, and the later one replaces kOff with kInOrder.
TEST(Options, TheLastBatchingSwitchCounts)
{
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--no-batching", "--in-order-batching"}, &o, &error)) << error;
    EXPECT_EQ(o.batching, platform::Batching::kInOrder);
}

TEST(Options, LevelLetters)
{
    struct Case {
        const char* text;
        int difficulty, level;
    } cases[] = {{"e:1", 0, 1}, {"n:3", 1, 3}, {"x:40", 2, 40}};
    for (const Case& c : cases) {
        // Both start at -1, which no case expects, so a value that ParseLevel fails to set shows
        // up as a mismatch.
        int difficulty = -1, level = -1;
        ASSERT_TRUE(app::ParseLevel(c.text, &difficulty, &level)) << c.text;
        EXPECT_EQ(difficulty, c.difficulty);
        EXPECT_EQ(level, c.level);
    }
}

TEST(Options, BadCommandLinesAreRejectedNamingTheFault)
{
    // The message is a part of the expected error, either its opening words or the quoted bad
    // value. Some rows sit right at a limit: 4294967296 is 2 to the power 32, one more than 32
    // bits can hold, and 9-3 is a range that runs backwards.
    struct Case {
        std::vector<const char*> args;
        const char* message;
    } cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames needs a whole number"},
        {{"--frames", "12x"}, "not '12x'"},
        {{"--frames", "-3"}, "not '-3'"},
        {{"--seed", "4294967296"}, "--seed needs a whole number"},
        {{"--window", "1280"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "0x600"}, "not '0x600'"},
        {{"--window", "800x99999"}, "not '800x99999'"},
        {{"--level", "h:3"}, "--level needs e:N, n:N or x:N"},
        {{"--level", "e:0"}, "not 'e:0'"},
        {{"--level", "e3"}, "not 'e3'"},
        {{"--script="}, "--script needs a non-empty value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--no-packing=1"}, "--no-packing takes no value"},
        {{"--stats-out"}, "--stats-out needs a value"},
        {{"--timeline-out"}, "--timeline-out needs a value"},
        {{"--in-order-batching=1"}, "--in-order-batching takes no value"},
        {{"--callgrind-frames", "300"}, "--callgrind-frames needs FIRST-LAST"},
        {{"--callgrind-frames", "9-3"}, "not '9-3'"},
        {{"--callgrind-frames", "-3-9"}, "not '-3-9'"},
        {{"--fullscreen=1"}, "--fullscreen takes no value"},
        {{"--fullscreen", "--windowed"}, "--fullscreen and --windowed cannot both be given"},
        {{"--full-screen"}, "unknown option '--full-screen'"},
        {{"run.txt"}, "unknown option 'run.txt'"},
    };
    for (const Case& c : cases) {
        Options o;
        std::string error;
        // c.args[0] still names the option under test here, because Parse added the program name
        // to its own copy.
        EXPECT_FALSE(Parse(c.args, &o, &error)) << c.args[0];
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    }
}

}  // namespace
