/*
 * Drives the download queue from the request to the receiver against a web server on this machine.
 * Download() queues an address with a receiver, a board or a plain function, and an id;
 * UpdateDownloads(), called once a frame, sends the request at the head and later delivers its
 * answer. Tests compare two records: the server's list of requests shows what was really sent, and
 * the heard lists show what was delivered. The queue, the HTTP client's settings and the server
 * outlive a single test, so each of them has to be left as it was found. Redirect rules are also
 * tested alone, without a network.
 */
#include "services/Downloads.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "framework/Board.h"
#include "framework/BoardScene.h"
#include "platform/HttpClient.h"
#include "platform/desktop/DesktopHost.h"
#include "tests/services/LocalHttpServer.h"

namespace {

// What a receiver heard, one entry per call.
struct Heard {
    // False for a failure, and then body, length and terminated hold nothing of use.
    bool received;
    std::string body;
    int length;
    bool terminated;  // a NUL right after the data
    int queuedID;     // GetDownloadID() during the call
    std::string queuedURL;
};

// Has to run during the delivery. GetDownloadURL() is null once the queue is empty and could not
// become a string, so the service must keep the request at the head until the receiver returns.
// Reading data[length] likewise relies on one byte beyond the counted data.
Heard Received(const char* data, int length)
{
    // Built from the length, so a NUL inside the body does not cut it short.
    return {true, std::string(data, length), length, data[length] == '\0', GetDownloadID(), GetDownloadURL()};
}

// A failure is also reported while its request is at the head, so the id and address can be
// recorded.
Heard NotReceived()
{
    return {false, "", 0, false, GetDownloadID(), GetDownloadURL()};
}

// Every call made on any receiving screen, also on screens that were
// deleted since (so a call on a deleted screen would show).
std::vector<std::string> gScreenCalls;

// Notes the call in the global list first, then in its own, and runs onAnswer last, so the hook
// finds both up to date.
class ReceivingBoard : public Board {
public:
    explicit ReceivingBoard(const char* name) : mName(name) {}
    void DidReceiveDataFromURL(const char* data, int length) override
    {
        gScreenCalls.push_back(mName + " received");
        heard.push_back(Received(data, length));
        if (onAnswer) onAnswer();
    }
    void DidNotReceiveDataFromURL() override
    {
        gScreenCalls.push_back(mName + " failed");
        heard.push_back(NotReceived());
        if (onAnswer) onAnswer();
    }
    std::string mName;
    std::vector<Heard> heard;
    // Optional; calling an empty std::function would throw, hence the test before each use.
    std::function<void()> onAnswer;
};

std::vector<Heard> gFunctionHeard;
void FunctionReceiver(const char* data, int length)
{
    // A function has one entry for both outcomes, and null data is what marks a failure.
    gFunctionHeard.push_back(data ? Received(data, length) : NotReceived());
}
// No test queues a download for it; it is the receiver for which there is nothing to cancel.
void OtherFunctionReceiver(const char*, int)
{
    gFunctionHeard.push_back(NotReceived());
}

// Finds a port that refuses connections: the system picks a free one, and closing the socket
// leaves nobody listening on it.
int ClosedPort()
{
    int s = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port number asks bind for any free port.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // bind does not write the chosen port back, so it has to be asked for.
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

// A scene with two receiving screens (top and beneath), a host that says
// there is a connection, and the test web server.
class DownloadsTest : public ::testing::Test {
protected:
    // One server for the whole suite, started before the first test and stopped after the last.
    static void SetUpTestSuite() { sServer = new LocalHttpServer(); }
    static void TearDownTestSuite()
    {
        delete sServer;
        sServer = nullptr;
    }

    DownloadsTest()
    {
        gScreenCalls.clear();
        gFunctionHeard.clear();
        // The answer is read from the member at each question, so a test can cut and restore the
        // connection while it runs.
        host.addMethod("com/kelvane/KVKSink", "hasConnection", "()Z",
                       [this](const platform::HostArgs&) { return platform::HostValue::Bool(connected); });
        platform::SetHost(&host);
        Board::SetBoardScene(&scene);
        // The first board goes to the bottom level, then a new level is opened for the second;
        // popping once therefore removes "top" and leaves "lower".
        scene.setBoard(lower, false);
        scene.pushBoard();
        scene.setBoard(top, false);
    }

    // Runs before the members are destroyed, so answers still on their way find the scene, the
    // boards and the host alive.
    ~DownloadsTest() override
    {
        // Nothing may be left for the next test.
        RunUntilIdle();
        platform::SetHost(nullptr);
        Board::SetBoardScene(nullptr);
    }

    void SetUp() override
    {
        // Stands here and not in the constructor because a fatal assertion needs a function that
        // returns void.
        ASSERT_TRUE(sServer->Running());
        // The server is shared, so its list still holds the requests of the previous test.
        sServer->ClearRequests();
    }

    // Frames of the scene's download service until the queue is empty
    // (bounded, so a stuck queue fails instead of hanging).
    void RunUntilIdle()
    {
        // 4000 frames of at least 1 ms each, so a download may take about four seconds before the
        // check below fails.
        for (int frame = 0; frame < 4000 && GetDownloadCount() > 0; frame++) Frame();
        ASSERT_EQ(GetDownloadCount(), 0);
    }
    void Frame()
    {
        UpdateDownloads();
        // Gives the transfer time to move on between two frames.
        usleep(1000);
    }

    std::string Url(const std::string& path) const { return sServer->Url(path); }

    static LocalHttpServer* sServer;
    bool connected = true;
    platform::DesktopHost host{platform::DesktopHostSettings{true, ""}};
    BoardScene scene;
    ReceivingBoard* lower = new ReceivingBoard("lower");
    ReceivingBoard* top = new ReceivingBoard("top");
};

LocalHttpServer* DownloadsTest::sServer = nullptr;

TEST_F(DownloadsTest, BodyArrivesWholeWithItsLengthAndATerminator)
{
    ASSERT_TRUE(Download(Url("/nul").c_str(), top, 3));
    ASSERT_TRUE(Download(Url("/text/plain").c_str(), top, 4));
    RunUntilIdle();

    ASSERT_EQ(top->heard.size(), 2u);
    EXPECT_TRUE(top->heard[0].received);
    EXPECT_EQ(top->heard[0].length, 5);
    // The length is given because the literal would otherwise end at its NUL, after two of the
    // five bytes.
    EXPECT_EQ(top->heard[0].body, std::string("ab\0cd", 5));
    EXPECT_TRUE(top->heard[0].terminated);
    // The id seen during the delivery is that of the answered request, although another was
    // already waiting.
    EXPECT_EQ(top->heard[0].queuedID, 3);
    EXPECT_EQ(top->heard[1].body, "body of plain");
    EXPECT_TRUE(top->heard[1].terminated);
    EXPECT_EQ(top->heard[1].queuedID, 4);
}

TEST_F(DownloadsTest, RedirectDeliversTheFinalBodyOnceWithTheQueuedRequest)
{
    struct Case {
        const char* path;
        const char* finalPath;
    };
    const Case cases[] = {
        {"/redirect?to=text/final", "/text/final"},
        {"/relative?to=/text/rooted", "/text/rooted"},
        {"/lowercase?to=text/lower", "/text/lower"},
        {"/chain/10", "/chain/0"},  // ten redirects are still followed
    };
    // The server's list and the board's are emptied for each case, so front() and back() belong to
    // this download alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        top->heard.clear();
        sServer->ClearRequests();
        ASSERT_TRUE(Download(Url(c.path).c_str(), top, 42));
        RunUntilIdle();

        ASSERT_EQ(top->heard.size(), 1u);
        EXPECT_TRUE(top->heard[0].received);
        EXPECT_EQ(top->heard[0].queuedID, 42);
        // The receiver sees the address it asked for, not the one the redirects ended at.
        EXPECT_EQ(top->heard[0].queuedURL, Url(c.path));
        const std::vector<std::string> requests = sServer->Requests();
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.front(), c.path);
        EXPECT_EQ(requests.back(), c.finalPath);
    }
}

