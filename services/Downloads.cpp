#include "services/Downloads.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/Board.h"
#include "framework/LinkedList.h"
#include "platform/OpenURL.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "services/DeviceBridge.h"
#include "storage/TextParser.h"

namespace {

constexpr int kStatusIdle = 0;
constexpr int kStatusInFlight = 2;
constexpr const char* kDownloadTag = "kvdownload";
constexpr const char* kRedirectTag = "testing";
// Header lines are read in pieces of this size at most.
constexpr size_t kHeaderLineSize = 512;

LinkedList<DownloadInfo*> sDownloadQueue;
int sDownloadStatus = kStatusIdle;
// The news provider's text with a NUL after it; empty on this platform.
std::vector<char> sNewsData;

void HandleResponse(const platform::HttpResponse& response);

void IgnoreAnswer(const char*, int) {}

bool Queue(const char* url, Board* board, DownloadCallback callback, int id)
{
    if (!url || std::strlen(url) >= sizeof DownloadInfo::mURL) return false;
    auto* info = new DownloadInfo;
    std::snprintf(info->mURL, sizeof info->mURL, "%s", url);
    info->mID = id;
    info->mActive = true;
    info->mBoard = board;
    info->mCallback = callback;
    info->mRedirects = 0;
    sDownloadQueue.Append(info);
    return true;
}

DownloadInfo* Head() { return sDownloadQueue.IsEmpty() ? nullptr : sDownloadQueue.First(); }

void FinishHead()
{
    DownloadInfo* head = nullptr;
    if (sDownloadQueue.PopFirst(&head)) delete head;
    sDownloadStatus = kStatusIdle;
}

void Send(const std::string& url, const char* tag)
{
    platform::HttpClient::getInstance().get(url, tag, &HandleResponse);
}

void beginDownload()
{
    DownloadInfo* head = Head();
    if (!head || !head->mActive) {
        // Dropped unsent; the next frame starts the following request.
        FinishHead();
        return;
    }
    platform::Log("CONSENT begin download %s\n", platform::AddressForLog(head->mURL).c_str());
    Send(head->mURL, kDownloadTag);
    sDownloadStatus = kStatusInFlight;
}

void DeliverSuccess(DownloadInfo* head, const std::vector<char>& body)
{
    std::vector<char> data(body);
    data.push_back('\0');
    const int length = static_cast<int>(body.size());
    if (head->mBoard) {
        if (Board::BoardExists(head->mBoard)) head->mBoard->DidReceiveDataFromURL(data.data(), length);
    } else if (head->mCallback) {
        head->mCallback(data.data(), length);
    }
}

void DeliverFailure(DownloadInfo* head)
{
    if (head->mBoard) {
        if (Board::BoardExists(head->mBoard)) head->mBoard->DidNotReceiveDataFromURL();
    } else if (head->mCallback) {
        head->mCallback(nullptr, 0);
    }
}

enum class Redirect { kNone, kTooLong, kFound };

// The address of the first "Location:" line of the headers (the name in any
// case, as HTTP allows), without the spaces around it. A line too long for
// the line buffer is not followed: a cut address would be the wrong one.
Redirect FindLocation(const std::string& headers, std::string* location)
{
    CP_InitWithChars(headers.c_str(), headers.size());
    char line[kHeaderLineSize];
    for (;;) {
        const uint64_t start = CP_Position();
        if (!CP2_ParseLine(line)) return Redirect::kNone;
        if (strncasecmp(line, "Location:", 9) != 0) continue;
        if (std::strcspn(headers.c_str() + start, "\r\n") >= sizeof line) return Redirect::kTooLong;
        const char* begin = line + 9;
        while (*begin == ' ' || *begin == '\t') begin++;
        const char* end = begin + std::strlen(begin);
        while (end > begin && (end[-1] == ' ' || end[-1] == '\t')) end--;
        location->assign(begin, end);
        return Redirect::kFound;
    }
}

// Follows a 302 when it names a usable address; false when the request has
// to end as a failure instead.
bool FollowRedirect(DownloadInfo* head, const platform::HttpResponse& response)
{
    std::string location;
    const Redirect found = FindLocation(response.headers, &location);
    if (found == Redirect::kTooLong) {
        platform::Log("CONSENT redirect address too long");
        return false;
    }
    std::string target;
    if (found != Redirect::kFound || !platform::ResolveHttpAddress(response.url, location, &target))
        return false;
    if (head->mRedirects >= kMaxDownloadRedirects) {
        platform::Log("CONSENT too many redirects for %s", platform::AddressForLog(head->mURL).c_str());
        return false;
    }
    head->mRedirects++;
    Send(target, kRedirectTag);
    return true;
}

void HandleResponse(const platform::HttpResponse& response)
{
    DownloadInfo* head = Head();
    if (response.status == 200) {
        if (head && head->mActive) DeliverSuccess(head, response.body);
        FinishHead();
        return;
    }
    // A request cancelled in flight is not followed any further.
    if (response.status == 302 && head && head->mActive && FollowRedirect(head, response)) return;

    if (response.status != 0) platform::Log("CONSENT error code %ld", response.status);
    if (head && head->mActive) DeliverFailure(head);
    FinishHead();
}

template <typename Match>
bool CancelMatching(Match match)
{
    bool any = false;
    sDownloadQueue.ForEach([&](DownloadInfo* info) {
        if (match(info)) {
            info->mActive = false;
            any = true;
        }
    });
    return any;
}

}  // namespace

