// The game's application object running a script headless in this process,
// with a recording scene or the demo scene in place of the game's.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "app/GameApp.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/desktop/Run.h"
#include "platform/AudioEngine.h"
#include "platform/Automation.h"
#include "platform/CachePath.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/LaunchOptions.h"
#include "tests/common/AudioFiles.h"
#include "tests/common/Picture.h"
#include "tests/common/RecordingScene.h"
#include "tests/common/TempFolder.h"
#include "tests/harness/DemoScene.h"

using testing_scene::RecordingScene;

namespace {

// The scene made last. GameApp takes a function that makes the scene, so this is how a test gets
// hold of it.
RecordingScene* sScene = nullptr;

platform::Scene* MakeRecordingScene()
{
    sScene = new RecordingScene();
    return sScene;
}

class GameRun : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.Ok()); }
    // The hooks are global and may hold references to a test's local variables, which are gone by
    // now. Empty hooks keep the next test from calling them.
    void TearDown() override { platform::Automation() = platform::AutomationHooks(); }

    TempFolder dir;
};

TEST_F(GameRun, ScriptDrivesTheSceneThroughTheListenersAndHooks)
{
    const std::string state = dir.File("state.json");
    const std::string script =
        "at 1 tap 480 320\n"
        "at 3 drag 0 0 960 640 2\n"
        "at 7 key back\n"
        "at 7 key menu\n"
        "at 8 answer-dialog 2\n"
        "at 8 answer-input Bob Lee\n"
        "at 8 answer-input-cancel\n"
        "at 8 answer-terms 1\n"
        "at 9 state " +
        state +
        "\n"
        "at 10 quit\n";
    std::vector<app::ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(app::ParseScript(script, "run.txt", &commands, &error)) << error;

    std::vector<std::string> answers;
    // Installed once the game has launched, over the host's own hooks.
    auto installHooks = [&answers] {
        platform::AutomationHooks& hooks = platform::Automation();
        hooks.answerDialog = [&](int button) { answers.push_back("dialog " + std::to_string(button)); };
        hooks.answerInput = [&](const char* text) { answers.push_back(std::string("input ") + text); };
        hooks.answerInputCancel = [&] { answers.push_back("cancel"); };
        hooks.answerTerms = [&](bool ticked) { answers.push_back(ticked ? "terms ticked" : "terms unticked"); };
        hooks.stateJson = [] { return std::string("{\"top_board\": \"Recording\"}"); };
    };

    app::GameApp game(MakeRecordingScene);
    app::ScriptRunner runner(commands, &game);
    game.SetFrameHooks(
        [&](long f) {
            // The hooks go in before the runner handles the same frame, so they are in place for
            // its first command.
            if (f == 0) installHooks();
            runner.BeforeUpdate(f);
        },
        [&](long f) { runner.AfterDraw(f); });
    std::vector<std::string> calls;
    // The calls are copied while the game is ending, so that the checks after Run need not touch
    // the scene itself.
    game.SetExitHook([&](long) { calls = sScene->calls; });

    platform::AppSettings settings;
    settings.headless = true;
    settings.windowWidth = 1366;  // neither a multiple of 960 nor of 640
    settings.windowHeight = 768;
    ASSERT_EQ(game.Run(settings), 0);
    EXPECT_FALSE(runner.Failed());
    // Frames count from 0, so a quit at frame 10 means 11 frames.
    EXPECT_EQ(game.Frame(), 11) << "quit ends the run after its frame";

    // A spare scene that never runs; it only lends its Touches and Count helpers to the copied
    // calls.
    RecordingScene touches;
    touches.calls = calls;
    // The tap gives a began and an ended at one place. The drag over 2 frames moves to the halfway
    // point and then to the end, where it is released.
    EXPECT_EQ(touches.Touches(), (std::vector<std::string>{"began 480 320", "ended 480 320", "began 0 0",
                                                           "moved 480 320", "moved 960 640", "ended 960 640"}));
    EXPECT_EQ(touches.Count("key 6"), 1);
    EXPECT_EQ(touches.Count("key 18"), 1);
    EXPECT_EQ(answers, (std::vector<std::string>{"dialog 2", "input Bob Lee", "cancel", "terms ticked"}));

    std::ifstream in(state);
    std::stringstream json;
    json << in.rdbuf();
    // The hook gives only the top board; the frame number is put in front of it when the state is
    // written.
    EXPECT_EQ(json.str(), "{\"frame\": 9, \"top_board\": \"Recording\"}\n");
}