TEST_F(DownloadsTest, RedirectLoopFailsAfterTenRedirects)
{
    ASSERT_TRUE(Download(Url("/loop/0").c_str(), top, 1));
    // Needs eleven redirects, one more than the /chain/10 that succeeds in the test above.
    ASSERT_TRUE(Download(Url("/chain/11").c_str(), top, 2));
    RunUntilIdle();

    ASSERT_EQ(top->heard.size(), 2u);
    EXPECT_FALSE(top->heard[0].received);
    EXPECT_EQ(top->heard[0].queuedID, 1);
    EXPECT_FALSE(top->heard[1].received);
    EXPECT_EQ(top->heard[1].queuedID, 2);
    // The first request and ten redirects for each, nothing more.
    const std::vector<std::string> requests = sServer->Requests();
    // Two downloads of 1 + 10 requests each.
    ASSERT_EQ(requests.size(), 22u);
    // Entries 0 to 10 belong to the loop, so entry 11 opens the second download: the first failure
    // did not hold up the queue.
    EXPECT_EQ(requests[10], "/loop/10");
    EXPECT_EQ(requests[11], "/chain/11");
}

TEST_F(DownloadsTest, FailuresReachTheReceiver)
{
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/text/x";
    // The last address is a redirect that is followed and then fails at its target.
    const std::string urls[] = {Url("/missing"), refused, Url("/noloc"), Url("/longloc"), Url("/redirect?to=missing")};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        top->heard.clear();
        // Queuing succeeds even for an address that cannot work; the failure comes later, through
        // the receiver.
        ASSERT_TRUE(Download(url.c_str(), top, 9));
        RunUntilIdle();
        ASSERT_EQ(top->heard.size(), 1u);
        EXPECT_FALSE(top->heard[0].received);
        EXPECT_EQ(top->heard[0].queuedID, 9);
    }
    // A cut address is never requested.
    for (const std::string& path : sServer->Requests()) EXPECT_EQ(path.find("yyyy"), std::string::npos) << path;
}