bool Download(const char* url, Board* board, int id)
{
    if (!HasConnection()) {
        platform::Log("CONSENT could not begin download");
        return false;
    }
    if (!Queue(url, board, nullptr, id)) return false;
    platform::Log("CONSENT creating dli %s", platform::AddressForLog(url).c_str());
    return true;
}

bool Download(const char* url, DownloadCallback callback, int id)
{
    if (!HasConnection()) return false;
    return Queue(url, nullptr, callback, id);
}

bool SendHTTP_(const char* base, const char* query)
{
    char url[sizeof DownloadInfo::mURL];
    const int n = std::snprintf(url, sizeof url, "%s?%s", base ? base : "", query ? query : "");
    if (n < 0 || n >= static_cast<int>(sizeof url)) return false;
    return Download(url, &IgnoreAnswer, 0);
}

bool SendBetaDataHTTP_(const char* url) { return Download(url, &IgnoreAnswer, 0); }

void UpdateDownloads()
{
    if (sDownloadStatus == kStatusIdle && !sDownloadQueue.IsEmpty()) beginDownload();
    platform::HttpClient::getInstance().poll();
}

bool CancelDownload(Board* board, int id)
{
    if (!board) return false;
    return CancelMatching([&](DownloadInfo* i) { return i->mBoard == board && i->mID == id; });
}

bool CancelDownload(DownloadCallback callback, int id)
{
    if (!callback) return false;
    return CancelMatching([&](DownloadInfo* i) { return i->mCallback == callback && i->mID == id; });
}

bool CancelDownload(Board* board)
{
    if (!board) return false;
    return CancelMatching([&](DownloadInfo* i) { return i->mBoard == board; });
}

bool CancelDownload(DownloadCallback callback)
{
    if (!callback) return false;
    return CancelMatching([&](DownloadInfo* i) { return i->mCallback == callback; });
}

const char* GetDownloadURL()
{
    DownloadInfo* head = Head();
    return head ? head->mURL : nullptr;
}

int GetDownloadID()
{
    DownloadInfo* head = Head();
    return head ? head->mID : 0;
}

int GetDownloadCount() { return sDownloadQueue.Count(); }

int GetNewsLen() { return sNewsData.empty() ? 0 : static_cast<int>(sNewsData.size() - 1); }
const char* GetNewsData() { return sNewsData.empty() ? nullptr : sNewsData.data(); }

void SetNewsData(const char* data, int length)
{
    sNewsData.clear();
    if (!data || length <= 0) return;
    sNewsData.assign(data, data + length);
    sNewsData.push_back('\0');
}
