// The whole game through the library, as a phone runs it: the test plays
// the activity and its GL surface view (PhoneActivity, on an EGL pbuffer of
// its own), sending frames at fixed steps, touches in the surface's pixels,
// keys, pauses with the context lost, and the host helpers' answers. Each
// start of the game is a process of its own, as on a phone, over the same
// folders; the desktop build plays the same script, steps and seed, and the
// pictures of the same frames must agree.
#include <gtest/gtest.h>

#include <SDL.h>
#include <jni.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "JavaHost.h"
#include "MenuRun.h"
#include "PhoneSurface.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/StateOutput.h"
#include "platform/LaunchOptions.h"
#include "platform/Screenshot.h"
#include "puzzle/GameBoard.h"
#include "tests/common/Picture.h"
#include "tests/common/TempFolder.h"

namespace {

using namespace e2e;
namespace fs = std::filesystem;

constexpr int kWidth = 480;
constexpr int kHeight = 320;
// A phone's key codes.
constexpr int kCodeBack = 4;
constexpr int kCodeMenu = 82;
constexpr int kCodeVolumeUp = 24;

// The test activity's static methods, on the VM of this process.
class Phone {
public:
    bool Open(std::string* error)
    {
        java = JavaHost::Get(error);
        if (!java) return false;
        activity = java->hostClass("facetfall.test.PhoneActivity");
        sink = java->hostClass("com.kelvane.KVKSink");
        consent = java->hostClass("com.kelvane.KVUMP");
        if (!activity || !sink || !consent || !BindPhoneSurface(java->env(), activity)) {
            *error = "the test activity or the host helpers are missing";
            return false;
        }
        // Consent needs no form here, as on the desktop.
        java->setFlag(consent, "consentAtOnce", true);
        return true;
    }

    bool Create(const std::string& folder)
    {
        JNIEnv* env = java->env();
        jstring data = env->NewStringUTF((folder + "data/").c_str());
        jstring cache = env->NewStringUTF((folder + "cache/").c_str());
        jstring resources = env->NewStringUTF(FACETFALL_RESOURCE_DIR);
        const bool made = Flag("create", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)Z", data, cache,
                               resources, kWidth, kHeight);
        for (jstring s : {data, cache, resources}) env->DeleteLocalRef(s);
        return made;
    }

    bool Frame() { return Flag("frame", "()Z"); }
    void Touch(int phase, float x, float y) { java->callVoid(activity, "touch", "(IFF)V", phase, x, y); }
    bool Key(int code) { return Flag("key", "(I)Z", code); }
    void Pause() { java->callVoid(activity, "pause", "(Z)V", JNI_TRUE); }
    bool Resume() { return Flag("resume", "(Z)Z", JNI_TRUE); }
    bool LoseContext() { return Flag("loseContext", "()Z"); }
    void TrimMemory() { java->callVoid(activity, "trimMemory", "()V"); }
    void AnswerDialog(int button) { java->callVoid(sink, "pressButton", "(I)V", button); }
    void AnswerTerms(bool ticked) { java->callVoid(consent, "closeTerms", "(Z)V", ticked ? JNI_TRUE : JNI_FALSE); }

    int AudioPeak(int frames)
    {
        JNIEnv* env = java->env();
        jmethodID method = env->GetStaticMethodID(activity, "audioPeak", "(I)I");
        const jint peak = method ? env->CallStaticIntMethod(activity, method, frames) : -1;
        EXPECT_FALSE(java->exceptionPending());
        return peak;
    }

    std::vector<unsigned char> Pixels()
    {
        JNIEnv* env = java->env();
        jmethodID method = env->GetStaticMethodID(activity, "pixels", "()[B");
        auto bytes = static_cast<jbyteArray>(method ? env->CallStaticObjectMethod(activity, method) : nullptr);
        std::vector<unsigned char> rgba;
        if (java->exceptionPending()) {
            ADD_FAILURE() << "the activity could not read its pixels";
            return rgba;
        }
        if (bytes) {
            rgba.resize(static_cast<size_t>(env->GetArrayLength(bytes)));
            env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(rgba.size()), reinterpret_cast<jbyte*>(rgba.data()));
            env->DeleteLocalRef(bytes);
        }
        return rgba;
    }

    // What the activity and the helpers were asked since the last time.
    std::string ActivityCalls() { return java->takeCalls(activity); }
    std::string SinkCalls() { return java->takeCalls(sink); }
    std::string ConsentCalls() { return java->takeCalls(consent); }

