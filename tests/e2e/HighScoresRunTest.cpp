#include <gtest/gtest.h>
#include <md5.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "MenuRun.h"

namespace {

using namespace e2e;

constexpr int kSwitch = 2 * kFade + 5;
// The high-score screen's name field, submit and view buttons (centres).
constexpr Point kNameField{624, 270}, kSubmit{666, 382}, kView{290, 382};

std::string Md5Of(const std::string& text)
{
    char hex[MD5_DIGEST_STRING_LENGTH];
    MD5Data(reinterpret_cast<const unsigned char*>(text.data()), text.size(), hex);
    return hex;
}

// The game's URL opener replaced for one run by the test's recorder, which
// writes each command line it gets as a line of tab-separated arguments.
class RecordedOpener {
public:
    explicit RecordedOpener(const std::string& log) : mLog(log)
    {
        setenv("FACETFALL_URL_OPENER", (std::string(FACETFALL_SOURCE_DIR) + "/tests/services/record_opener.sh").c_str(),
               1);
        setenv("FACETFALL_OPENER_LOG", log.c_str(), 1);
        // The country the run reports comes from the locale.
        setenv("LC_ALL", "en_GB.UTF-8", 1);
    }
    ~RecordedOpener()
    {
        unsetenv("FACETFALL_URL_OPENER");
        unsetenv("FACETFALL_OPENER_LOG");
        unsetenv("LC_ALL");
    }

    // The addresses opened, each the one argument of its command line
    // (waiting a little for openers still running).
    std::vector<std::string> Addresses(size_t count) const
    {
        std::vector<std::string> addresses;
        for (int tries = 0; tries < 300 && addresses.size() < count; tries++) {
            addresses.clear();
            std::ifstream in(mLog);
            std::string line;
            while (std::getline(in, line)) {
                if (line.rfind("1\t", 0) != 0 || line.back() != '\t') {
                    addresses.push_back("unexpected command line: " + line);
                    continue;
                }
                addresses.push_back(line.substr(2, line.size() - 3));
            }
            if (addresses.size() < count) usleep(10000);
        }
        std::sort(addresses.begin(), addresses.end());
        return addresses;
    }

private:
    std::string mLog;
};

// From the options to the high scores: the total counts up, a name is typed
// and kept, and both pages open in the browser with the right addresses.
TEST(HighScoresRun, ScoreRollsUpANameIsTakenAndBothPagesOpen)
{
    GameRun run;
    ASSERT_TRUE(run.UsePack());
    int total = 0;
    PreparePlayer(run, [&](PlayerProfile& p) {
        for (int level = 0; level < 12; ++level) p.SetStars(level, 1 + level % 3);
        total = p.TotalScore();
    });
    ASSERT_GT(total, 20);

    RecordedOpener opener(RunFolder(run) + "opened.log");
    Script& s = run.script;
    AnswerTerms(s);
    Tap(s, kMenuReady, menu::kOptions);
    const int shownAt = kMenuReady + kSwitch + kSwitch;
    Tap(s, kMenuReady + kSwitch, options::kHighScores);
    s.State(shownAt, "rolling.json").Shot(shownAt, "rolling.png");
    Tap(s, shownAt + 10, kNameField);
    s.State(shownAt + 12, "typing.json");
    s.At(shownAt + 15, "answer-input Ann & Bo");
    Tap(s, shownAt + 20, kSubmit);
    Tap(s, shownAt + 30, kView);
    s.State(shownAt + 400, "rolled.json").Shot(shownAt + 400, "high-scores.png");
    s.At(shownAt + 401, "quit");
    ASSERT_TRUE(run.Go({}, shownAt + 500)) << run.Errors();

    const Json rolling = run.State("rolling.json");
    EXPECT_EQ(rolling["top_board"].String(), "HighScoresBoard");
    EXPECT_EQ(rolling["screen"]["score"].Int(), total);
    EXPECT_GT(rolling["screen"]["shown_score"].Int(), 0);
    EXPECT_LT(rolling["screen"]["shown_score"].Int(), total);
    EXPECT_FALSE(run.State("typing.json")["screen"]["buttons_enabled"].Bool());
    const Json rolled = run.State("rolled.json");
    EXPECT_EQ(rolled["screen"]["shown_score"].Int(), total);
    EXPECT_EQ(rolled["screen"]["name"].String(), "Ann & Bo");
    EXPECT_TRUE(rolled["screen"]["buttons_enabled"].Bool());

    std::ifstream name(run.DataFile("hname.bin"), std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(name)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored, std::string("\x08\0\0\0Ann & Bo", 12));

    // The identifier the run gave itself is in its list address.
    std::vector<std::string> opened = opener.Addresses(2);
    ASSERT_EQ(opened.size(), 2u);
    const std::string base = FACETFALL_SCORES_URL;
    const std::string listPrefix = base + "facetfall/high_scores2.php?id=";
    ASSERT_EQ(opened[0].rfind(listPrefix, 0), 0u) << opened[0];
    const std::string id = opened[0].substr(listPrefix.size());
    ASSERT_FALSE(id.empty());
    // The identifier is hexadecimal digits, which the encoding keeps as they are.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    const std::string signature = Md5Of(id + std::to_string(total) + FACETFALL_SCORE_SECRET);
    EXPECT_EQ(opened[1], base + "facetfall/reg_score2.php?id=" + id + "&score=" + std::to_string(total) +
                             "&name=Ann%20%26%20Bo&v=1%2E03&c=GB&r1=" + signature);
    run.Keep("rolling.png", "high-scores-rolling.png");
    run.Keep("high-scores.png", "high-scores.png");
}

}  // namespace
