// Any bytes as the web server's whole answer (status line, headers and body)
// to a download: the queue delivers a body once, NUL-terminated, or tells of
// the failure; follows redirects only so far; and is empty again at the end.
// The answers come from a small server of this harness on 127.0.0.1, set as
// the proxy of every request, so a redirect to any address reaches it too
// and nothing goes out to the network. The same bytes' headers are held to
// the redirect rules from an https and a plain http address.
#include "fuzz/FuzzSupport.h"
#include "platform/HttpClient.h"
#include "platform/desktop/DesktopHost.h"
#include "services/Downloads.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Answers every connection with the current bytes, then closes it.
class CannedServer {
public:
    CannedServer()
    {
        mListener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (mListener < 0 || bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(mListener, 16) != 0 || getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        mPort = ntohs(address.sin_port);
        std::thread([this] { Serve(); }).detach();
    }

    int Port() const { return mPort; }

    void SetAnswer(const uint8_t* data, size_t size)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mAnswer.assign(reinterpret_cast<const char*>(data), size);
    }

private:
    void Serve()
    {
        for (;;) {
            int client = accept(mListener, nullptr, nullptr);
            if (client < 0) continue;
            ReadRequest(client);
            std::string answer;
            {
                std::lock_guard<std::mutex> lock(mMutex);
                answer = mAnswer;
            }
            for (size_t sent = 0; sent < answer.size();) {
                ssize_t n = send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            shutdown(client, SHUT_RDWR);
            close(client);
        }
    }

    // Up to the blank line that ends the request's headers.
    static void ReadRequest(int client)
    {
        std::string request;
        char chunk[2048];
        pollfd wait{client, POLLIN, 0};
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 && poll(&wait, 1, 1000) > 0) {
            ssize_t n = recv(client, chunk, sizeof chunk, 0);
            if (n <= 0) break;
            request.append(chunk, static_cast<size_t>(n));
        }
    }

    int mListener = -1;
    int mPort = 0;
    std::mutex mMutex;
    std::string mAnswer;
};

int sAnswers = 0;

void Receive(const char* data, int length)
{
    ++sAnswers;
    if (data)
        fuzz::Check(length >= 0 && data[length] == '\0', "a body is NUL-terminated after its length");
    else
        fuzz::Check(length == 0, "a failure comes without data");
}

struct Setting {
    CannedServer* server;
    platform::DesktopHost* host;
};

Setting& Set()
{
    static Setting setting = [] {
        Setting s{new CannedServer, new platform::DesktopHost(platform::DesktopHostSettings{true, ""})};
        s.host->addMethod("com/kelvane/KVKSink", "hasConnection", "()Z",
                          [](const platform::HostArgs&) { return platform::HostValue::Bool(true); });
        platform::SetHost(s.host);
        const std::string proxy = "http://127.0.0.1:" + std::to_string(s.server->Port());
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            setenv(name, proxy.c_str(), 1);
        unsetenv("no_proxy");
        unsetenv("NO_PROXY");
        platform::HttpSettings http;
        http.connectTimeoutSeconds = 2;
        http.totalTimeoutSeconds = 3;
        platform::HttpClient::getInstance().setSettings(http);
        return s;
    }();
    return setting;
}

}  // namespace

namespace {

bool Begins(const std::string& text, const char* prefix)
{
    return strncasecmp(text.c_str(), prefix, std::strlen(prefix)) == 0;
}

// The rules a redirect is followed by, on the answer's headers: only to an
// address that can be requested, and from https never down to plain http.
void CheckRedirectRules(const uint8_t* data, size_t size)
{
    const std::string answer(reinterpret_cast<const char*>(data), size);
    const std::string headers = answer.substr(0, answer.find("\r\n\r\n"));
    for (const char* from : {"https://news.example.org/picture.png", "http://news.example.org/picture.png"}) {
        std::string target, why;
        if (!RedirectTarget(from, headers, &target, &why)) {
            fuzz::Check(!why.empty(), "a redirect that is not followed says why");
            continue;
        }
        fuzz::Check(Begins(target, "http://") || Begins(target, "https://"), "a redirect goes to a web address");
        if (Begins(from, "https://")) fuzz::Check(Begins(target, "https://"), "no step down from https to plain http");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckRedirectRules(data, size);
    Setting& setting = Set();
    setting.server->SetAnswer(data, size);

    sAnswers = 0;
    fuzz::Check(Download("http://news.example.org/picture.png", &Receive, 7), "the download is queued");
    for (int frame = 0; frame < 20000 && GetDownloadCount() > 0; ++frame) {
        UpdateDownloads();
        platform::HttpClient::getInstance().poll(1);
    }
    fuzz::Check(GetDownloadCount() == 0, "every download ends");
    fuzz::Check(sAnswers == 1, "the receiver hears once");
    return 0;
}