private:
    template <typename... Args>
    bool Flag(const char* name, const char* signature, Args... args)
    {
        JNIEnv* env = java->env();
        jmethodID method = env->GetStaticMethodID(activity, name, signature);
        const bool flag = method && env->CallStaticBooleanMethod(activity, method, args...);
        EXPECT_FALSE(java->exceptionPending()) << name;
        return flag;
    }

    JavaHost* java = nullptr;
    jclass activity = nullptr, sink = nullptr, consent = nullptr;
};

// Plays a script into the phone as the desktop's script runner plays it
// into a window: before each frame, its touches (in the surface's pixels,
// from its top left, as a phone's motion events are), keys, answers and
// moves to the background and back (each losing the context); after the
// frame, its screenshots and states. Things only a phone does are added by
// frame with Also.
class PhonePlayer {
public:
    PhonePlayer(Phone& phone, const Script& script) : mPhone(phone)
    {
        std::string error;
        EXPECT_TRUE(app::ParseScript(script.Text(), "script", &mCommands, &error)) << error;
    }

    void Also(long frame, std::function<void()> what) { mExtras.emplace(frame, std::move(what)); }

    // Frames from 0 until `end` or the game's end; the frames run.
    long Play(long end)
    {
        size_t next = 0;
        for (long frame = 0; frame < end; ++frame) {
            const size_t first = next;
            while (next < mCommands.size() && mCommands[next].frame <= frame) ++next;
            for (size_t i = first; i < next; ++i)
                if (!AfterFrame(mCommands[i])) Before(mCommands[i]);
            auto extras = mExtras.equal_range(frame);
            for (auto it = extras.first; it != extras.second; ++it) it->second();
            if (!mPhone.Frame()) return frame + 1;
            for (size_t i = first; i < next; ++i)
                if (AfterFrame(mCommands[i])) After(mCommands[i], frame);
        }
        return end;
    }

private:
    static bool AfterFrame(const app::ScriptCommand& c)
    {
        return c.kind == app::ScriptCommand::kScreenshot || c.kind == app::ScriptCommand::kState;
    }

    void Before(const app::ScriptCommand& c)
    {
        using K = app::ScriptCommand;
        float x = 0, y = 0;
        switch (c.kind) {
            case K::kTouchDown:
            case K::kTouchMove:
            case K::kTouchUp:
                app::VirtualToWindowPixels(c.x, c.y, kWidth, kHeight, &x, &y);
                mPhone.Touch(c.kind == K::kTouchDown ? 0 : c.kind == K::kTouchMove ? 1 : 2, x, kHeight - y);
                break;
            case K::kKeyBack:
                EXPECT_TRUE(mPhone.Key(kCodeBack));
                break;
            case K::kKeyMenu:
                EXPECT_TRUE(mPhone.Key(kCodeMenu));
                break;
            case K::kAnswerDialog:
                mPhone.AnswerDialog(c.number);
                break;
            case K::kAnswerTerms:
                mPhone.AnswerTerms(c.number != 0);
                break;
            case K::kBackground:
                mPhone.Pause();
                break;
            case K::kForeground:
                EXPECT_TRUE(mPhone.Resume());
                break;
            default:
                ADD_FAILURE() << "the phone does not play line " << c.line;
        }
    }

    void After(const app::ScriptCommand& c, long frame)
    {
        if (c.kind == app::ScriptCommand::kState) {
            EXPECT_TRUE(app::WriteStateFile(c.text, frame));
            return;
        }
        const std::vector<unsigned char> rgba = mPhone.Pixels();
        ASSERT_EQ(rgba.size(), static_cast<size_t>(kWidth) * kHeight * 4);
        EXPECT_TRUE(platform::WritePNG(c.text.c_str(), kWidth, kHeight, rgba.data())) << c.text;
    }

    Phone& mPhone;
    std::vector<app::ScriptCommand> mCommands;
    std::multimap<long, std::function<void()>> mExtras;
};

// Runs part of the test in a process of its own (a VM starts once a
// process); true when it passed.
bool InOwnProcess(const std::function<void()>& part)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        part();
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The phone's picture of a frame against the desktop's: the same size and
// the same colour in every pixel, as both draw with this machine's driver.
void ExpectSamePicture(const std::string& phone, const std::string& desktop, const std::string& keepAs)
{
    EXPECT_TRUE(
        testing_pictures::SamePixels(testing_pictures::Picture::Load(phone), testing_pictures::Picture::Load(desktop)))
        << keepAs << " (" << phone << ", " << desktop << ")";
    std::error_code ignored;
    fs::create_directories(E2E_SCREENSHOT_DIR, ignored);
    fs::copy_file(phone, fs::path(E2E_SCREENSHOT_DIR) / ("phone-" + keepAs), fs::copy_options::overwrite_existing,
                  ignored);
    fs::copy_file(desktop, fs::path(E2E_SCREENSHOT_DIR) / ("desktop-" + keepAs), fs::copy_options::overwrite_existing,
                  ignored);
}

