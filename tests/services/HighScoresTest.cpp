/*
 * Checks the functions that sign a score, build the submit and list addresses and keep the
 * player's name in hname.bin. Signing goes through the md5 method of the registered host, so the
 * fixture sets up a DesktopHost and a temporary data folder before a test runs. Submitting depends
 * on signing: if no proper digest comes back, the submit address is left empty, while the list
 * address can still be built. The name tests compare raw file bytes as well as what is read back.
 */
#include "services/HighScores.h"

#include <gtest/gtest.h>
#include <md5.h>

#include <cstring>
#include <string>

#include "BuildSettings.h"
#include "framework/Board.h"
#include "platform/desktop/DesktopHost.h"
#include "services/DeviceBridge.h"
#include "tests/common/TempFolder.h"

namespace {

// Computes the digest without the host, so the expected values do not depend on the path being
// tested.
std::string Md5Of(const std::string& text)
{
    char hex[MD5_DIGEST_STRING_LENGTH];
    MD5Data(reinterpret_cast<const unsigned char*>(text.data()), text.size(), hex);
    return hex;
}

// Builds a name file: a 4-byte length, lowest byte first, then the bytes. 15 gives 0F 00 00 00 and
// -3 gives FD FF FF FF. The length is not checked against the bytes, so cases can make them
// disagree.
std::string NameFile(int32_t length, const std::string& bytes)
{
    std::string file;
    for (int i = 0; i < 4; i++) file += static_cast<char>(static_cast<uint32_t>(length) >> (8 * i));
    return file + bytes;
}

class HighScoresTest : public ::testing::Test {
protected:
    HighScoresTest()
    {
        Board::SetDataFolder(folder.Path().c_str());
        platform::SetHost(&host);
        InitKSink();
    }
    // The destructor body runs before the members are destroyed, so the host is unregistered while
    // it still exists.
    ~HighScoresTest() override { platform::SetHost(nullptr); }