// A redirect that names no address is a failure at once, not a request of
// the same address again.
TEST_F(DownloadsTest, AnEmptyRedirectTargetIsAFailure)
{
    ASSERT_TRUE(Download(Url("/emptyloc").c_str(), top, 3));
    RunUntilIdle();
    ASSERT_EQ(top->heard.size(), 1u);
    EXPECT_FALSE(top->heard[0].received);
    // One entry only: the address is not tried again.
    EXPECT_EQ(sServer->Requests(), std::vector<std::string>{"/emptyloc"});
}

// One time limit covers the whole download: a chain of redirects, each
// well inside the limit, fails once the chain as a whole is beyond it.
TEST_F(DownloadsTest, OneTimeLimitCoversTheRedirectsOfADownload)
{
    platform::HttpClient& client = platform::HttpClient::getInstance();
    // The client is shared by the whole program, so its settings are kept and put back.
    const platform::HttpSettings before = client.settings();
    platform::HttpSettings limited = before;
    // Each hop of 0.7 s is inside the limit, but five take 3.5 s.
    limited.totalTimeoutSeconds = 2;
    client.setSettings(limited);
    ASSERT_TRUE(Download(Url("/slowchain?ms=700&n=5").c_str(), top, 4));
    RunUntilIdle();
    client.setSettings(before);
    ASSERT_EQ(top->heard.size(), 1u);
    EXPECT_FALSE(top->heard[0].received) << "five hops of 0.7 s do not fit in 2 s";
    // Hops begin at about 0, 0.7 and 1.4 s, so three requests fit before the limit and a fourth is
    // tolerated.
    EXPECT_LE(sServer->Requests().size(), 4u);
}

