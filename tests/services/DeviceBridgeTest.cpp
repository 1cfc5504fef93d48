/*
 * Follows the game's requests to the device, such as message boxes, text entry and digests, from
 * the call to the answer. A request passes through the bridge to the registered host, and its
 * answer comes back either to a plain callback or to the board that asked, provided that board is
 * still in the scene. In the fixture tests the script answers for the user through
 * platform::Automation(). Answers are kept as short strings, in gCallbackAnswers and in each
 * AskingBoard, and compared at the end. The fixture registers the scene but no host, so a test
 * that needs one calls UseHost() first.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstring>
#include <string>
#include <vector>

#include "framework/Board.h"
#include "framework/BoardScene.h"
#include "platform/Automation.h"
#include "platform/desktop/DesktopHost.h"
#include "services/DeviceBridge.h"
#include "tests/common/AskingBoard.h"

namespace {

// ShowDialog takes a plain function, which cannot reach the fixture, so the answers are collected
// in a global.
std::vector<std::string> gCallbackAnswers;
void FirstCallback(int button)
{
    gCallbackAnswers.push_back("first " + std::to_string(button));
}
void SecondCallback(int button)
{
    gCallbackAnswers.push_back("second " + std::to_string(button));
}

// A scene with one asking screen on top, and a desktop host that takes its
// answers from the script.
class BridgeTest : public ::testing::Test {
protected:
    BridgeTest()
    {
        // The global outlives a test, so the answers of the previous one have to go.
        gCallbackAnswers.clear();
        Board::SetBoardScene(&scene);
        scene.setBoard(screen, false);
    }
    // Members are destroyed after this body, so both global pointers are cleared while the host
    // and the scene still exist.
    ~BridgeTest() override
    {
        platform::SetHost(nullptr);
        Board::SetBoardScene(nullptr);
    }

    // Registers the host first and initialises the bridge after it, the order NativeTextEntry
    // keeps too.
    void UseHost()
    {
        platform::SetHost(&host);
        InitKSink();
    }

    BoardScene scene;
    AskingBoard* screen = new AskingBoard();
    platform::DesktopHost host{platform::DesktopHostSettings{true, ""}};
};

}  // namespace

TEST_F(BridgeTest, WithoutAHostEveryRequestAnswersAtOnce)
{
    platform::SetHost(nullptr);
    EXPECT_FALSE(isTablet());
    EXPECT_FALSE(HasConnection());
    // 32 hexadecimal digits and the terminator.
    char digest[33];
    GetMD5Hash(digest, "abc");
    // Without a host the buffer still gets a terminated text, one that cannot be mistaken for a
    // digest.
    EXPECT_STREQ(digest, "bad_stuff");
    std::string text;
    EXPECT_FALSE(KSinkString("getUniqueID", &text, nullptr));

    // No poll() stands between these calls and the checks: the answers arrive before the calls
    // return. A message box counts as answered with 0 and a text entry as cancelled, with a null
    // text.
    ShowDialog(&FirstCallback, "Quit?", "Really?", "Yes", "No", nullptr);
    ShowSystemDialog(screen, "Title", "Text", "OK", nullptr, nullptr, true);
    ShowInputDialog(screen, 4, "Name", "Alice");
    EXPECT_EQ(gCallbackAnswers, std::vector<std::string>{"first 0"});
    EXPECT_EQ(screen->answers, (std::vector<std::string>{"dialog 0", "input 4 (null)"}));

    // A board that is not in the scene hears nothing.
    AskingBoard stranger;
    // The bridge has to look the board up in the scene before calling it, as this one was never
    // put there.
    ShowInputDialog(&stranger, 1, "Name", "");
    ShowSystemDialog(&stranger, "Title", "Text", "OK", nullptr, nullptr, false);
    EXPECT_TRUE(stranger.answers.empty());
}

TEST_F(BridgeTest, OnlyTheNewestMessageBoxHearsTheAnswer)
{
    UseHost();
    ShowDialog(&FirstCallback, "One", "First", "Yes", "No", nullptr);
    // Replaces the pending box; FirstCallback is not told that its question has gone.
    ShowDialog(&SecondCallback, "Two", "Second", "Yes", "No", "Later");
    EXPECT_TRUE(host.dialogPending());
    // The number reaches the callback unchanged, so 2 arrives as "second 2".
    platform::Automation().answerDialog(2);
    EXPECT_EQ(gCallbackAnswers, std::vector<std::string>{"second 2"});
    // Answered once: a further answer reaches nobody.
    Java_com_kelvane_KVKSink_kvksinkDialogClosed(nullptr, nullptr, 1);
    EXPECT_EQ(gCallbackAnswers.size(), 1u);

    // This kind of box answers a board instead of a callback.
    ShowSystemDialog(screen, "Rate", "Please", "Now", "Never", nullptr, false);
    platform::Automation().answerDialog(1);
    EXPECT_EQ(screen->answers, std::vector<std::string>{"dialog 1"});
}

TEST_F(BridgeTest, TextEntryAnswersReachTheScreenThatAsked)
{
    UseHost();
    // The number comes back with the answer, which lets a screen tell its own questions apart.
    ShowInputDialog(screen, 7, "Your name", "Bob");
    EXPECT_TRUE(host.inputPending());
    platform::Automation().answerInput("Alice");
    ShowInputDialog(screen, 8, "Your name", "Alice");
    // A cancelled entry arrives as a null text and is recorded as "(null)", so it differs from an
    // empty name.
    platform::Automation().answerInputCancel();
    EXPECT_EQ(screen->answers, (std::vector<std::string>{"input 7 Alice", "input 8 (null)"}));
    EXPECT_FALSE(host.inputPending());
}

TEST_F(BridgeTest, AnswerForAScreenThatHasGoneIsDropped)
{
    UseHost();
    AskingBoard* leaving = new AskingBoard();
    // pushBoard() opens a level above the fixture's screen, so that screen stays in the scene and
    // could wrongly receive the answers.
    scene.pushBoard();
    scene.setBoard(leaving, false);
    ShowInputDialog(leaving, 3, "Name", "");
    ShowSystemDialog(leaving, "Title", "Text", "OK", nullptr, nullptr, false);

    // Both requests are still open when their screen is deleted; from here on "leaving" must not
    // be used.
    scene.popBoard(0, true);
    scene.safeDeleteBoards();
    platform::Automation().answerInput("late");
    platform::Automation().answerDialog(1);
    EXPECT_TRUE(screen->answers.empty());

    // The pending entry was cleared: a stray answer later reaches nobody.
    Java_com_kelvane_KVKSink_kvksinkInputSuccess(nullptr, nullptr, nullptr);
    EXPECT_TRUE(screen->answers.empty());
}

TEST_F(BridgeTest, DigestIsLowerCaseHexOfTheBytes)
{
    UseHost();
    struct Case {
        const char* text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const Case& c : cases) {
        char fromHost[33];
        // GetMD5Hash and do_md5 are separate ways to a digest and have to agree, also for empty
        // text.
        char here[33];
        GetMD5Hash(fromHost, c.text);
        do_md5(here, c.text);
        EXPECT_STREQ(fromHost, c.digest) << c.text;
        EXPECT_STREQ(here, c.digest) << c.text;
    }
    char digest[33];
    Board::MD5(digest, "abc");
    EXPECT_STREQ(digest, "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(BridgeTest, DeviceFactsComeFromTheHost)
{
    UseHost();
    EXPECT_FALSE(isTablet());
    std::string first, second;
    // Starts as true so that the check below proves the call has written it.
    bool isNull = true;
    ASSERT_TRUE(KSinkString("getUniqueID", &first, &isNull));
    EXPECT_FALSE(isNull);
    // The null flag is optional, and the identifier must be the same on a second question.
    ASSERT_TRUE(KSinkString("getUniqueID", &second, nullptr));
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first, second);
    // A method the host does not have fails just as a call without a host does.
    EXPECT_FALSE(KSinkString("getNothing", &first, nullptr));
}

TEST(NativeTextEntry, WithoutADesktopItIsCancelledOnTheNextFrames)
{
    // With neither variable set there is no display to show an entry on, which is what makes the
    // answer a cancellation.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    BoardScene scene;
    Board::SetBoardScene(&scene);
    AskingBoard* screen = new AskingBoard();
    scene.setBoard(screen, false);
    // The fixture passes true here and gets scripted answers; false leaves the entry to the
    // desktop.
    platform::DesktopHost host(platform::DesktopHostSettings{false, ""});
    platform::SetHost(&host);
    InitKSink();

    ShowInputDialog(screen, 5, "Your name", "Alice");
    // The entry runs beside the game; its answer is delivered by poll().
    for (int i = 0; i < 1000 && screen->answers.empty(); ++i) {
        // Up to 1000 rounds of 10 ms give the entry about ten seconds before the check fails.
        host.poll();
        usleep(10000);
    }
    EXPECT_EQ(screen->answers, std::vector<std::string>{"input 5 (null)"});
    platform::SetHost(nullptr);
    Board::SetBoardScene(nullptr);
}
