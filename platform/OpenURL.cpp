/*
 * Decides which addresses may be opened, shortens them for logs, and carries reports of failed
 * openings to a handler. Reports from any thread queue up under one mutex. Delivery takes the
 * whole queue and a copy of the handler under that lock, then calls the handler after releasing
 * it.
 */
#include "platform/OpenURL.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <vector>

namespace platform {

namespace {

struct Failures {
    std::mutex lock;
    std::vector<std::string> urls;
    OpenURLFailedHandler handler;
};

Failures& TheFailures()
{
    static Failures failures;
    return failures;
}

// The prefix must be lower case, since only text is folded. A shorter text fails at its
// terminator, before anything past it is read.
bool StartsWithIgnoringCase(const char* text, const char* prefix)
{
    for (; *prefix; ++text, ++prefix)
        if (std::tolower(static_cast<unsigned char>(*text)) != *prefix) return false;
    return true;
}

}  // namespace

bool IsOpenableURL(const char* url)
{
    if (!url) return false;
    static const char* const kSchemes[] = {"http://", "https://", "market://"};
    bool known = false;
    for (const char* scheme : kSchemes)
        if (StartsWithIgnoringCase(url, scheme) && url[std::strlen(scheme)] != '\0') known = true;
    if (!known) return false;
    for (const char* c = url; *c; ++c)
        if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7f) return false;
    return true;
}

std::string AddressForLog(const char* url)
{
    if (!url) return "(no address)";
    const std::string text = url;
    const size_t scheme = text.find("://");
    const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    // The address ends where its query or fragment begins.
    const size_t end = std::min(text.find_first_of("?#", hostStart), text.size());
    const size_t pathStart = std::min(text.find('/', hostStart), end);
    std::string host = text.substr(hostStart, pathStart - hostStart);
    const size_t user = host.rfind('@');
    if (user != std::string::npos) host = host.substr(user + 1);
    return text.substr(0, hostStart) + host + text.substr(pathStart, end - pathStart);
}

void SetOpenURLFailedHandler(OpenURLFailedHandler handler)
{
    Failures& f = TheFailures();
    std::lock_guard<std::mutex> guard(f.lock);
    f.handler = std::move(handler);
}

void ReportOpenURLFailed(const std::string& url)
{
    Failures& f = TheFailures();
    std::lock_guard<std::mutex> guard(f.lock);
    f.urls.push_back(url);
}

void DeliverOpenURLFailures()
{
    Failures& f = TheFailures();
    std::vector<std::string> urls;
    OpenURLFailedHandler handler;
    {
        std::lock_guard<std::mutex> guard(f.lock);
        urls.swap(f.urls);
        handler = f.handler;
    }
    if (!handler) return;
    // The lock is free here, so a handler may report another failure or replace itself without
    // deadlock.
    for (const std::string& url : urls) handler(url);
}

}  // namespace platform