// Failures that bring no status (a refused connection, a time limit, an
// answer too large) are logged with what went wrong.
TEST_F(DownloadsTest, FailuresWithoutAStatusAreLogged)
{
    platform::HttpClient& client = platform::HttpClient::getInstance();
    const platform::HttpSettings before = client.settings();
    platform::HttpSettings limited = before;
    // Each limit is made for one address: the slow one needs 2.5 s and the large one sends 1000
    // bytes. The refused connection needs neither.
    limited.totalTimeoutSeconds = 1;
    limited.maxBodyBytes = 100;
    client.setSettings(limited);
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/text/x";
    for (const std::string& url : {refused, Url("/slow?ms=2500"), Url("/bytes?n=1000")}) {
        SCOPED_TRACE(url);
        // Capturing starts before the request is queued and ends with the queue empty, so each
        // address is checked against its own log only.
        testing::internal::CaptureStderr();
        ASSERT_TRUE(Download(url.c_str(), top, 5));
        RunUntilIdle();
        const std::string log = testing::internal::GetCapturedStderr();
        // The colon has to follow the path directly, so the address is logged without its query:
        // "/slow?ms=2500" appears as "/slow: ". Without a '?' find() returns npos and substr keeps
        // the whole address.
        EXPECT_NE(log.find("CONSENT no answer from " + url.substr(0, url.find('?')) + ": "), std::string::npos) << log;
    }
    client.setSettings(before);
}

// A download that began over https goes on over https only: a redirect to
// plain http is refused and never requested; one to https is followed.
TEST_F(DownloadsTest, ARedirectFromHttpsToPlainHttpIsRefused)
{
    // A second server, over https; the suite's own speaks plain http and serves as the forbidden
    // target.
    LocalHttpServer secure(true);
    ASSERT_TRUE(secure.Running());
    platform::HttpClient& client = platform::HttpClient::getInstance();
    const platform::HttpSettings before = client.settings();
    platform::HttpSettings trusting = before;
    // Without this the client would reject the server's own certificate, and the first download
    // would fail for the wrong reason.
    trusting.caFile = secure.CertificatePath();
    client.setSettings(trusting);

    // Points from the https server to the plain one.
    ASSERT_TRUE(Download(secure.Url("/away?to=" + Url("/text/plain")).c_str(), top, 1));
    // Stays on the https server and succeeds, which shows that it is the change of scheme that is
    // refused, not redirects as such.
    ASSERT_TRUE(Download(secure.Url("/redirect?to=text/secure").c_str(), top, 2));
    RunUntilIdle();
    client.setSettings(before);

    ASSERT_EQ(top->heard.size(), 2u);
    EXPECT_FALSE(top->heard[0].received);
    EXPECT_TRUE(top->heard[1].received);
    EXPECT_EQ(top->heard[1].body, "body of secure");
    EXPECT_TRUE(sServer->Requests().empty()) << "nothing is asked of the plain server";
}

TEST(Downloads, RedirectTargetsThatMayBeFollowed)
{
    // A target starting with a slash takes scheme and host from the address it came from. Schemes
    // are compared without regard to case on both sides, and blanks around the target are dropped.
    // Going from http to https is allowed but not the reverse; an empty, blank or absent target
    // and a scheme such as ftp are refused.
    const struct {
        const char* from;
        const char* headers;
        const char* target;  // null: not followed
    } cases[] = {
        {"https://a.example.org/x/p.png", "HTTP/1.1 302 Found\r\nLocation: /y/q.png\r\n\r\n",
         "https://a.example.org/y/q.png"},
        {"https://a.example.org/p.png", "HTTP/1.1 302 Found\r\nlocation:  https://b.example.org/q \r\n\r\n",
         "https://b.example.org/q"},
        {"https://a.example.org/p.png", "HTTP/1.1 302 Found\r\nLocation: HTTPS://b.example.org/q\r\n\r\n",
         "https://b.example.org/q"},
        {"http://a.example.org/p.png", "HTTP/1.1 302 Found\r\nLocation: https://b.example.org/q\r\n\r\n",
         "https://b.example.org/q"},
        {"http://a.example.org/p.png", "HTTP/1.1 302 Found\r\nLocation: http://b.example.org/q\r\n\r\n",
         "http://b.example.org/q"},
        {"https://a.example.org/p.png", "HTTP/1.1 302 Found\r\nLocation: http://b.example.org/q\r\n\r\n", nullptr},
        {"https://a.example.org/p.png", "HTTP/1.1 302 Found\r\nLocation: HTTP://b.example.org/q\r\n\r\n", nullptr},
        {"HTTPS://a.example.org/p.png", "HTTP/1.1 302 Found\r\nLocation: http://b.example.org/q\r\n\r\n", nullptr},
        {"https://a.example.org/p.png", "HTTP/1.1 302 Found\r\nLocation:\r\n\r\n", nullptr},
        {"https://a.example.org/p.png", "HTTP/1.1 302 Found\r\nLocation:    \r\n\r\n", nullptr},
        {"https://a.example.org/p.png", "HTTP/1.1 302 Found\r\nLocation: ftp://b.example.org/q\r\n\r\n", nullptr},
        {"https://a.example.org/p.png", "HTTP/1.1 302 Found\r\nServer: x\r\n\r\n", nullptr},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a reason left by an earlier one cannot pass for this one's.
        std::string target, why;
        const bool followed = RedirectTarget(c.from, c.headers, &target, &why);
        EXPECT_EQ(followed, c.target != nullptr) << c.from << " " << c.headers << why;
        if (c.target) {
            EXPECT_EQ(target, c.target) << c.headers;
        } else {
            // A refusal has to say why.
            EXPECT_FALSE(why.empty()) << c.headers;
        }
    }
}

