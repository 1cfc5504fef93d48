/*
 * Drives a HighScoresBoard through the scene fixture much as a player would, with taps, answered
 * name prompts and frames, then checks the board's fields, the fade, the opened addresses and the
 * captured log. A test first pushes a board, then moves time on with Frames or UpdateF. Name entry
 * has two halves: a tap leaves a prompt pending on the host with the buttons off, and an answer or
 * a cancel turns them on again. The accepted name is stored, so a board pushed later starts with
 * it.
 */
#include "screens/HighScoresBoard.h"

#include <md5.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "framework/ResourceSets.h"
#include "platform/desktop/UrlOpener.h"
#include "storage/PlayerProfile.h"
#include "storage/TextUtils.h"
#include "tests/services/ScreenFixture.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"

namespace {

// The expected digest is worked out here with MD5Data, which writes lowercase hex and a
// terminating null into the buffer, so the buffer converts straight to a string.
std::string Md5Of(const std::string& text)
{
    char hex[MD5_DIGEST_STRING_LENGTH];
    MD5Data(reinterpret_cast<const unsigned char*>(text.data()), text.size(), hex);
    return hex;
}

class HighScoresBoardTest : public ScreenTest {
protected:
    // The loops repeat until the sets report themselves unloaded, so loads left by an earlier test
    // cannot blur the later check that leaving the screen released them.
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Every test starts with the screen's sets unloaded.
        while (HighScoresResourcesLoaded()) DeleteHighScoresResources(false);
        while (OtherResourcesLoaded()) DeleteOtherResources(false);
    }

    // The middle of a button of the screen.
    void TapButton(HighScoresBoard* b, int id)
    {
        AlphaButton* button = b->mButtons.GetButton(id);
        // A failed ASSERT returns from this helper only, and the calling test carries on. The
        // width check matters because a button of width 0 would be tapped on its edge instead of
        // its middle.
        ASSERT_NE(button, nullptr);
        ASSERT_GT(button->width(), 0) << "the button's picture did not load";
        Tap(b, button->x() + button->width() / 2, button->y() + button->height() / 2);
    }

    // One inner vector holds the arguments of one launch. The submit test passes the number of
    // launches it expects so far, first 1 and then 2.
    std::vector<std::vector<std::string>> Opened(size_t atLeast = 0) const { return opener.CommandLines(atLeast); }
};

TEST_F(HighScoresBoardTest, TotalScoreRollsUpOneStepEveryTenUpdateSteps)
{
    HighScoresBoard* b = Push(new HighScoresBoard());
    EXPECT_EQ(b->mScore, gPlayerProfile.TotalScore());
    EXPECT_EQ(b->mShownScore, 0);
    // A total large enough to need the larger steps of the counter.
    const int total = 12345;
    b->mScore = total;

    b->mFlipTimer = 0;  // the scene's first update counted 0.01 already
    // 9.5 stays short of the 10 a step needs, and the next 0.5 completes it. Both values are exact
    // in a float, so the sum is exactly 10.
    b->UpdateF(9.5f);
    EXPECT_EQ(b->mShownScore, 0);
    b->UpdateF(0.5f);
    EXPECT_EQ(b->mShownScore, numberFlip(0, total));
    // A single update of 20 has to make two steps, not one, which with the step before gives
    // numberFlip applied three times.
    b->UpdateF(20);
    EXPECT_EQ(b->mShownScore, numberFlip(numberFlip(numberFlip(0, total), total), total));

    // The bound of 200 steps ends the loop if the counter never arrives; the checks after it show
    // that it lands on the total and stays there.
    for (int i = 0; i < 200 && b->mShownScore != total; i++) b->UpdateF(10);
    EXPECT_EQ(b->mShownScore, total);
    b->UpdateF(10);
    EXPECT_EQ(b->mShownScore, total);
}

TEST_F(HighScoresBoardTest, HeaderFadesInAtTheStart)
{
    HighScoresBoard* b = Push(new HighScoresBoard());
    EXPECT_EQ(b->mHeaderState, 1);
    // The header state stays 1 while the fade-in runs and drops to 0 once the level is 1: still
    // running after 10 frames, finished after 30.
    Frames(10);
    EXPECT_EQ(b->mHeaderState, 1);
    EXPECT_GT(b->mHeaderLevel, 0.3f);
    Frames(20);
    EXPECT_EQ(b->mHeaderState, 0);
    EXPECT_FLOAT_EQ(b->mHeaderLevel, 1);
}

