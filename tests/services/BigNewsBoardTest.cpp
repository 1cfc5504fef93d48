#include "screens/BigNewsBoard.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/HttpClient.h"
#include "services/Downloads.h"
#include "storage/KeyStore.h"
#include "tests/services/LocalHttpServer.h"
#include "tests/services/ScreenFixture.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"

namespace {

// The news screen over a screen beneath, with news from a provider the test
// fills and pictures from a local HTTPS server (news addresses are always
// asked for over https), whose certificate the HTTP client is told to trust.
class BigNewsBoardTest : public ScreenTest {
protected:
    static void SetUpTestSuite() { sServer = new LocalHttpServer(true); }
    static void TearDownTestSuite()
    {
        delete sServer;
        sServer = nullptr;
    }

    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(sServer->Running());
        sServer->ClearRequests();
        host.addMethod("com/kelvane/KVKSink", "hasConnection", "()Z",
                       [this](const platform::HostArgs&) { return platform::HostValue::Bool(connected); });
        platform::HttpSettings settings;
        settings.caFile = sServer->CertificatePath();
        platform::HttpClient::getInstance().setSettings(settings);
    }

    void TearDown() override
    {
        SetNewsData(nullptr, 0);
        for (int i = 0; i < 2000 && GetDownloadCount() > 0; i++) Frames(1);
        platform::HttpClient::getInstance().setSettings(platform::HttpSettings());
        ScreenTest::TearDown();
    }

    // News whose picture and link are plain http addresses of the server.
    void ProvideNews(int number, const std::string& picturePath, const std::string& link = "/read")
    {
        const std::string plain = "http://127.0.0.1:" + std::to_string(sServer->Port());
        news = "# this week #\n" + std::to_string(number) + "\n" + plain + picturePath + "\n" + plain + link + "\n4\n";
        SetNewsData(news.c_str(), static_cast<int>(news.size()));
    }

    // Frames until the picture has arrived or the screen has gone.
    void WaitForPicture(BigNewsBoard* b)
    {
        for (int i = 0; i < 3000 && scene.BoardExists(b) && !b->mNewsButton; i++) {
            Frames(1);
            usleep(1000);
        }
    }

    static LocalHttpServer* sServer;
    bool connected = true;
    std::string news;
};

LocalHttpServer* BigNewsBoardTest::sServer = nullptr;

TEST_F(BigNewsBoardTest, NewsIsNewOnlyAboveTheLastNumberShown)
{
    EXPECT_FALSE(BigNewsBoard::AnythingNew());  // an empty provider
    ProvideNews(5, "/png?w=10&h=10");
    EXPECT_TRUE(BigNewsBoard::AnythingNew());  // no "bignews" yet
    UDSetInteger("bignews", 5, true);
    EXPECT_FALSE(BigNewsBoard::AnythingNew());
    UDSetInteger("bignews", 4, true);
    EXPECT_TRUE(BigNewsBoard::AnythingNew());
}

TEST_F(BigNewsBoardTest, OnlineNumberCountsFromTheLastSynchronised)
{
    EXPECT_EQ(BigNewsBoard::NewsOnline(), 0);
    ProvideNews(5, "/png?w=10&h=10");
    EXPECT_EQ(BigNewsBoard::NewsOnline(), 4);
    BigNewsBoard::SynchWithNewsOnline();
    EXPECT_EQ(UDGetInteger("olnews"), 4);
    EXPECT_EQ(BigNewsBoard::NewsOnline(), 0);

    // A damaged store's number does not make the difference overflow.
    UDSetInteger("olnews", INT32_MIN, true);
    const std::string far = "1\nhttp://a/p.png\nhttp://a/l\n2147483647\n";
    SetNewsData(far.c_str(), static_cast<int>(far.size()));
    EXPECT_EQ(BigNewsBoard::NewsOnline(), INT32_MAX);
}