// Plays the script with a top board that turns to GameBoard at frame
// `boardFrom` (never when negative); the frames of the states written, by
// file name, and whether the run failed.
struct WaitRun {
    // A state that was not written has no entry, so comparing the whole map also proves that
    // nothing extra was written.
    std::map<std::string, long> states;
    long frames = 0;
    bool failed = false;
};

WaitRun PlayWithTopBoard(const TempFolder& dir, const std::string& script, long boardFrom)
{
    static const char* const kStates[] = {"before.json", "with.json", "after.json", "later.json"};
    // A test may call this twice with one folder, and a file left from the first run would pass
    // for a state of the second.
    for (const char* name : kStates) std::remove(dir.File(name).c_str());
    WaitRun result;
    std::vector<app::ScriptCommand> commands;
    std::string error;
    // The fatal ASSERT macros need a function that returns void, so this one uses EXPECT.
    EXPECT_TRUE(app::ParseScript(script, "run.txt", &commands, &error)) << error;
    // Scripts name their states by bare file name; the folder is added after parsing.
    for (app::ScriptCommand& c : commands)
        if (c.kind == app::ScriptCommand::kState) c.text = dir.File(c.text);
    long now = 0;
    app::GameApp game(MakeRecordingScene);
    app::ScriptRunner runner(commands, &game);
    game.SetFrameHooks(
        [&](long f) {
            // The frame is stored before the runner acts, so a wait sees the board in the very
            // frame in which it turns up.
            now = f;
            if (f == 0)
                platform::Automation().topBoard = [&now, boardFrom] {
                    return boardFrom >= 0 && now >= boardFrom ? "GameBoard" : "MainMenu";
                };
            runner.BeforeUpdate(f);
        },
        [&](long f) { runner.AfterDraw(f); });
    platform::AppSettings settings;
    settings.headless = true;
    // A limit for scripts whose quit is never reached.
    settings.maxFrames = 200;
    // Run returns 0 even when a wait gives up; that failure shows only in the runner.
    EXPECT_EQ(game.Run(settings), 0);
    result.frames = game.Frame();
    result.failed = runner.Failed();
    for (const char* name : kStates) {
        const std::string json = ReadWholeFile(dir.File(name));
        // Reads the number after the first colon, so a file starting {"frame": 10, gives 10.
        if (!json.empty()) result.states[name] = std::atol(json.c_str() + json.find(':') + 1);
    }
    return result;
}

TEST_F(GameRun, WaitTopHoldsTheRestOfTheScriptUntilTheBoardIsOnTop)
{
    const std::string script =
        "at 1 state before.json\n"
        "at 2 wait-top GameBoard\n"
        "at 2 state with.json\n"
        "at 4 state after.json\n"
        "at 6 quit\n";
    // The board comes at frame 10: the wait at 2 holds 8 frames, and so
    // does everything after it.
    const WaitRun waited = PlayWithTopBoard(dir, script, 10);
    EXPECT_FALSE(waited.failed);
    EXPECT_EQ(waited.states, (std::map<std::string, long>{{"before.json", 1}, {"with.json", 10}, {"after.json", 12}}));
    // The quit at 6 moves by the same 8 frames to 14, and frames 0 to 14 make 15.
    EXPECT_EQ(waited.frames, 15) << "quit moved on by the wait too";

    // Already on top: nothing moves.
    const WaitRun atOnce = PlayWithTopBoard(dir, script, 0);
    EXPECT_FALSE(atOnce.failed);
    EXPECT_EQ(atOnce.states, (std::map<std::string, long>{{"before.json", 1}, {"with.json", 2}, {"after.json", 4}}));
    EXPECT_EQ(atOnce.frames, 7);
}

TEST_F(GameRun, TwoWaitsAddUpAndAStateBeforeAWaitInItsFrameIsNotHeld)
{
    // The state listed before the wait of frame 3 is written at 3; the
    // second wait finds the board there at once and holds nothing more.
    const WaitRun run = PlayWithTopBoard(dir,
                                         "at 3 state before.json\n"
                                         "at 3 wait-top GameBoard\n"
                                         "at 5 state with.json\n"
                                         "at 6 wait-top GameBoard\n"
                                         "at 6 state after.json\n"
                                         "at 8 quit\n",
                                         20);
    EXPECT_FALSE(run.failed);
    // The first wait holds from 3 to 20, which is 17 frames. So 5 becomes 22 and 6 becomes 23,
    // where the board is already on top.
    EXPECT_EQ(run.states, (std::map<std::string, long>{{"before.json", 3}, {"with.json", 22}, {"after.json", 23}}));
}