TEST_F(HighScoresBoardTest, NameEntryKeepsTheFirstFifteenBytes)
{
    HighScoresBoard* b = Push(new HighScoresBoard());
    EXPECT_STREQ(b->mName, "");
    TapButton(b, HighScoresBoard::kNameField);
    ASSERT_TRUE(host.inputPending());
    // The buttons are off while the prompt is open, so a second tap cannot start another entry.
    EXPECT_FALSE(b->mButtons.IsEnabled());

    ASSERT_TRUE(host.answerInput("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_TRUE(b->mButtons.IsEnabled());
    // Of the 20 letters A to T, the first 15, A to O, remain.
    EXPECT_STREQ(b->mName, "ABCDEFGHIJKLMNO");
    char name[kHighScoreNameSize];
    // Reading the name back through the storage function shows that the answer was saved, not just
    // shown on the board.
    LoadHighScoreName(name);
    EXPECT_STREQ(name, "ABCDEFGHIJKLMNO");

    // A cancelled entry keeps the name.
    TapButton(b, HighScoresBoard::kNameField);
    ASSERT_TRUE(host.answerInputCancel());
    EXPECT_STREQ(b->mName, "ABCDEFGHIJKLMNO");
    EXPECT_TRUE(b->mButtons.IsEnabled());

    // The next visit starts with the stored name.
    HighScoresBoard* again = Push(new HighScoresBoard());
    EXPECT_STREQ(again->mName, "ABCDEFGHIJKLMNO");
}

TEST_F(HighScoresBoardTest, SubmitAndViewOpenTheServiceAddresses)
{
    HighScoresBoard* b = Push(new HighScoresBoard());
    // The address carries the real total, not mShownScore, which is still rolling up at this
    // point.
    const int score = b->mScore;

    // Without a name, submitting does nothing.
    TapButton(b, HighScoresBoard::kSubmitButton);
    TapButton(b, HighScoresBoard::kNameField);
    ASSERT_TRUE(host.answerInput("Ann & Bo"));
    TapButton(b, HighScoresBoard::kSubmitButton);
    // A count of exactly 1 also shows that the earlier tap without a name opened nothing.
    ASSERT_EQ(Opened(1).size(), 1u);  // the openers run beside the game: one at a time keeps their order
    TapButton(b, HighScoresBoard::kViewButton);

    // The digest runs over the raw id, while the addresses below carry it escaped: the space
    // becomes %20 and the ampersand %26.
    const std::string signature = Md5Of("dev 7&x" + std::to_string(score) + FACETFALL_SCORE_SECRET);
    const std::string base = FACETFALL_SCORES_URL;
    const std::vector<std::vector<std::string>> expected = {
        {base + "facetfall/reg_score2.php?id=dev%207%26x&score=" + std::to_string(score) +
         "&name=Ann%20%26%20Bo&v=1%2E03&c=GB&r1=" + signature},
        {base + "facetfall/high_scores2.php?id=dev%207%26x"},
    };
    EXPECT_EQ(Opened(2), expected);
}

// When the browser cannot be started, or says itself what it could not
// open, the log names the service's host and path only: never the player's
// id, the signature or anything else of the query.
TEST_F(HighScoresBoardTest, AnAddressThatCannotBeOpenedIsLoggedWithoutItsQuery)
{
    const std::string marker = data.File("opener-ran");
    const std::string noisy = data.File("noisy-opener.sh");
    // The script prints the whole address it was given, query included, and touches the marker
    // only afterwards, so the marker's presence means the message has been written. Exit code 3
    // reports the failure.
    std::ofstream(noisy) << "#!/bin/sh\necho \"cannot open $1\" >&2\ntouch '" << marker << "'\nexit 3\n";
    ASSERT_EQ(chmod(noisy.c_str(), 0700), 0);
    const std::string signature =
        Md5Of("dev 7&x" + std::to_string(gPlayerProfile.TotalScore()) + FACETFALL_SCORE_SECRET);

    // The first opener cannot be started at all; the second starts, complains and fails. Inside
    // the loop this name hides the fixture's own opener.
    for (const std::string& opener : {std::string("/nonexistent/browser"), noisy}) {
        SCOPED_TRACE(opener);
        platform::SetURLOpener(opener);
        HighScoresBoard* b = Push(new HighScoresBoard());
        TapButton(b, HighScoresBoard::kNameField);
        ASSERT_TRUE(host.answerInput("Ann"));
        // Capturing starts after the name entry, so the log covers just the two taps that open
        // addresses.
        testing::internal::CaptureStderr();
        TapButton(b, HighScoresBoard::kSubmitButton);
        TapButton(b, HighScoresBoard::kViewButton);
        // Waits at most 300 times 10 ms, about 3 seconds, and only for the script, since the
        // missing program never makes a marker.
        for (int i = 0; i < 300 && opener == noisy && !std::filesystem::exists(marker); ++i) usleep(10000);
        usleep(200000);  // the opener's end is logged beside the game
        const std::string log = testing::internal::GetCapturedStderr();
        // The path has to be present, otherwise an empty log would pass the absence checks that
        // follow.
        EXPECT_NE(log.find("facetfall/reg_score2.php"), std::string::npos) << log;
        for (const std::string& secret : {signature, std::string("dev"), std::string("id="), std::string("r1="),
                                          std::string("?"), std::string(FACETFALL_SCORE_SECRET)})
            EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in:\n" << log;
        std::filesystem::remove(marker);
    }
}

TEST_F(HighScoresBoardTest, NameIsWrittenInTheFieldAndClippedBeforeItsEnd)
{
    HighScoresBoard* b = Push(new HighScoresBoard());
    Frames(40);  // faded in
    AlphaButton* field = b->mButtons.GetButton(HighScoresBoard::kNameField);
    // More than 64 pixels of width leaves over 8 columns between the left inset of 24 and the
    // clipped last 32.
    ASSERT_GT(field->width(), 64);
    const std::vector<unsigned char> empty = Frame();

    // Fifteen wide letters are the longest name the entry accepts, which puts the clipping to the
    // test.
    std::snprintf(b->mName, sizeof b->mName, "%s", "WWWWWWWWWWWWWWW");
    Frames(1);
    const std::vector<unsigned char> named = Frame();

    // Frame() holds the top row first; compare columns over the field's height.
    auto differs = [&](int x0, int x1) {
        for (int y = field->y(); y < field->y() + field->height(); y++)
            for (int x = x0; x < x1; x++) {
                // Rows are 960 pixels of 4 bytes: x 5 in row 2 starts at (2 * 960 + 5) * 4 = 7700.
                // The fourth byte is not compared.
                const size_t at = (static_cast<size_t>(y) * 960 + x) * 4;
                for (int c = 0; c < 3; c++)
                    if (empty[at + c] != named[at + c]) return true;
            }
        return false;
    };
    const int clip = field->x() + field->width() - 32;
    EXPECT_TRUE(differs(field->x() + 24, clip));
    EXPECT_FALSE(differs(clip, field->x() + field->width()));
}

TEST_F(HighScoresBoardTest, BackFadesOutAndPopsWithTheSetsReleased)
{
    HighScoresBoard* b = Push(new HighScoresBoard());
    ASSERT_TRUE(HighScoresResourcesLoaded());
    Frames(40);
    TapButton(b, HighScoresBoard::kBackButton);
    EXPECT_FALSE(b->mButtons.IsEnabled());
    EXPECT_EQ(b->mHeaderState, 2);
    EXPECT_EQ(fade->GetState(), Transition::kFadingOut);
    EXPECT_EQ(fade->GetMessage(), HighScoresBoard::kLeaveMessage);

    // The back key does nothing more while the buttons are off.
    b->BackButtonPressed();
    Frames(80);
    // Exactly one entry shows that the second back press did not cause another pop. From here b is
    // used only as a pointer to look up, not dereferenced.
    EXPECT_EQ(popped, std::vector<int>{0});
    EXPECT_FALSE(scene.BoardExists(b));
    EXPECT_FALSE(HighScoresResourcesLoaded());
}

TEST_F(HighScoresBoardTest, BackKeyLeavesOnlyWhileTheButtonsAreOn)
{
    HighScoresBoard* b = Push(new HighScoresBoard());
    TapButton(b, HighScoresBoard::kNameField);
    // The open prompt has the buttons off, so this press is ignored; after the cancel the same
    // call starts the fade out.
    b->BackButtonPressed();
    EXPECT_NE(fade->GetState(), Transition::kFadingOut);
    ASSERT_TRUE(host.answerInputCancel());
    b->BackButtonPressed();
    EXPECT_EQ(fade->GetState(), Transition::kFadingOut);
}

TEST_F(HighScoresBoardTest, PoppedBackReloadsAndFadesIn)
{
    HighScoresBoard* b = Push(new HighScoresBoard());
    // Puts the board by hand into the state of a covered screen, with its set unloaded, buttons
    // off and header idle, so that Popped has all of it to restore.
    DeleteHighScoresResources(false);
    b->mButtons.SetDisabled(true);
    b->mHeaderState = 0;
    b->Popped(0);
    EXPECT_TRUE(HighScoresResourcesLoaded());
    EXPECT_TRUE(b->mButtons.IsEnabled());
    EXPECT_EQ(b->mHeaderState, 1);
    EXPECT_EQ(fade->GetState(), Transition::kFadingIn);
}

}  // namespace