TEST_F(BigNewsBoardTest, PictureSlidesInAndATapOnItOpensTheLink)
{
    UDSetInteger("bignews", 4, true);
    ProvideNews(5, "/png?w=300&h=200");
    BigNewsBoard* b = Push(new BigNewsBoard());
    EXPECT_TRUE(b->mSeeThrough);
    EXPECT_TRUE(b->mDontInterruptTransfer);
    EXPECT_EQ(UDGetInteger("bignews"), 5);  // stored as soon as it is read
    EXPECT_STREQ(GetDownloadURL(), sServer->Url("/png?w=300&h=200").c_str());
    EXPECT_STREQ(b->mLink, sServer->Url("/read").c_str());

    WaitForPicture(b);
    ASSERT_NE(b->mNewsButton, nullptr);
    EXPECT_EQ(b->mNewsButton->x(), (960 - 300) / 2 + 6);
    EXPECT_EQ(b->mNewsButton->y(), 128);
    EXPECT_EQ(b->mCloseButton->x(), b->mNewsButton->x() + 300 - 52);
    EXPECT_EQ(b->mCloseButton->y(), 128 - 18);
    EXPECT_FALSE(b->mButtons->IsEnabled());

    // Sliding in: 0.01 a step, 100 steps.
    Frames(30);
    EXPECT_EQ(b->mSlideState, 1);
    EXPECT_LT(b->mNewsButton->offsetY(), 0);
    Frames(35);
    EXPECT_EQ(b->mSlideState, 0);
    EXPECT_EQ(b->mNewsButton->offsetY(), 0);
    EXPECT_TRUE(b->mButtons->IsEnabled());
    EXPECT_TRUE(testing_gl::Near(Pixel(480, 228), {0x20, 0x80, 0xe0, 255}, 3));

    Tap(b, 480, 228);
    EXPECT_EQ(b->mSlideState, 2);
    EXPECT_FALSE(b->mButtons->IsEnabled());
    Frames(40);
    EXPECT_FALSE(scene.BoardExists(b));
    EXPECT_EQ(popped, std::vector<int>{kNewsClosedMessage});
    EXPECT_EQ(opener.CommandLines(1), (std::vector<std::vector<std::string>>{{sServer->Url("/read")}}));
}

TEST_F(BigNewsBoardTest, TapOutsideThePictureSlidesItOutWithoutOpening)
{
    ProvideNews(1, "/png?w=200&h=100");
    BigNewsBoard* b = Push(new BigNewsBoard());
    WaitForPicture(b);
    ASSERT_NE(b->mNewsButton, nullptr);
    Frames(70);
    ASSERT_EQ(b->mSlideState, 0);

    Tap(b, 20, 600);
    EXPECT_EQ(b->mSlideState, 2);
    Frames(40);
    EXPECT_FALSE(scene.BoardExists(b));
    EXPECT_EQ(popped, std::vector<int>{kNewsClosedMessage});
    usleep(100000);
    EXPECT_TRUE(opener.CommandLines().empty());
}

