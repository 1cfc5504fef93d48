// The facetfall binary run headless with a script, as a test outside the
// code would run it.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/AudioFiles.h"

extern char** environ;

namespace {

class Binary : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.Ok()); }

    // Runs the binary with the arguments; its exit code, stderr into mErrors.
    int Run(std::vector<std::string> args)
    {
        const std::string errors = dir.File("stderr.txt");
        args.insert(args.begin(), FACETFALL_BINARY);
        args.push_back("--data-dir=" + dir.Path() + "data");
        args.push_back("--cache-dir=" + dir.Path() + "cache");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(&a[0]);
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int spawned = posix_spawn(&pid, FACETFALL_BINARY, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        mErrors = Read(errors);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Script(const std::string& text)
    {
        const std::string path = dir.File("run.txt");
        std::ofstream(path) << text;
        return path;
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testing_audio::TempDir dir;
    std::string mErrors;
};

TEST_F(Binary, ScreenshotIsAPngOfTheWindow)
{
    const std::string shot = dir.File("shots/frame.png");
    const std::string script = Script("at 4 down 720 480   # a finger held down\n"
                                      "at 6 screenshot " + shot + "\n"
                                      "at 7 quit\n");
    ASSERT_EQ(Run({"--headless", "--window", "1280x800", "--frames", "100", "--script", script}), 0) << mErrors;

    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 1280);
    EXPECT_EQ(image->h, 800);
    SDL_FreeSurface(image);
    std::remove(shot.c_str());
    rmdir((dir.Path() + "shots").c_str());
}

TEST_F(Binary, SameSeedAndScriptGiveTheSamePicture)
{
    const std::string first = dir.File("first.png"), second = dir.File("second.png");
    const char* touches = "at 10 drag 100 100 700 500 30\nat 50 tap 480 320\n";
    const std::string script1 = dir.File("one.txt"), script2 = dir.File("two.txt");
    std::ofstream(script1) << touches << "at 90 screenshot " << first << "\n";
    std::ofstream(script2) << touches << "at 90 screenshot " << second << "\n";
    ASSERT_EQ(Run({"--headless", "--seed", "7", "--frames", "91", "--script", script1}), 0) << mErrors;
    ASSERT_EQ(Run({"--headless", "--seed", "7", "--frames", "91", "--script", script2}), 0) << mErrors;
    const std::string a = Read(first), b = Read(second);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "two runs of one script drew different pictures";
}

TEST_F(Binary, StateOutIsWrittenWhenTheFramesRunOut)
{
    const std::string state = dir.File("state.json");
    ASSERT_EQ(Run({"--headless", "--seed", "7", "--frames", "12", "--state-out", state}), 0) << mErrors;
    // The run's frame count leads; the scene host adds its boards.
    const std::string json = Read(state);
    EXPECT_EQ(json.rfind("{\"frame\": 12, \"top_board\": \"Loader\", \"stack\": [], ", 0), 0u) << json;
    EXPECT_EQ(json.find("\"frame\"", 2), std::string::npos) << json;
}

// The start-up's steps, in the order they run, up to the first frame shown.
TEST_F(Binary, TheTimelineNamesEveryStepOfTheStartUp)
{
    const std::string timeline = dir.File("timeline.csv");
    ASSERT_EQ(Run({"--headless", "--frames", "2", "--timeline-out", timeline}), 0) << mErrors;
    std::istringstream lines(Read(timeline));
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "step,end_us,cpu_us,peak_rss_kb");
    std::vector<std::string> steps;
    long long before = 0;
    while (std::getline(lines, line)) {
        const size_t comma = line.find(',');
        steps.push_back(line.substr(0, comma));
        const long long end = std::stoll(line.substr(comma + 1));
        EXPECT_GE(end, before) << line;
        before = end;
    }
    const std::vector<std::string> expected = {
        "main", "options and folders", "window and GL context", "renderer", "audio", "device bridge",
        "splash", "consent and profile", "sounds", "fonts", "base set", "buttons set", "launch",
        "first frame drawn", "first frame shown"};
    EXPECT_EQ(steps, expected);
}

TEST_F(Binary, BadScriptOrOptionStopsBeforeStarting)
{
    const std::string script = Script("at 5 tap 10 10\nat 6 wiggle\n");
    EXPECT_EQ(Run({"--headless", "--script", script}), 2);
    EXPECT_NE(mErrors.find(script + ":2: unknown command 'wiggle'"), std::string::npos) << mErrors;

    EXPECT_EQ(Run({"--headless", "--window", "big"}), 2);
    EXPECT_NE(mErrors.find("--window needs WIDTHxHEIGHT"), std::string::npos) << mErrors;
}

// F11 and Alt+Enter switch fullscreen and the next start begins as the
// last run left it, unless the command line says otherwise. Each run tells
// how it started (frame 1) and how it ended.
TEST_F(Binary, FullscreenIsKeptForTheNextStart)
{
    const std::string first = dir.File("first.json"), last = dir.File("last.json");
    const std::string kept = dir.Path() + "data/window.txt";
    struct Start {
        std::vector<std::string> options;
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
        std::string keys = "at 1 state " + first + "\n";
        if (r.key) keys += std::string("at 2 key ") + r.key + "\n";
        std::vector<std::string> args = r.options;
        args.insert(args.end(), {"--headless", "--frames", "4", "--state-out", last, "--script", Script(keys)});
        ASSERT_EQ(Run(args), 0) << mErrors;
        const std::string label = r.options.empty() ? std::string("a plain start") : r.options[0];
        EXPECT_EQ(Read(first).find("\"fullscreen\": true") != std::string::npos, r.started) << label;
        EXPECT_EQ(Read(last).find("\"fullscreen\": true") != std::string::npos, r.ended) << label;
        EXPECT_EQ(Read(kept), r.keptAfter) << label;
    }
    std::remove(kept.c_str());
}

TEST_F(Binary, UnwritableScreenshotFailsTheRun)
{
    const std::string script = Script("at 1 screenshot /proc/facetfall/shot.png\n");
    EXPECT_EQ(Run({"--headless", "--frames", "3", "--script", script}), 1);
    EXPECT_NE(mErrors.find("cannot write the screenshot"), std::string::npos) << mErrors;
}

}  // namespace
