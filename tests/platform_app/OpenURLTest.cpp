#include "platform/OpenURL.h"
#include "platform/desktop/UrlOpener.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/LaunchOptions.h"
#include "tests/common/TempFolder.h"

namespace {

// An opener that writes the number of its arguments and then each argument
// on a line of its own, into the file named by its first line.
class RecordingOpener : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.Ok());
        record = dir.File("argv.txt");
        opener = dir.File("opener.sh");
        std::ofstream script(opener);
        script << "#!/bin/sh\n"
               << "out='" << record << "'\n"
               << "printf '%s\\n' \"$#\" > \"$out.part\"\n"
               << "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.part\"; done\n"
               << "mv \"$out.part\" \"$out\"\n";
        script.close();
        ASSERT_EQ(chmod(opener.c_str(), 0700), 0);
        platform::SetURLOpener(opener);
    }
    void TearDown() override { platform::SetURLOpener(""); }

    // What the opener received, once it has run; empty after a few seconds without.
    std::string Received()
    {
        for (int i = 0; i < 500; ++i) {
            std::ifstream in(record);
            if (in) {
                std::stringstream text;
                text << in.rdbuf();
                return text.str();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "";
    }

    TempFolder dir;
    std::string record, opener;
};

TEST_F(RecordingOpener, AddressIsTheOneArgumentUntouched)
{
    const std::string marker = dir.File("shell-ran");
    const std::string url = "https://scores.example.org/submit?name=A b&c='d'\";touch " + marker + ";$(touch " +
                            marker + ")`touch " + marker + "`";
    ASSERT_TRUE(platform::OpenURL(url.c_str()));
    EXPECT_EQ(Received(), "1\n" + url + "\n");
    EXPECT_NE(access(marker.c_str(), F_OK), 0) << "no shell may see the address";
}

TEST_F(RecordingOpener, OnlyWebAndStoreAddressesAreOpened)
{
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"http://example.org/", true},
        {"HTTPS://example.org/news", true},
        {"market://details?id=com.example.game", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"https://", false},
        {"https://example.org/\nsecond line", false},
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::IsOpenableURL(c.url), c.opened) << (c.url ? c.url : "null");
    EXPECT_FALSE(platform::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(platform::OpenURL(nullptr));
}

TEST(URLOpener, DefaultsToXdgOpenAndFollowsTheEnvironment)
{
    platform::SetURLOpener("");
    unsetenv("FACETFALL_URL_OPENER");
    EXPECT_EQ(platform::URLOpener(), "xdg-open");
    setenv("FACETFALL_URL_OPENER", "/opt/opener", 1);
    EXPECT_EQ(platform::URLOpener(), "/opt/opener");
    platform::SetURLOpener("/bin/other");
    EXPECT_EQ(platform::URLOpener(), "/bin/other");
    platform::SetURLOpener("");
    unsetenv("FACETFALL_URL_OPENER");
}

TEST(URLOpener, MissingProgramIsReportedNotFatal)
{
    platform::SetURLOpener("/nonexistent/opener");
    EXPECT_FALSE(platform::OpenURL("https://example.org/"));
    platform::SetURLOpener("");
}

// Standard errors written to a file while it lives, to read the log back.
class LogCapture {
public:
    explicit LogCapture(const std::string& path) : mPath(path)
    {
        std::fflush(stderr);
        mSaved = dup(2);
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, 2);
        close(file);
    }
    ~LogCapture() { Stop(); }
    std::string Stop()
    {
        if (mSaved >= 0) {
            std::fflush(stderr);
            dup2(mSaved, 2);
            close(mSaved);
            mSaved = -1;
        }
        std::ifstream in(mPath);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string mPath;
    int mSaved = -1;
};

// A headless run has no one to look at a browser: the default opener is
// not started (here a stand-in for it first on the PATH), and the log names
// the page without its query.
TEST(URLOpener, HeadlessStartsNoBrowserAndLogsTheHostAndPathOnly)
{
    TempFolder dir;
    ASSERT_TRUE(dir.Ok());
    const std::string marker = dir.File("started");
    const std::string opener = dir.File("xdg-open");
    std::ofstream(opener) << "#!/bin/sh\ntouch '" << marker << "'\n";
    ASSERT_EQ(chmod(opener.c_str(), 0700), 0);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir.Path() + ":" + path).c_str(), 1);
    platform::SetURLOpener("");
    unsetenv("FACETFALL_URL_OPENER");

    platform::Launch().headless = true;
    LogCapture log(dir.File("log.txt"));
    EXPECT_TRUE(platform::OpenURL("https://user:secret@scores.example.org/submit.php?id=1&r1=abcdef#top"));
    const std::string logged = log.Stop();
    platform::Launch().headless = false;
    EXPECT_NE(logged.find("https://scores.example.org/submit.php"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("abcdef"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("secret"), std::string::npos) << logged;
    usleep(200000);
    EXPECT_NE(access(marker.c_str(), F_OK), 0) << "no browser in a headless run";

    // The stand-in is what a run with a window starts.
    EXPECT_TRUE(platform::OpenURL("https://example.org/"));
    for (int i = 0; i < 300 && access(marker.c_str(), F_OK) != 0; ++i) usleep(10000);
    EXPECT_EQ(access(marker.c_str(), F_OK), 0);
    setenv("PATH", path.c_str(), 1);
}

// An opener that fails (xdg-open finding no browser) reports the address,
// which the game hears of on its next frame, on the main thread.
TEST(URLOpener, AnOpenerThatFailsReportsTheAddressForTheNextFrame)
{
    platform::DeliverOpenURLFailures();  // what earlier cases left
    std::vector<std::string> failed;
    platform::SetOpenURLFailedHandler([&](const std::string& url) { failed.push_back(url); });
    platform::SetURLOpener("false");
    ASSERT_TRUE(platform::OpenURL("https://example.org/news"));
    for (int i = 0; i < 300 && failed.empty(); ++i) {
        usleep(10000);
        platform::DeliverOpenURLFailures();
    }
    EXPECT_EQ(failed, (std::vector<std::string>{"https://example.org/news"}));
    platform::SetURLOpener("true");
    ASSERT_TRUE(platform::OpenURL("https://example.org/"));
    usleep(200000);
    platform::DeliverOpenURLFailures();
    EXPECT_EQ(failed.size(), 1u) << "one that opened is no failure";
    platform::SetOpenURLFailedHandler(nullptr);
    platform::SetURLOpener("");
}

TEST(OpenURL, AddressesInLogsKeepTheirHostAndPathOnly)
{
    struct Case {
        const char* url;
        const char* logged;
    } cases[] = {
        {"https://example.org/high_scores2.php?id=abc&r1=0123", "https://example.org/high_scores2.php"},
        {"http://user:pw@example.org:8080/a/b#part", "http://example.org:8080/a/b"},
        {"https://example.org?q=1", "https://example.org"},
        {"market://details?id=com.example", "market://details"},
        {"no-scheme/path?x", "no-scheme/path"},
        {nullptr, "(no address)"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::AddressForLog(c.url), c.logged) << (c.url ? c.url : "null");
}

}  // namespace
