/*
 * Runs HttpClient against a local server and checks what reaches the handler: status, headers,
 * body, tag and error. A request is only queued by get; poll moves it on and calls the handler, so
 * tests keep polling until pending falls to 0. Failures arrive through the same handler with
 * status 0 and a reason, whereas an HTTP error such as 404 keeps its status and body. Certificate
 * checks use a TLS server of their own, and the last test covers resolving addresses without a
 * network.
 */
#include "platform/HttpClient.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/services/LocalHttpServer.h"

namespace {

using platform::HttpClient;
using platform::HttpResponse;

// A port on 127.0.0.1 that nothing listens on: bound once, then closed.
int ClosedPort()
{
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname then reads back. As listen is
    // never called, a connection to it is refused.
    a.sin_port = 0;
    socklen_t len = sizeof a;
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

class HttpClientTest : public ::testing::Test {
protected:
    // One server serves the whole suite, so its request list carries over between tests. The
    // client is a member and therefore new for each test, which keeps changed settings from
    // leaking.
    static void SetUpTestSuite() { sServer = new LocalHttpServer(); }
    static void TearDownTestSuite()
    {
        delete sServer;
        sServer = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(sServer->Running()); }

    // Polls until nothing is pending; bounded so a broken client fails the
    // test instead of hanging it.
    void Drain()
    {
        for (int i = 0; i < 2000 && mClient.pending() > 0; i++) mClient.poll(5);
        ASSERT_EQ(mClient.pending(), 0);
    }

    // Turns the callback into a plain return value. The lambda writes to locals by reference,
    // which works because Drain finishes the request before the function returns. The handler has
    // to run exactly once.
    HttpResponse Fetch(const std::string& url)
    {
        HttpResponse got;
        int calls = 0;
        mClient.get(url, "probe", [&](const HttpResponse& r) {
            got = r;
            calls++;
        });
        Drain();
        EXPECT_EQ(calls, 1);
        return got;
    }

    static LocalHttpServer* sServer;
    HttpClient mClient;
};

LocalHttpServer* HttpClientTest::sServer = nullptr;

TEST_F(HttpClientTest, DeliversStatusHeadersAndBodyWithItsTag)
{
    HttpResponse r = Fetch(sServer->Url("/text/alpha"));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.tag, "probe");
    EXPECT_EQ(std::string(r.body.begin(), r.body.end()), "body of alpha");
    // "body of alpha" is 13 bytes long.
    EXPECT_NE(r.headers.find("Content-Length: 13"), std::string::npos);
    // The header text begins with the status line; rfind with position 0 matches only at the very
    // start.
    EXPECT_EQ(r.headers.rfind("HTTP/1.1 200", 0), 0u);
    EXPECT_TRUE(r.error.empty());
}

TEST_F(HttpClientTest, BinaryBodyKeepsItsBytes)
{
    HttpResponse r = Fetch(sServer->Url("/nul"));
    ASSERT_EQ(r.body.size(), 5u);
    // The explicit length of 5 is needed, since a plain literal would end at the null byte after
    // "ab".
    EXPECT_EQ(std::string(r.body.begin(), r.body.end()), std::string("ab\0cd", 5));
}

TEST_F(HttpClientTest, RedirectIsDeliveredNotFollowed)
{
    // Drops requests recorded by earlier tests, so the single entry expected below proves that the
    // redirect's target was not fetched.
    sServer->ClearRequests();
    HttpResponse r = Fetch(sServer->Url("/redirect?to=text/beta"));
    EXPECT_EQ(r.status, 302);
    EXPECT_NE(r.headers.find("Location: " + sServer->Url("/text/beta")), std::string::npos);
    EXPECT_EQ(sServer->Requests(), std::vector<std::string>{"/redirect?to=text/beta"});
}

TEST_F(HttpClientTest, ErrorStatusComesWithItsBody)
{
    HttpResponse r = Fetch(sServer->Url("/nothing-here"));
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(std::string(r.body.begin(), r.body.end()), "not here");
}

TEST_F(HttpClientTest, NoAnswerIsStatusZeroWithAReason)
{
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/text/x";
    // Three ways to get no answer: a refused connection, a scheme other than HTTP and an empty
    // address. All three still have to reach the handler.
    for (const std::string& url : {refused, std::string("file:///etc/hostname"), std::string("")}) {
        SCOPED_TRACE(url);
        HttpResponse r = Fetch(url);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.body.empty());
        EXPECT_FALSE(r.error.empty());
    }
}

TEST_F(HttpClientTest, BodyBeyondTheLimitIsAFailure)
{
    platform::HttpSettings s;
    s.maxBodyBytes = 1000;
    mClient.setSettings(s);

    // The limit is inclusive: 1000 bytes pass and 1001 fail. The failed response drops its body,
    // and its error text names the limit.
    HttpResponse fits = Fetch(sServer->Url("/bytes?n=1000"));
    EXPECT_EQ(fits.status, 200);
    EXPECT_EQ(fits.body.size(), 1000u);

    HttpResponse over = Fetch(sServer->Url("/bytes?n=1001"));
    EXPECT_EQ(over.status, 0);
    EXPECT_TRUE(over.body.empty());
    EXPECT_NE(over.error.find("1000"), std::string::npos);
}