TEST_F(GameRun, AWaitPastItsLimitEndsTheRunAsFailedWithoutTheRest)
{
    const WaitRun run = PlayWithTopBoard(dir,
                                         "at 1 state before.json\n"
                                         "at 2 wait-top GameBoard 5\n"
                                         "at 3 state later.json\n"
                                         "at 150 quit\n",
                                         -1);
    EXPECT_TRUE(run.failed);
    EXPECT_EQ(run.states, (std::map<std::string, long>{{"before.json", 1}}));
    // The wait starts at frame 2 with a limit of 5, so the run is over long before the quit at
    // 150. The bound of 20 leaves some room and does not fix the exact frame.
    EXPECT_LT(run.frames, 20) << "the run ends when the wait gives up";
}

TEST_F(GameRun, LaunchMakesTheWindowTheViewAtSixtyFramesASecond)
{
    app::GameApp game(MakeRecordingScene);
    platform::Surface* view = nullptr;
    platform::Surface* surface = nullptr;
    std::string name;
    double interval = 0;
    game.SetFrameHooks(
        [&](long) {
            // These are read during the frame and checked after the run, so the checks do not
            // depend on what is left once the game has ended.
            view = platform::Director::Get().GetOpenGLView();
            surface = game.GetSurface();
            name = platform::Director::Get().GetViewName();
            interval = platform::Director::Get().GetAnimationInterval();
        },
        nullptr);
    platform::AppSettings settings;
    settings.headless = true;
    settings.maxFrames = 1;
    ASSERT_EQ(game.Run(settings), 0);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(view, surface);
    EXPECT_EQ(name, "kvframework");
    EXPECT_DOUBLE_EQ(interval, 1.0 / 60);
}

TEST_F(GameRun, BackgroundStopsTheSceneAndTheMusicUntilTheForeground)
{
    const std::string tune = dir.File("tune.wav");
    ASSERT_TRUE(testing_audio::WriteFlatWav(tune, 1.0, 1000));
    std::vector<app::ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(app::ParseScript("at 3 background\nat 6 foreground\nat 8 quit\n", "run.txt", &commands, &error));

    app::GameApp game(MakeRecordingScene);
    app::ScriptRunner runner(commands, &game);
    std::vector<bool> musicHeard;
    game.SetFrameHooks(
        [&](long f) {
            if (f == 0) platform::AudioEngine::PlayMusic(tune, true, 1);
            runner.BeforeUpdate(f);
            // Noted after the runner has acted, so the effect of a command shows in its own frame:
            // entry 3 is already silent and entry 6 plays again. The hook also runs in the
            // background, which is why there are nine entries.
            musicHeard.push_back(platform::AudioEngine::IsMusicPlaying());
        },
        [&](long f) { runner.AfterDraw(f); });
    std::vector<std::string> calls;
    game.SetExitHook([&](long) { calls = sScene->calls; });

    platform::AppSettings settings;
    settings.headless = true;
    ASSERT_EQ(game.Run(settings), 0);

    // Frames 0-2 and 6-8 update; 3-5 lie in the background. The scene may
    // save before it goes to the background, and before the game ends.
    std::vector<std::string> expected = {"init"};
    // Only frames that are not in the background add an update and a draw, so 3 to 5 leave nothing
    // between "background" and "foreground".
    for (int f = 0; f < 3; ++f) expected.insert(expected.end(), {"update", "draw"});
    expected.insert(expected.end(), {"will terminate", "background", "foreground"});
    for (int f = 6; f <= 8; ++f) expected.insert(expected.end(), {"update", "draw"});
    expected.push_back("will terminate");
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(musicHeard, (std::vector<bool>{true, true, true, false, false, false, true, true, true}));
}

}  // namespace

