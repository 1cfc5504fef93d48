/*
 * Checks when the player is asked for a rating and what each answer leaves in rd.bin. Most tests
 * write a known state to that file, call RateManager, and decode the file again to see what it
 * kept. RateManager's state is static and outlives a test, so Unload() plays the part of a
 * restart: the next call has to read the file. The dialog's labels are caught by a host method of
 * the fixture, and the answers go back through the host's native callback.
 */
#include "services/RateManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "framework/Board.h"
#include "platform/desktop/DesktopHost.h"
#include "services/DeviceBridge.h"
#include "storage/DateUtils.h"
#include "tests/common/RecordingOpener.h"
#include "tests/common/TempFolder.h"

namespace {

constexpr const char* kSinkClass = "com/kelvane/KVKSink";

// The decoded rd.bin: one byte for done, then the five integers in this order, four bytes each
// with the lowest first, 21 bytes in all.
struct RateFile {
    bool done;
    int32_t counter, activations, launchesToday, lastDate, laterCount;
};

bool operator==(const RateFile& a, const RateFile& b)
{
    return std::tie(a.done, a.counter, a.activations, a.launchesToday, a.lastDate, a.laterCount) ==
           std::tie(b.done, b.counter, b.activations, b.launchesToday, b.lastDate, b.laterCount);
}

// Found by GoogleTest through the argument's type, so a failed comparison prints the fields and
// not raw bytes.
void PrintTo(const RateFile& r, std::ostream* out)
{
    *out << "{done " << r.done << ", counter " << r.counter << ", activations " << r.activations << ", launches today "
         << r.launchesToday << ", last date " << r.lastDate << ", later " << r.laterCount << "}";
}

std::string Encode(const RateFile& r)
{
    std::string bytes(1, r.done ? '\1' : '\0');
    // The order must match the offsets in Stored(). The shift is done unsigned, so negative values
    // also keep their bit pattern.
    for (int32_t v : {r.counter, r.activations, r.launchesToday, r.lastDate, r.laterCount})
        for (int i = 0; i < 4; i++) bytes += static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
    return bytes;
}

// A fresh data folder for every test, and a host whose message box writes
// down its labels and waits for the test to answer it.
class RateManagerTest : public ::testing::Test {
protected:
    RateManagerTest()
    {
        // The folder is set before the unload, so whatever is loaded next comes from this test's
        // folder and not from the one before.
        Board::SetDataFolder(folder.Path().c_str());
        RateManager::Unload();
        host.addMethod(kSinkClass, "showDialog",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                       "String;Z)V",
                       [this](const platform::HostArgs& args) {
                           shown.clear();
                           for (const platform::HostArg& a : args)
                               if (a.kind == platform::HostArg::kString) shown.push_back(a.isNull ? "(null)" : a.text);
                           return platform::HostValue::Void();
                       });
        platform::SetHost(&host);
        InitKSink();
    }
    ~RateManagerTest() override
    {
        // The host is a member and its method captures this, so it is taken out of use before
        // either is destroyed.
        platform::SetHost(nullptr);
        RateManager::Unload();
    }

    // What the next start of the game would find.
    RateFile Stored()
    {
        const std::string bytes = folder.Read("rd.bin");
        // ASSERT_EQ cannot be used in a function that returns a value. A wrong size is reported
        // here, and the early return keeps at() from reading past the end.
        EXPECT_EQ(bytes.size(), 21u);
        RateFile r{};
        if (bytes.size() != 21) return r;
        auto at = [&](int offset) {
            uint32_t v = 0;
            for (int i = 0; i < 4; i++)
                v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
            return static_cast<int32_t>(v);
        };
        r.done = bytes[0] != 0;
        r.counter = at(1);
        r.activations = at(5);
        r.launchesToday = at(9);
        r.lastDate = at(13);
        r.laterCount = at(17);
        return r;
    }
    // Without the unload RateManager could go on with the counts it already holds, and later save
    // them over this file.
    void Store(const RateFile& r)
    {
        folder.Write("rd.bin", Encode(r));
        RateManager::Unload();
    }
    void Answer(int button) { ASSERT_TRUE(host.callNative(kSinkClass, "kvksinkDialogClosed", button)); }