TEST_F(HttpClientTest, HandlerMayStartTheNextRequest)
{
    std::vector<std::string> bodies;
    std::function<void(const HttpResponse&)> second = [&](const HttpResponse& r) {
        bodies.emplace_back(r.body.begin(), r.body.end());
    };
    // The first handler calls get while poll is still running. The new request has to count as
    // pending, or Drain would stop before the second body arrives.
    mClient.get(sServer->Url("/text/one"), "first", [&](const HttpResponse& r) {
        bodies.emplace_back(r.body.begin(), r.body.end());
        mClient.get(sServer->Url("/text/two"), "second", second);
    });
    Drain();
    EXPECT_EQ(bodies, (std::vector<std::string>{"body of one", "body of two"}));
}

TEST_F(HttpClientTest, CancelledRequestsAreNeverAnswered)
{
    int calls = 0;
    mClient.get(sServer->Url("/slow?ms=200"), "t", [&](const HttpResponse&) { calls++; });
    // One poll gets the request going, so the cancel hits one already under way and not merely one
    // in the queue.
    mClient.poll(0);
    mClient.cancelAll();
    EXPECT_EQ(mClient.pending(), 0);
    // Polling goes on after the cancel to give a late answer the chance to show up; calls has to
    // stay 0.
    for (int i = 0; i < 20; i++) mClient.poll(10);
    EXPECT_EQ(calls, 0);
}

TEST(HttpClientTls, CertificatesAreVerified)
{
    LocalHttpServer server(true);
    ASSERT_TRUE(server.Running());
    HttpClient client;
    auto fetch = [&](const std::string& url) {
        HttpResponse got;
        client.get(url, "tls", [&](const HttpResponse& r) { got = r; });
        for (int i = 0; i < 2000 && client.pending() > 0; i++) client.poll(5);
        return got;
    };

    // A certificate nobody vouches for is refused, and nothing is asked.
    HttpResponse untrusted = fetch(server.Url("/text/secret"));
    EXPECT_EQ(untrusted.status, 0);
    EXPECT_FALSE(untrusted.error.empty());
    // The connection is given up during the handshake, before the request is sent, so the server
    // has recorded nothing.
    EXPECT_TRUE(server.Requests().empty());

    // Naming the server's own certificate as the authority makes the same address succeed, which
    // shows that the earlier refusal came from the certificate. The new settings apply to the
    // client already in use.
    platform::HttpSettings s;
    s.caFile = server.CertificatePath();
    client.setSettings(s);
    HttpResponse trusted = fetch(server.Url("/text/secret"));
    EXPECT_EQ(trusted.status, 200);
    EXPECT_EQ(std::string(trusted.body.begin(), trusted.body.end()), "body of secret");
}

TEST(ResolveHttpAddress, AbsoluteAndRelativeTargets)
{
    struct Case {
        const char* base;
        const char* reference;
        const char* expected;  // null: not usable
    };
    // Relative targets replace the last path segment: from /dir/sub/page, "../up.png" drops
    // "page", climbs out of "sub" and gives /dir/up.png. Extra ".." steps stop at the root, and
    // "?q=2" keeps the path but swaps the query. The scheme comes out in lower case while the host
    // keeps its spelling. Other schemes, a missing host, spaces and line breaks are refused, as is
    // a base that is not HTTP.
    const Case cases[] = {
        {"http://a.test/dir/page?q=1", "https://b.test/x.png", "https://b.test/x.png"},
        {"http://a.test/dir/page?q=1", "/root.png", "http://a.test/root.png"},
        {"http://a.test/dir/page?q=1", "sibling.png", "http://a.test/dir/sibling.png"},
        {"http://a.test/dir/page", "ftp://c.test/file", nullptr},
        {"http://a.test/dir/page", "file:///etc/passwd", nullptr},
        {"https://a.test/dir/page", "//c.test/p", "https://c.test/p"},
        {"http://a.test/dir/page?q=1", "?q=2", "http://a.test/dir/page?q=2"},
        {"http://a.test/dir/sub/page", "../up.png", "http://a.test/dir/up.png"},
        {"http://a.test/dir/page", "./x/../y/./z", "http://a.test/dir/y/z"},
        {"http://a.test/dir/page", "/../../top", "http://a.test/top"},
        {"http://a.test", "x", "http://a.test/x"},
        {"http://a.test:8080/p", "q", "http://a.test:8080/q"},
        {"http://a.test/p", "HTTPS://B.test/x", "https://B.test/x"},
        {"http://a.test/p", "javascript:alert(1)", nullptr},
        {"http://a.test/p", "http://", nullptr},
        {"http://a.test/p", "/with space", nullptr},
        {"http://a.test/p", "/line\nbreak", nullptr},
        {"ftp://a.test/p", "x", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        std::string out;
        const bool ok = platform::ResolveHttpAddress(c.base, c.reference, &out);
        EXPECT_EQ(ok, c.expected != nullptr);
        // For a refused target only the false result counts; what is left in out is not checked.
        if (c.expected) {
            EXPECT_EQ(out, c.expected);
        }
    }
}

}  // namespace