TEST_F(BigNewsBoardTest, EveryFailureClosesTheScreenAtOnce)
{
    struct Case {
        const char* what;
        std::string text;  // empty: the picture path is used
        const char* picturePath;
        bool connection;
        int storedNumber;
    };
    const Case cases[] = {
        {"no news", "-", "", true, 0},
        {"number only", "8\n", "", true, 8},
        {"no link", "8\nhttps://127.0.0.1/p.png\n", "", true, 8},
        {"no connection", "", "/png?w=10&h=10", false, 9},
        {"missing picture", "", "/missing.png", true, 9},
        {"not a picture", "", "/text/notpng", true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        popped.clear();
        UDSetInteger("bignews", 0, true);
        connected = c.connection;
        if (c.text == "-")
            SetNewsData(nullptr, 0);
        else if (!c.text.empty())
            SetNewsData(c.text.c_str(), static_cast<int>(c.text.size()));
        else
            ProvideNews(9, c.picturePath);

        BigNewsBoard* b = Push(new BigNewsBoard());
        WaitForPicture(b);
        Frames(1);
        EXPECT_FALSE(scene.BoardExists(b));
        EXPECT_EQ(popped, std::vector<int>{kNewsClosedMessage});
        EXPECT_EQ(UDGetInteger("bignews"), c.storedNumber);
    }
}

// While the picture is on its way, the back key (or a tap, which would be
// meant for the screen beneath: nothing is shown yet) closes the screen at
// once and the download is cancelled; once shown, the back key slides the
// picture out like the close button.
TEST_F(BigNewsBoardTest, TheBackKeyLeavesAtAnyTimeCancellingTheDownload)
{
    for (const bool back : {true, false}) {
        SCOPED_TRACE(back ? "back key" : "tap");
        popped.clear();
        ProvideNews(6, "/slow?ms=600");
        BigNewsBoard* b = Push(new BigNewsBoard());
        for (int i = 0; i < 100 && sServer->Requests().empty(); i++) {
            Frames(1);
            usleep(2000);
        }
        ASSERT_FALSE(sServer->Requests().empty()) << "the picture is on its way";
        if (back)
            b->BackButtonPressed();
        else
            Tap(b, 100, 600);
        Frames(1);
        EXPECT_FALSE(scene.BoardExists(b));
        EXPECT_EQ(popped, std::vector<int>{kNewsClosedMessage});
        // The cancelled answer comes, and is not delivered.
        for (int i = 0; i < 5000 && GetDownloadCount() > 0; i++) {
            Frames(1);
            usleep(1000);
        }
        sServer->ClearRequests();
    }

    popped.clear();
    ProvideNews(7, "/png?w=300&h=200");
    BigNewsBoard* shown = Push(new BigNewsBoard());
    WaitForPicture(shown);
    ASSERT_NE(shown->mNewsButton, nullptr);
    Frames(70);
    shown->BackButtonPressed();
    EXPECT_EQ(shown->mSlideState, 2);
    Frames(40);
    EXPECT_FALSE(scene.BoardExists(shown));
    EXPECT_EQ(popped, std::vector<int>{kNewsClosedMessage});
    usleep(100000);
    EXPECT_TRUE(opener.CommandLines().empty());
}

// The cache keeps a news picture only while it is shown: an answer that is
// no picture, and pictures of earlier news, do not stay.
TEST_F(BigNewsBoardTest, TheCacheKeepsOnlyThePictureShown)
{
    const std::string cacheFolder = Board::GetCacheFolder();
    auto pictures = [&cacheFolder] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(cacheFolder))
            names.push_back(entry.path().filename().string());
        return names;
    };
    std::ofstream(cacheFolder + "newsb12.png") << "an earlier picture";

    ProvideNews(8, "/text/notpng");
    BigNewsBoard* refused = Push(new BigNewsBoard());
    WaitForPicture(refused);
    Frames(1);
    EXPECT_FALSE(scene.BoardExists(refused));
    EXPECT_TRUE(pictures().empty()) << "neither the answer nor the earlier picture stays";

    ProvideNews(9, "/png?w=30&h=20");
    BigNewsBoard* shown = Push(new BigNewsBoard());
    WaitForPicture(shown);
    ASSERT_NE(shown->mNewsButton, nullptr);
    EXPECT_EQ(pictures().size(), 1u);
    scene.popBoard(0, true);
    scene.safeDeleteBoards();
    EXPECT_TRUE(pictures().empty());
}

TEST_F(BigNewsBoardTest, ClosedScreenGetsNoLatePicture)
{
    ProvideNews(3, "/png?w=10&h=10");
    BigNewsBoard* b = Push(new BigNewsBoard());
    scene.popBoard(0, true);
    scene.safeDeleteBoards();
    // The queued picture is dropped unsent.
    for (int i = 0; i < 50 && GetDownloadCount() > 0; i++) Frames(1);
    EXPECT_EQ(GetDownloadCount(), 0);
    EXPECT_TRUE(sServer->Requests().empty());
    (void)b;
}

}  // namespace