    TempFolder folder;
    platform::DesktopHost host{platform::DesktopHostSettings{true, ""}};
    std::vector<std::string> shown;
    // Read once per test, so that the stored and the expected dates agree.
    const int today = Board::GetDate();
};

TEST_F(RateManagerTest, FourStartsOnOneDayCountThreeActivations)
{
    for (int start = 0; start < 4; start++) {
        RateManager::Unload();  // a new run of the game
        RateManager::OnResume();
    }
    // The launches go on to 4 while the activations stop at 3, the most that one day can add.
    EXPECT_EQ(Stored(), (RateFile{false, 0, 3, 4, today, 0}));
}

TEST_F(RateManagerTest, AStartOnAnotherDayCountsAgain)
{
    // Yesterday's 7 launches are past the daily limit, but the new date starts them again at 1, so
    // activations go from 3 to 4.
    Store({false, 5, 3, 7, DayBefore(today), 0});
    RateManager::OnResume();
    EXPECT_EQ(Stored(), (RateFile{false, 5, 4, 1, today, 0}));
}

TEST_F(RateManagerTest, AsksOnceTwentyLevelsAndEightActivationsAreCounted)
{
    struct Case {
        int32_t counter, activations;
        bool count;
        bool expected;
    };
    // Both limits must be reached. With count set the level is added before the check: 19 + 1 = 20
    // is enough.
    const Case cases[] = {
        {20, 8, false, true}, {20, 7, false, false}, {19, 8, false, false}, {19, 8, true, true}, {60, 30, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.counter << " levels, " << c.activations << " activations");
        Store({false, c.counter, c.activations, 1, today, 0});
        EXPECT_EQ(RateManager::TimeForDialog(c.count), c.expected);
        EXPECT_EQ(Stored().counter, c.counter + (c.count ? 1 : 0));
    }
    // Once done is set, no count brings the question back.
    Store({true, 50, 50, 1, today, 0});
    EXPECT_FALSE(RateManager::TimeForDialog(true));
}

TEST_F(RateManagerTest, PlaysAreCountedAndKept)
{
    for (int i = 0; i < 20; i++) RateManager::IncPlayCount();
    for (int day = 8; day > 0; day--) {
        // Only the date is moved back, so each resume looks like the first of a new day and adds
        // one activation, 8 in the end. The counter is read from the file, which shows that the 20
        // plays were saved.
        Store({false, Stored().counter, Stored().activations, 1, DayBefore(today), 0});
        RateManager::OnResume();
    }
    RateManager::Unload();
    EXPECT_TRUE(RateManager::TimeForDialog(false));
}

TEST_F(RateManagerTest, TheQuestionAndItsAnswers)
{
    RecordingOpener opener(folder.Path());
    struct Case {
        int button;
        bool done;
        int32_t counter, activations, laterCount;
    };
    // A final answer leaves the counts alone. "Not now" and closing the box lower them to 10 and
    // 4, so 10 more levels and 4 more activations are needed before the next question, and they
    // raise the later count from 1 to 2.
    const Case cases[] = {
        {1, true, 25, 12, 1},  // Rate it
        {2, true, 25, 12, 1},  // No thanks
        {3, false, 10, 4, 2},  // Not now
        {0, false, 10, 4, 2},  // closed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Store({false, 25, 12, 1, today, 1});
        ASSERT_TRUE(RateManager::TimeForDialog(false));
        RateManager::ShowNativeDialog("Rate Facetfall!", "Please rate", "https://store.example/facetfall", true);
        EXPECT_EQ(shown,
                  (std::vector<std::string>{"Rate Facetfall!", "Please rate", "Rate it", "No thanks", "Not now"}));
        Answer(c.button);
        const RateFile r = Stored();
        EXPECT_EQ(r.done, c.done);
        EXPECT_EQ(r.counter, c.counter);
        EXPECT_EQ(r.activations, c.activations);
        EXPECT_EQ(r.laterCount, c.laterCount);
    }
    // Only "Rate it" opened the store, with the address as its one argument.
    EXPECT_EQ(opener.CommandLines(1), (std::vector<std::vector<std::string>>{{"https://store.example/facetfall"}}));
}

TEST_F(RateManagerTest, WithoutNoThanksTheSecondButtonMeansNotNow)
{
    Store({false, 25, 12, 1, today, 0});
    RateManager::ShowNativeDialog("Rate", "Please", "https://store.example/x", false);
    // The third label is null, and "Not now" moves up to the second button. Button 2 must
    // therefore postpone here, where it would otherwise end the questions for good.
    EXPECT_EQ(shown, (std::vector<std::string>{"Rate", "Please", "Rate it", "Not now", "(null)"}));
    Answer(2);
    const RateFile r = Stored();
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.counter, 10);
    EXPECT_EQ(r.laterCount, 1);
}

