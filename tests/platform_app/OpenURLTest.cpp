#include "platform/OpenURL.h"
#include "platform/desktop/UrlOpener.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/common/AudioFiles.h"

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

    testing_audio::TempDir dir;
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

}  // namespace
