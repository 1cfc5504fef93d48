// The facetfall binary run headless with a script, as a test outside the
// code would run it.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/GameProcess.h"
#include "tests/common/Picture.h"

namespace {

// Runs the built program as a separate process and judges it by its exit code, its error text and
// the files it leaves. The tests expect 0 for a good run, 1 for a run that failed on the way and 2
// for a script or option refused at the start.
class Binary : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Ok()); }

    // Runs the binary headless with the arguments and data and cache
    // folders of the run's own; its exit code, standard error into mErrors.
    int Run(std::vector<std::string> args)
    {
        // Runs within one test share these folders, so what one run saves the next one finds. The
        // fullscreen test depends on that.
        args.push_back("--data-dir=" + game.File("data"));
        args.push_back("--cache-dir=" + game.File("cache"));
        const testing_game::ProcessResult result = game.Run(args);
        mErrors = result.Describe();
        return result.exitCode;
    }

    std::string Script(const std::string& text)
    {
        // The file name is the same for each call, so a second script replaces the first. A test
        // has to finish one run before it writes the script of the next.
        game.Write("run.txt", text);
        return game.File("run.txt");
    }

    static std::string Read(const std::string& path) { return ReadWholeFile(path); }

    testing_game::GameProcess game;
    // Holds the description of the latest run only; each Run replaces it.
    std::string mErrors;
};

TEST_F(Binary, ScreenshotIsAPngOfTheWindow)
{
    const std::string shot = game.File("shots/frame.png");
    const std::string script = Script(
        "at 4 down 720 480   # a finger held down\n"
        "at 6 screenshot " +
        shot +
        "\n"
        "at 7 quit\n");
    // The script's quit ends the run at frame 7, and the 100 frames are only an upper limit.
    ASSERT_EQ(Run({"--window", "1280x800", "--frames", "100", "--script", script}), 0) << mErrors;

    const testing_pictures::Picture image = testing_pictures::Picture::Load(shot);
    EXPECT_EQ(image.width, 1280);
    EXPECT_EQ(image.height, 800);
}

TEST_F(Binary, SameSeedAndScriptGiveTheSamePicture)
{
    const std::string first = game.File("first.png"), second = game.File("second.png");
    const char* touches = "at 10 drag 100 100 700 500 30\nat 50 tap 480 320\n";
    // The scripts need files of their own because each names a different screenshot; the touches
    // are identical.
    const std::string script1 = game.File("one.txt"), script2 = game.File("two.txt");
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(script1) << touches << "at 90 screenshot " << first << "\n";
    std::ofstream(script2) << touches << "at 90 screenshot " << second << "\n";
    // Frames count from 0, so 91 of them just include frame 90, where the screenshot is taken.
    ASSERT_EQ(Run({"--seed", "7", "--frames", "91", "--script", script1}), 0) << mErrors;
    ASSERT_EQ(Run({"--seed", "7", "--frames", "91", "--script", script2}), 0) << mErrors;
    const std::string a = Read(first), b = Read(second);
    // Two missing files would read as equal empty strings, so the first must have content before
    // the comparison means anything.
    ASSERT_FALSE(a.empty());
    // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of both pictures.
    EXPECT_TRUE(a == b) << "two runs of one script drew different pictures";
}

TEST_F(Binary, StateOutIsWrittenWhenTheFramesRunOut)
{
    const std::string state = game.File("state.json");
    // There is no script and so no quit: the run ends because its 12 frames are used up.
    ASSERT_EQ(Run({"--seed", "7", "--frames", "12", "--state-out", state}), 0) << mErrors;
    // The run's frame count leads; the scene host adds its boards.
    const std::string json = Read(state);
    // Searching backwards from position 0 can match only at the start, so this checks the opening
    // of the text and leaves the rest free.
    EXPECT_EQ(json.rfind("{\"frame\": 12, \"top_board\": \"Loader\", \"stack\": [], ", 0), 0u) << json;
    // The first key's quote is at index 1, so a search from 2 finds only a second "frame" key,
    // which must not exist.
    EXPECT_EQ(json.find("\"frame\"", 2), std::string::npos) << json;
}

// The start-up's steps, in the order they run, up to the first frame shown.
TEST_F(Binary, TheTimelineNamesEveryStepOfTheStartUp)
{
    const std::string timeline = game.File("timeline.csv");
    ASSERT_EQ(Run({"--headless", "--frames", "2", "--timeline-out", timeline}), 0) << mErrors;
    std::istringstream lines(Read(timeline));
    std::string line;
    // The header is taken off first, since the loop below would fail to read a number from it.
    std::getline(lines, line);
    EXPECT_EQ(line, "step,end_us,cpu_us,peak_rss_kb");
    std::vector<std::string> steps;
    long long before = 0;
    while (std::getline(lines, line)) {
        const size_t comma = line.find(',');
        steps.push_back(line.substr(0, comma));
        // The conversion stops at the next comma, so a line "renderer,1200,900,5000" gives the
        // step "renderer" and the end time 1200.
        const long long end = std::stoll(line.substr(comma + 1));
        // End times may be equal but must not go back, which shows that the lines follow the order
        // of the steps.
        EXPECT_GE(end, before) << line;
        before = end;
    }
    // The whole list is compared, so a start-up step that is added, renamed or moved has to be
    // changed here too.
    const std::vector<std::string> expected = {"main",
                                               "options and folders",
                                               "window and GL context",
                                               "renderer",
                                               "audio",
                                               "device bridge",
                                               "splash",
                                               "consent and profile",
                                               "sounds",
                                               "fonts",
                                               "base set",
                                               "buttons set",
                                               "launch",
                                               "first frame drawn",
                                               "first frame shown"};
    EXPECT_EQ(steps, expected);
}