TEST_F(RateManagerTest, NoThanksStopsTheCounting)
{
    Store({false, 25, 12, 1, today, 0});
    RateManager::ShowNativeDialog("Rate", "Please", "https://store.example/x", true);
    Answer(2);
    ASSERT_TRUE(Stored().done);
    const std::string sameDay = folder.Read("rd.bin");
    RateManager::OnResume();
    // The whole file is compared, so a changed launch count or date would show up as well.
    EXPECT_EQ(folder.Read("rd.bin"), sameDay);

    Store({true, 25, 12, 1, DayBefore(today), 0});
    const std::string otherDay = folder.Read("rd.bin");
    RateManager::OnResume();
    EXPECT_EQ(folder.Read("rd.bin"), otherDay);
    EXPECT_FALSE(RateManager::TimeForDialog(false));
    // The later count is 0 here, so done alone makes the dialog count as seen.
    EXPECT_TRUE(RateManager::HasSeenDialog());
}

TEST_F(RateManagerTest, NoMessageBoxOnTheHostCountsAsNotNow)
{
    // With no host no answer can come back, so the postponement must already be in the file when
    // ShowNativeDialog returns.
    platform::SetHost(nullptr);
    Store({false, 25, 12, 1, today, 0});
    RateManager::ShowNativeDialog("Rate", "Please", "https://store.example/x", true);
    const RateFile r = Stored();
    EXPECT_EQ(r.counter, 10);
    EXPECT_EQ(r.activations, 4);
    EXPECT_EQ(r.laterCount, 1);
    EXPECT_FALSE(r.done);
}

TEST_F(RateManagerTest, MissingOrShortFileStartsFreshToday)
{
    // No file, 3 bytes, and one byte short of the full 21. Both short files begin with a set done
    // byte, so done would come out true if any part of them were used.
    for (const std::string& content :
         {std::string(), std::string("\1\2\3", 3), Encode({true, 1, 2, 3, 4, 5}).substr(0, 20)}) {
        SCOPED_TRACE(content.size());
        if (content.empty())
            std::remove(folder.File("rd.bin").c_str());
        else
            folder.Write("rd.bin", content);
        RateManager::Unload();
        // Makes RateManager write its state, so that the fresh values can be read from the file.
        RateManager::OnPause();
        const RateFile r = Stored();
        EXPECT_FALSE(r.done);
        EXPECT_EQ(r.counter, 0);
        EXPECT_EQ(r.activations, 0);
        EXPECT_EQ(r.lastDate, today);
    }
}

// One postponement makes the dialog count as seen; the second one also brings the "No thanks"
// button.
TEST_F(RateManagerTest, SeenAndNoButtonFollowTheLaterCount)
{
    Store({false, 0, 0, 0, today, 0});
    EXPECT_FALSE(RateManager::HasSeenDialog());
    EXPECT_FALSE(RateManager::ShouldHaveNoButton());
    RateManager::RateLater();
    EXPECT_TRUE(RateManager::HasSeenDialog());
    EXPECT_FALSE(RateManager::ShouldHaveNoButton());
    RateManager::RateLater();
    EXPECT_TRUE(RateManager::ShouldHaveNoButton());
    EXPECT_EQ(Stored().laterCount, 2);
}

}  // namespace

TEST_F(RateManagerTest, CountsFromADamagedFileStopAtTheLargestInt)
{
    const int32_t most = INT32_MAX;
    // The first resume takes launches from 2 to 3 and activations from most - 1 to most. The
    // counter is already at its limit when IncPlayCount and TimeForDialog(true) each try to add
    // one.
    Store({false, most, most - 1, 2, today, most});
    RateManager::OnResume();  // the third start today: counted
    RateManager::OnResume();  // past three a day: not counted, but no overflow either
    RateManager::IncPlayCount();
    EXPECT_TRUE(RateManager::TimeForDialog(true));
    RateFile r = Stored();
    EXPECT_EQ(r.counter, most);
    EXPECT_EQ(r.activations, most);
    EXPECT_EQ(r.launchesToday, 4);

    Store({false, 1, 1, most, today, most});
    RateManager::OnResume();
    RateManager::NativeRateDialogCallback(3);  // "Not now" counts one more later
    r = Stored();
    EXPECT_EQ(r.launchesToday, most);
    EXPECT_EQ(r.laterCount, most);
}