// The first start's script, for the phone and the desktop alike: the terms
// answered, the level selection shown across a context loss, the first
// level played along its solution to its results, the next level begun
// with one move, and the app sent to the background there.
struct FirstStart {
    int levels = kMenuReady + 2 * kFade + 5;  // the level selection is there
    int landed = levels + 5 + kFade + 200;    // the first level's pieces have landed
    int results = 0, moved = 0;

    void Write(Script& s) const
    {
        AnswerTerms(s).Shot(kMenuReady, "menu.png");
        Tap(s, kMenuReady, menu::kPlay);
        s.At(levels, "background").At(levels, "foreground").Shot(levels, "levels.png");
        Tap(s, levels + 5, levels::Level(1));
        s.Shot(landed - 5, "level.png");
    }

    // The desktop's part ends with the level's first picture.
    int DesktopFrames() const { return landed; }

    void WritePlay(Script& s)
    {
        const std::string pack = std::string(FACETFALL_RESOURCE_DIR) + "/GameResources/data/";
        LevelPlan first = LevelPlan::Read(ReadText(pack + "e_level0.txt"));
        LevelPlan second = LevelPlan::Read(ReadText(pack + "e_level1.txt"));
        int f = landed;
        for (auto [piece, cell] : first.steps) f = first.DragStep(s, f, piece, cell);
        results = f + 240;
        s.State(results, "results.json").Shot(results, "results.png");
        Tap(s, results + 5, game::kNext);
        f = results + 400;
        f = second.DragStep(s, f, second.steps[0].first, second.steps[0].second);
        moved = f + 30;
        s.State(moved, "moved.json").Shot(moved, "moved.png").At(moved + 1, "background");
    }
};

class DeviceGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.Ok());
        fs::create_directories(folder + "data");
    }

    // The phone of this process, its game started on the folder.
    void StartPhone(Phone* phone)
    {
        platform::Launch().hasSeed = true;
        platform::Launch().seed = 7;
        std::string error;
        ASSERT_TRUE(phone->Open(&error)) << error;
        ASSERT_TRUE(phone->Create(folder));
    }

    TempFolder temp{"facetfall-phone"};
    const std::string folder = temp.Path();
};