TEST_F(Binary, BadScriptOrOptionStopsBeforeStarting)
{
    const std::string script = Script("at 5 tap 10 10\nat 6 wiggle\n");
    EXPECT_EQ(Run({"--script", script}), 2);
    EXPECT_NE(mErrors.find(script + ":2: unknown command 'wiggle'"), std::string::npos) << mErrors;

    EXPECT_EQ(Run({"--window", "big"}), 2);
    EXPECT_NE(mErrors.find("--window needs WIDTHxHEIGHT"), std::string::npos) << mErrors;
}

// F11 and Alt+Enter switch fullscreen and the next start begins as the
// last run left it, unless the command line says otherwise. Each run tells
// how it started (frame 1) and how it ended.
TEST_F(Binary, FullscreenIsKeptForTheNextStart)
{
    const std::string first = game.File("first.json"), last = game.File("last.json");
    const std::string kept = game.Folder() + "data/window.txt";
    // The rows build on each other through the kept file. F11 in the first run stores 1,
    // --windowed overrides it without changing it, the third run starts fullscreen from it and
    // stores 0, and --fullscreen again leaves it alone.
    struct Start {
        std::vector<std::string> options;
        // Null when the run presses no key.
        const char* key;
        bool started, ended;
        const char* keptAfter;
    } starts[] = {
        {{}, "f11", false, true, "fullscreen 1\n"},
        {{"--windowed"}, nullptr, false, false, "fullscreen 1\n"},
        {{}, "alt+enter", true, false, "fullscreen 0\n"},
        {{"--fullscreen"}, nullptr, true, true, "fullscreen 0\n"},
    };
    for (const Start& r : starts) {
        // The state is written at frame 1, ahead of the key at frame 2, so it shows how the run
        // started; --state-out shows how it ended.
        std::string keys = "at 1 state " + first + "\n";
        if (r.key) keys += std::string("at 2 key ") + r.key + "\n";
        std::vector<std::string> args = r.options;
        args.insert(args.end(), {"--frames", "4", "--state-out", last, "--script", Script(keys)});
        // A failed run ends the test here, because the later rows rely on what it should have
        // stored.
        ASSERT_EQ(Run(args), 0) << mErrors;
        const std::string label = r.options.empty() ? std::string("a plain start") : r.options[0];
        EXPECT_EQ(Read(first).find("\"fullscreen\": true") != std::string::npos, r.started) << label;
        EXPECT_EQ(Read(last).find("\"fullscreen\": true") != std::string::npos, r.ended) << label;
        EXPECT_EQ(Read(kept), r.keptAfter) << label;
    }
}

TEST_F(Binary, UnwritableScreenshotFailsTheRun)
{
    // No folder can be made under /proc, so the write fails even for a privileged user. The script
    // itself is valid, hence exit code 1 and not 2.
    const std::string script = Script("at 1 screenshot /proc/facetfall/shot.png\n");
    EXPECT_EQ(Run({"--frames", "3", "--script", script}), 1);
    EXPECT_NE(mErrors.find("cannot write the screenshot"), std::string::npos) << mErrors;
}

// The game's own top board ends the wait; a board that never comes fails
// the run and says what was on top instead.
TEST_F(Binary, WaitTopWaitsForTheGamesBoardOrFailsTheRunSayingWhy)
{
    const std::string state = game.File("state.json");
    const std::string found = Script("at 1 wait-top Loader 50\nat 1 state " + state + "\nat 2 quit\n");
    ASSERT_EQ(Run({"--frames", "100", "--script", found}), 0) << mErrors;
    EXPECT_NE(Read(state).find("\"top_board\": \"Loader\""), std::string::npos) << Read(state);

    const std::string never = Script("at 1 wait-top NoSuchBoard 30\nat 2 quit\n");
    // The limit of 30 frames runs out well before the 100 of the run, so it is the wait that fails
    // and not the frame count that ends things.
    EXPECT_EQ(Run({"--frames", "100", "--script", never}), 1);
    EXPECT_NE(mErrors.find("line 1: waited 30 frames for NoSuchBoard on top, but the top board is still Loader"),
              std::string::npos)
        << mErrors;
}

}  // namespace