namespace {

platform::Scene* MakeDemoScene()
{
    return new testing_scene::DemoScene();
}

using testing_pictures::Rgba;

TEST_F(GameRun, ScreenshotShowsWhatTheSceneDrewWhereTheScriptTouched)
{
    const std::string shot = dir.File("shot.png");
    std::vector<app::ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(
        app::ParseScript("at 4 down 720 480\nat 6 screenshot " + shot + "\nat 6 quit\n", "run.txt", &commands, &error));
    app::GameApp game(MakeDemoScene);
    app::ScriptRunner runner(commands, &game);
    game.SetFrameHooks([&](long f) { runner.BeforeUpdate(f); }, [&](long f) { runner.AfterDraw(f); });
    platform::AppSettings settings;
    settings.headless = true;
    settings.windowWidth = 1280;
    settings.windowHeight = 800;
    ASSERT_EQ(game.Run(settings), 0);
    // Checked before the picture is loaded, so that a failed script is reported as such.
    ASSERT_FALSE(runner.Failed());

    const testing_pictures::Picture image = testing_pictures::Picture::Load(shot);
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 800);
    // The demo scene, stretched from 960 x 640: dark background, the red
    // first tile at (60..170, 40..120), a yellow marker 40 units wide on the
    // finger that is down.
    auto at = [&](float vx, float vy) { return image.At(int(vx * 1280 / 960), int(vy * 800 / 640)); };
    // The scene's colour times 255: 0.08, 0.10 and 0.22 come to about 20, 26 and 56. The tolerance
    // of 3 allows for rounding.
    const Rgba background{20, 26, 56, 255};
    const Rgba marker{255, 230, 0, 255};
    EXPECT_TRUE(testing_pictures::Near(at(5, 300), background, 3));
    EXPECT_TRUE(testing_pictures::Near(at(115, 80), Rgba{230, 51, 64, 255}, 3));
    EXPECT_TRUE(testing_pictures::Near(at(720, 480), marker, 3));
    // The marker covers 700 to 740 across and 460 to 500 down. This point is 5 units inside its
    // corner, and the next two are 5 units outside its right and lower edges.
    EXPECT_TRUE(testing_pictures::Near(at(705, 465), marker, 3));
    EXPECT_TRUE(testing_pictures::Near(at(745, 480), background, 3)) << "the marker ends 20 units right";
    EXPECT_TRUE(testing_pictures::Near(at(720, 505), background, 3)) << "and 20 units below the finger";
}

}  // namespace

namespace {

TEST(RunGame, CommandLineReachesTheGameAndSeedsTheGenerator)
{
    TempFolder dir;
    ASSERT_TRUE(dir.Ok());
    const std::string data = "--data-dir=" + dir.Path() + "data", cache = "--cache-dir=" + dir.Path() + "cache";
    const std::string script = dir.File("empty.txt");
    // The script holds only a comment line; it is there so that the run counts as scripted.
    std::ofstream(script) << "# nothing to do\n";
    const std::string scriptOption = "--script=" + script;
    // The 11 passed to RunGame is the number of entries here. The array only points into the
    // strings above, so they have to outlive both runs.
    const char* argv[] = {"facetfall",  "--headless",  "--frames",          "1", "--seed", "7", "--level", "x:5",
                          data.c_str(), cache.c_str(), scriptOption.c_str()};
    // The board on the asked level draws random numbers of its own, so the
    // seed shows in two runs going on alike.
    ASSERT_EQ(app::RunGame(11, argv), 0);
    // The next number shows how far the run has moved the generator, so it stands for everything
    // the run drew.
    const int afterFirstRun = std::rand();
    // Puts the generator in a different state, so that a match after the second run can come only
    // from its own --seed 7.
    std::srand(1);
    ASSERT_EQ(app::RunGame(11, argv), 0);
    EXPECT_EQ(std::rand(), afterFirstRun) << "nothing but the seed decides the numbers";
    // The option x:5 is split into difficulty 2 and level 5.
    EXPECT_EQ(platform::Launch().startDifficulty, 2);
    EXPECT_EQ(platform::Launch().startLevel, 5);
    EXPECT_TRUE(platform::Launch().headless);
    EXPECT_TRUE(platform::Launch().scripted) << "a script answers the dialogs";
    EXPECT_EQ(platform::FileUtils::GetWritablePath(), dir.Path() + "data/");
    EXPECT_EQ(platform::GetCachePath(), dir.Path() + "cache/");
}

}  // namespace