TEST_F(DeviceGame, APhonePlaysFromTheSplashToAPauseAndASecondStartCarriesOn)
{
    // The desktop's pictures of the first frames, with a player who has
    // seen the guided game; the phone starts from the same profile.
    GameRun desktop;
    ASSERT_TRUE(desktop.UsePack());
    PreparePlayer(desktop, [](PlayerProfile&) {});
    fs::copy_file(desktop.DataFile("player.bin"), folder + "data/player.bin");
    FirstStart first;
    first.Write(desktop.script);
    ASSERT_TRUE(desktop.Go({"--window", std::to_string(kWidth) + "x" + std::to_string(kHeight)}, first.DesktopFrames()))
        << desktop.Errors();
    const std::string desktopShots = RunFolder(desktop);

    const bool firstPassed = InOwnProcess([&] {
        Phone phone;
        StartPhone(&phone);
        Script script;
        script.SetFolder(folder);
        first.Write(script);
        first.WritePlay(script);
        PhonePlayer player(phone, script);
        // The context goes without a pause while the menu shows; the
        // menu's picture must not tell.
        player.Also(kMenuReady - 10, [&] { EXPECT_TRUE(phone.LoseContext()); });
        // The play button's sound reaches the audio track.
        int buttonSound = -1;
        player.Also(kMenuReady + 2, [&] { buttonSound = phone.AudioPeak(2048); });
        ASSERT_EQ(player.Play(first.moved + 2), first.moved + 2) << "the game ran to the end of the script";

        EXPECT_GT(buttonSound, 0);
        for (const char* shot : {"menu.png", "levels.png", "level.png"})
            ExpectSamePicture(folder + shot, desktopShots + shot, shot);
        const Json results = Json::Parse(ReadText(folder + "results.json"));
        EXPECT_EQ(results["game"]["state"].Int(), GameBoard::Results);
        EXPECT_EQ(results["profile"]["total_solved"].Int(), 1);
        EXPECT_EQ(results["profile"]["unlocked"][0].Int(), 2);
        const Json moved = Json::Parse(ReadText(folder + "moved.json"));
        EXPECT_EQ(moved["top_board"].String(), "GameBoard");
        EXPECT_EQ(moved["game"]["level"].Int(), 1);
        EXPECT_EQ(moved["game"]["moves"].Int(), 1);
        // The pause saved the game in progress and the profile.
        EXPECT_EQ(GameBoard::InProgress(), 1);
        EXPECT_TRUE(fs::exists(folder + "data/player.bin"));

        const std::string sink = phone.SinkCalls();
        EXPECT_EQ(sink.rfind("init()\nisTablet()", 0), 0u) << "the launch starts the bridge first: " << sink;
        const size_t paused = sink.find("pause()");
        EXPECT_NE(paused, std::string::npos);
        EXPECT_NE(sink.find("resume()", paused), std::string::npos);
        EXPECT_NE(phone.ConsentCalls().find("showTOSAndAgeDialog(\"Facetfall!\""), std::string::npos);
        EXPECT_EQ(phone.ActivityCalls(), "");
        for (const char* shot : {"results.png", "moved.png"}) {
            std::error_code ignored;
            fs::copy_file(folder + shot, fs::path(E2E_SCREENSHOT_DIR) / (std::string("phone-") + shot),
                          fs::copy_options::overwrite_existing, ignored);
        }
    });
    EXPECT_TRUE(firstPassed) << "the first start";

    // A new process on the same folders: no terms, the profile and the game
    // in progress found; the keys, a link and a shortage of memory; and the
    // quit question answered, which ends the game and the activity.
    const bool secondPassed = InOwnProcess([&] {
        const Json paused = Json::Parse(ReadText(folder + "moved.json"));
        Phone phone;
        StartPhone(&phone);
        Script s;
        s.SetFolder(folder);
        s.State(188, "second-menu.json").Key(195, "back").At(200, "answer-dialog 2").State(201, "cancelled.json");
        Tap(s, 205, menu::kMoreGames);
        Tap(s, 215, menu::kPlay);
        const int resumed = 215 + kFade + 100;
        s.State(resumed, "resumed.json");
        s.Key(resumed + 5, "menu");
        Tap(s, resumed + 40, game::kLevels);
        const int levels = resumed + 40 + kFade + 40;
        s.State(levels, "second-levels.json").Key(levels + 5, "back");
        const int menu = levels + 5 + kFade + 40;
        s.State(menu, "back-in-menu.json").Key(menu + 5, "back").At(menu + 10, "answer-dialog 1");
        PhonePlayer player(phone, s);
        std::string dialogs, links;
        bool volumeTaken = true;
        player.Also(199, [&] { dialogs = phone.SinkCalls(); });
        player.Also(210, [&] { links = phone.ActivityCalls(); });
        player.Also(resumed - 5, [&] {
            phone.TrimMemory();
            volumeTaken = phone.Key(kCodeVolumeUp);
        });
        const long ran = player.Play(menu + 100);

        EXPECT_EQ(ran, menu + 11) << "the frame after the answer is the last";
        const Json second = Json::Parse(ReadText(folder + "second-menu.json"));
        EXPECT_EQ(second["top_board"].String(), "MainMenu");
        EXPECT_EQ(second["stack"].Size(), 0u) << "no terms the second time";
        EXPECT_EQ(second["consent"]["age"].Int(), 1);
        EXPECT_EQ(second["profile"]["total_solved"].Int(), 1);
        EXPECT_EQ(second["profile"]["unlocked"][0].Int(), 2);
        EXPECT_NE(dialogs.find("showDialog(\"Quit Facetfall\""), std::string::npos) << dialogs;
        EXPECT_EQ(Json::Parse(ReadText(folder + "cancelled.json"))["top_board"].String(), "MainMenu");
        EXPECT_EQ(links, std::string("openURL(") + FACETFALL_MAKER_URL + ")");

        const Json game = Json::Parse(ReadText(folder + "resumed.json"));
        EXPECT_EQ(game["top_board"].String(), "GameBoard");
        EXPECT_EQ(game["game"]["level"].Int(), 1);
        EXPECT_EQ(game["game"]["moves"].Int(), 1);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(game["game"]["grid"][y][x][0].Int(), paused["game"]["grid"][y][x][0].Int()) << x << "," << y;
        EXPECT_FALSE(volumeTaken) << "keys the game does not answer are the system's";
        EXPECT_EQ(Json::Parse(ReadText(folder + "second-levels.json"))["top_board"].String(), "LevelBoard");
        EXPECT_EQ(Json::Parse(ReadText(folder + "back-in-menu.json"))["top_board"].String(), "MainMenu");
        EXPECT_EQ(phone.ActivityCalls(), "quit()");
        EXPECT_FALSE(phone.Frame()) << "an ended game stays ended";
    });
    EXPECT_TRUE(secondPassed) << "the second start";
}

}  // namespace