    TempFolder folder;
    platform::DesktopHost host{platform::DesktopHostSettings{true, ""}};
};

TEST_F(HighScoresTest, SignatureIsTheDigestOfIdScoreAndTheSharedConstant)
{
    // 32 hex digits and the terminating null.
    char signature[33];
    EXPECT_TRUE(HighScoreSignature(signature, "dev-42", 12345));
    EXPECT_EQ(std::string(signature), Md5Of(std::string("dev-42") + "12345" + FACETFALL_SCORE_SECRET));
    EXPECT_EQ(std::strlen(signature), 32u);
}

TEST_F(HighScoresTest, SubmissionEncodesEveryValue)
{
    char url[kHighScoreURLSize];
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(HighScoreSubmitURL(url, "ab12", 777, "Ann & Bo", "GB"));
    const std::string logged = ::testing::internal::GetCapturedStderr();

    const std::string signature = Md5Of(std::string("ab12") + "777" + FACETFALL_SCORE_SECRET);
    EXPECT_EQ(std::string(url),
              std::string(FACETFALL_SCORES_URL) +
                  "facetfall/reg_score2.php?id=ab12&score=777&name=Ann%20%26%20Bo&v=1%2E03&c=GB&r1=" + signature);
    EXPECT_EQ(logged.find(FACETFALL_SCORE_SECRET), std::string::npos);

    // An identifier or a country cannot smuggle in parameters of its own.
    ASSERT_TRUE(HighScoreSubmitURL(url, "x&score=999999", 5, "n", "G&r1=0"));
    // Searching starts at the question mark, so the checks look at the parameters and not at the
    // service's address.
    const std::string query = std::strchr(url, '?');
    EXPECT_EQ(query.find("score=999999"), std::string::npos);
    // The escaped & and = keep the whole text inside the id value, and the real score of 5 follows
    // as its own parameter.
    EXPECT_NE(query.find("id=x%26score%3D999999&score=5&"), std::string::npos);
    EXPECT_NE(query.find("&c=G%26r1%3D0&r1="), std::string::npos);

    ASSERT_TRUE(HighScoreListURL(url, "id with space"));
    EXPECT_EQ(std::string(url), std::string(FACETFALL_SCORES_URL) + "facetfall/high_scores2.php?id=id%20with%20space");
}

// Without the host's digest (no host, no method, or an answer that is no
// digest) there is no signature, and no submission is made with what
// stands in for one; the list needs none.
TEST_F(HighScoresTest, WithoutTheHostsDigestNoSubmissionIsMade)
{
    char url[kHighScoreURLSize];
    char signature[33];
    // Makes the host's md5 method answer with 12 characters that are not a digest, so the answer's
    // form has to be checked, not just its arrival.
    host.addMethod("com/kelvane/KVKSink", "md5", "(Ljava/lang/String;)Ljava/lang/String;",
                   [](const platform::HostArgs&) { return platform::HostValue::String("not a digest"); });
    EXPECT_FALSE(HighScoreSignature(signature, "ab12", 777));
    EXPECT_FALSE(HighScoreSubmitURL(url, "ab12", 777, "Ann", "GB"));
    // A refused address leaves an empty string in the buffer, not a half-built one.
    EXPECT_STREQ(url, "");

    platform::SetHost(nullptr);
    EXPECT_FALSE(HighScoreSignature(signature, "ab12", 777));
    EXPECT_FALSE(HighScoreSubmitURL(url, "ab12", 777, "Ann", "GB"));
    EXPECT_TRUE(HighScoreListURL(url, "ab12"));
}

TEST_F(HighScoresTest, AddressThatWouldNotFitIsNotMade)
{
    char url[kHighScoreURLSize];
    const std::string longID(63, '&');  // the longest identifier, every byte escaped
    // Escaping triples an ampersand to %26: 200 of them become 600 characters and do not fit,
    // while the 63 of longID become 189 and do.
    EXPECT_FALSE(HighScoreSubmitURL(url, std::string(200, '&').c_str(), 1, "n", "GB"));
    EXPECT_STREQ(url, "");
    EXPECT_TRUE(HighScoreSubmitURL(url, longID.c_str(), 1, "name with 15 ch", "GB"));
}

TEST_F(HighScoresTest, NameIsStoredAsItsFirstFifteenBytes)
{
    ASSERT_TRUE(SaveHighScoreName("abcdefghijklmnopqrst"));
    EXPECT_EQ(folder.Read("hname.bin"), NameFile(15, "abcdefghijklmno"));
    // No temporary file may remain beside the stored name after a save.
    EXPECT_FALSE(folder.Exists("hname.bin.tmp"));
    char name[kHighScoreNameSize];
    LoadHighScoreName(name);
    EXPECT_STREQ(name, "abcdefghijklmno");

    // A character is never cut in two: eight two-byte letters keep seven.
    ASSERT_TRUE(SaveHighScoreName("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"));
    LoadHighScoreName(name);
    EXPECT_EQ(std::strlen(name), 14u);
}

TEST_F(HighScoresTest, StoredNamesReadBackWithinTheirBounds)
{
    struct Case {
        const char* what;
        std::string file;
        const char* expected;
    };
    // A length above the limit is cut to 15 bytes, but a length the file cannot fill, such as 9
    // with 3 bytes present, gives an empty name and not a partial one.
    const Case cases[] = {
        {"plain", NameFile(5, "Alice"), "Alice"},
        {"too long a length", NameFile(40, std::string(40, 'z')), "zzzzzzzzzzzzzzz"},
        {"zero length", NameFile(0, "junk"), ""},
        {"negative length", NameFile(-3, "junk"), ""},
        {"fewer bytes than its length", NameFile(9, "abc"), ""},
        {"no length", std::string("\x01\x00", 2), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("hname.bin", c.file);
        // The old content shows that loading overwrites the buffer even when there is no usable
        // name.
        char name[kHighScoreNameSize] = "stale";
        LoadHighScoreName(name);
        EXPECT_STREQ(name, c.expected);
    }
    // A missing file also reads as an empty name.
    std::remove(folder.File("hname.bin").c_str());
    char name[kHighScoreNameSize] = "stale";
    LoadHighScoreName(name);
    EXPECT_STREQ(name, "");
}

}  // namespace