TEST_F(DownloadsTest, FunctionReceiverGetsDataOrNull)
{
    ASSERT_TRUE(Download(Url("/text/f").c_str(), &FunctionReceiver, 5));
    // The failure arrives as null data, which FunctionReceiver records as not received.
    ASSERT_TRUE(Download(Url("/missing").c_str(), &FunctionReceiver, 6));
    RunUntilIdle();

    ASSERT_EQ(gFunctionHeard.size(), 2u);
    EXPECT_TRUE(gFunctionHeard[0].received);
    EXPECT_EQ(gFunctionHeard[0].body, "body of f");
    EXPECT_TRUE(gFunctionHeard[0].terminated);
    EXPECT_EQ(gFunctionHeard[0].queuedID, 5);
    EXPECT_FALSE(gFunctionHeard[1].received);
    EXPECT_EQ(gFunctionHeard[1].queuedID, 6);
}

TEST_F(DownloadsTest, TwoDownloadsOfOneFrameAreServedOneAfterTheOther)
{
    std::vector<std::string> requestsWhenFirstAnswered;
    // Takes a copy of the server's list at the moment the first answer is delivered. Had both
    // downloads run side by side, "/text/second" would already be in it, as the first takes 150
    // ms.
    lower->onAnswer = [&]() { requestsWhenFirstAnswered = sServer->Requests(); };
    ASSERT_TRUE(Download(Url("/slow?ms=150").c_str(), lower, 1));
    ASSERT_TRUE(Download(Url("/text/second").c_str(), top, 2));
    // The id reported is that of the request at the head, not of the one queued last.
    EXPECT_EQ(GetDownloadID(), 1);
    RunUntilIdle();

    EXPECT_EQ(requestsWhenFirstAnswered, std::vector<std::string>{"/slow?ms=150"});
    EXPECT_EQ(gScreenCalls, (std::vector<std::string>{"lower received", "top received"}));
    EXPECT_EQ(sServer->Requests(), (std::vector<std::string>{"/slow?ms=150", "/text/second"}));
}

TEST_F(DownloadsTest, AnswerForAScreenPoppedMeanwhileIsDropped)
{
    ASSERT_TRUE(Download(Url("/slow?ms=150").c_str(), top, 1));
    // One frame is enough to send the request, and the 150 ms answer cannot be back yet.
    Frame();
    ASSERT_EQ(GetDownloadCount(), 1);  // in flight
    // The screen is deleted without a call to CancelDownload, so the service itself has to notice
    // that its receiver has gone.
    scene.popBoard(0, true);
    scene.safeDeleteBoards();
    // The board is deleted; the pointer must not be used again.
    top = nullptr;

    ASSERT_TRUE(Download(Url("/text/after").c_str(), lower, 2));
    RunUntilIdle();
    // Only the screen that still exists heard anything; the queue went on.
    EXPECT_EQ(gScreenCalls, std::vector<std::string>{"lower received"});
    ASSERT_EQ(lower->heard.size(), 1u);
    EXPECT_EQ(lower->heard[0].body, "body of after");
}

TEST_F(DownloadsTest, CancelledRequestsAreNeverSentOrNeverDelivered)
{
    // In flight: completes, but its answer is not delivered.
    ASSERT_TRUE(Download(Url("/slow?ms=100").c_str(), top, 1));
    // Sends the first request, so the ones queued below are still waiting when they are cancelled.
    Frame();
    // Waiting: dropped unsent.
    ASSERT_TRUE(Download(Url("/text/waiting").c_str(), top, 2));
    ASSERT_TRUE(Download(Url("/text/kept").c_str(), lower, 3));
    ASSERT_TRUE(Download(Url("/text/fn-cancelled").c_str(), &FunctionReceiver, 4));
    ASSERT_TRUE(Download(Url("/text/fn-kept").c_str(), &FunctionReceiver, 5));

    // Without an id every request of this receiver is cancelled: here 1, in flight, and 2,
    // waiting.
    EXPECT_TRUE(CancelDownload(top));
    // With an id only that request goes, and number 5 for the same function stays.
    EXPECT_TRUE(CancelDownload(&FunctionReceiver, 4));
    // False means that nothing matched: first a receiver with no request, then a known receiver
    // with an id it did not use.
    EXPECT_FALSE(CancelDownload(&OtherFunctionReceiver));
    EXPECT_FALSE(CancelDownload(lower, 99));
    RunUntilIdle();

    EXPECT_TRUE(top->heard.empty());
    ASSERT_EQ(lower->heard.size(), 1u);
    EXPECT_EQ(lower->heard[0].body, "body of kept");
    ASSERT_EQ(gFunctionHeard.size(), 1u);
    EXPECT_EQ(gFunctionHeard[0].body, "body of fn-kept");
    // The slow request is listed because it had already left; "/text/waiting" and
    // "/text/fn-cancelled" are not.
    EXPECT_EQ(sServer->Requests(), (std::vector<std::string>{"/slow?ms=100", "/text/kept", "/text/fn-kept"}));
}

TEST_F(DownloadsTest, NothingIsQueuedWithoutConnectionOrForAnOverlongAddress)
{
    // The host's answer is asked for when a download is queued, so both kinds of receiver are
    // turned away at once.
    connected = false;
    EXPECT_FALSE(Download(Url("/text/x").c_str(), top, 1));
    EXPECT_FALSE(Download(Url("/text/x").c_str(), &FunctionReceiver, 1));
    EXPECT_EQ(GetDownloadCount(), 0);

    connected = true;
    // Padded to exactly 1023 characters, the longest address accepted; one more is refused, and so
    // is a query of 1024.
    const std::string longest = Url("/text/") + std::string(1023 - Url("/text/").size(), 'a');
    EXPECT_FALSE(Download((longest + "a").c_str(), top, 1));
    EXPECT_FALSE(SendHTTP_(Url("/text/q").c_str(), std::string(1024, 'q').c_str()));
    EXPECT_EQ(GetDownloadCount(), 0);
    EXPECT_TRUE(Download(longest.c_str(), top, 1));
    EXPECT_EQ(GetDownloadCount(), 1);
    // The longest address is queued whole, not shortened.
    EXPECT_STREQ(GetDownloadURL(), longest.c_str());
}

TEST_F(DownloadsTest, SendHttpQueuesBaseAndQueryAndIgnoresTheAnswer)
{
    // Base and query are joined with a '?', as the server's list shows.
    ASSERT_TRUE(SendHTTP_(Url("/text/ping").c_str(), "a=1&b=2"));
    // Fails at the server, yet no screen hears of it, as this request has no receiver.
    ASSERT_TRUE(SendBetaDataHTTP_(Url("/missing").c_str()));
    RunUntilIdle();
    EXPECT_EQ(sServer->Requests(), (std::vector<std::string>{"/text/ping?a=1&b=2", "/missing"}));
    EXPECT_TRUE(gScreenCalls.empty());
}

TEST(Downloads, EmptyQueueHasNoRequestInProgress)
{
    EXPECT_EQ(GetDownloadURL(), nullptr);
    EXPECT_EQ(GetDownloadID(), 0);
    // The cast picks the overload for boards, since a bare nullptr would fit the one for functions
    // too.
    EXPECT_FALSE(CancelDownload(static_cast<Board*>(nullptr)));
}

}  // namespace
