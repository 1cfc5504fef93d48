/*
 * Works through a queue of GET requests, one at a time. UpdateDownloads drives it: beginDownload
 * sends the head of the queue, and the client's poll leads to HandleResponse, which delivers the
 * answer, follows a redirect or reports a failure. The head stays in the queue until its request
 * has ended, and FinishHead then deletes it and sets the status back to idle. Cancelling only
 * marks an entry, so an answer still on its way keeps its own entry. Nothing here locks, so all
 * calls belong on one thread.
 */
#include "services/Downloads.h"

#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/LinkedList.h"
#include "framework/Board.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/OpenURL.h"
#include "services/DeviceBridge.h"
#include "storage/TextParser.h"

namespace {

constexpr int kStatusIdle = 0;
constexpr int kStatusInFlight = 2;
constexpr const char* kDownloadTag = "kvdownload";
constexpr const char* kRedirectTag = "testing";
// Header lines are read in pieces of this size at most.
constexpr size_t kHeaderLineSize = 512;

// Owns its entries: Queue creates them and FinishHead deletes them. The first one is the request
// in progress.
LinkedList<DownloadInfo*> sDownloadQueue;
int sDownloadStatus = kStatusIdle;
// The news provider's text with a NUL after it; empty on this platform.
std::vector<char> sNewsData;

void HandleResponse(const platform::HttpResponse& response);

void IgnoreAnswer(const char*, int) {}

bool Queue(const char* url, Board* board, DownloadCallback callback, int id)
{
    // The longest address accepted has 1023 characters, leaving room for the NUL; a longer one is
    // refused rather than cut.
    if (!url || std::strlen(url) >= sizeof DownloadInfo::mURL) return false;
    auto* info = new DownloadInfo;
    std::snprintf(info->mURL, sizeof info->mURL, "%s", url);
    info->mID = id;
    info->mActive = true;
    info->mBoard = board;
    info->mCallback = callback;
    info->mRedirects = 0;
    // Set for real in beginDownload, so that time spent waiting in the queue does not count.
    info->mDeadlineMs = 0;
    sDownloadQueue.Append(info);
    return true;
}

DownloadInfo* Head()
{
    return sDownloadQueue.IsEmpty() ? nullptr : sDownloadQueue.First();
}

// Any pointer to the head is invalid after this, so receivers must have been called before.
void FinishHead()
{
    DownloadInfo* head = nullptr;
    if (sDownloadQueue.PopFirst(&head)) delete head;
    sDownloadStatus = kStatusIdle;
}

int64_t NowMs()
{
    // The steady clock does not jump when the device's time is changed, which a deadline depends
    // on.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Sends the request with what is left of the download's time: the client's
// limit for this one request is that rest, in whole seconds rounded up.
// False when no time is left.
bool Send(const DownloadInfo* head, const std::string& url, const char* tag)
{
    platform::HttpClient& client = platform::HttpClient::getInstance();
    const platform::HttpSettings settings = client.settings();
    if (settings.totalTimeoutSeconds <= 0) {  // no limit at all
        client.get(url, tag, &HandleResponse);
        return true;
    }
    const int64_t left = head->mDeadlineMs - NowMs();
    if (left <= 0) return false;
    platform::HttpSettings hop = settings;
    // With 2500 ms left this gives 3 seconds, and with 1 ms left 1 second. Rounding down could
    // give 0, which counts as no limit. The minimum keeps the rounding from exceeding the
    // configured limit.
    hop.totalTimeoutSeconds = std::min<long>(settings.totalTimeoutSeconds, static_cast<long>((left + 999) / 1000));
    client.setSettings(hop);
    client.get(url, tag, &HandleResponse);
    // The full limit is put back at once, because the next Send and beginDownload read it from the
    // client again.
    client.setSettings(settings);
    return true;
}

// Removes at most one cancelled entry per call: with three of them in front, a request is sent on
// the fourth frame.
void beginDownload()
{
    DownloadInfo* head = Head();
    if (!head || !head->mActive) {
        // Dropped unsent; the next frame starts the following request.
        FinishHead();
        return;
    }
    platform::Log("CONSENT begin download %s\n", platform::AddressForLog(head->mURL).c_str());
    // A limit of 30 seconds puts the deadline 30000 ms from now, shared by all hops. With a limit
    // of 0 the deadline is not used, as Send returns before reading it.
    head->mDeadlineMs =
        NowMs() + 1000 * static_cast<int64_t>(platform::HttpClient::getInstance().settings().totalTimeoutSeconds);
    // Set before sending, so that it cannot overwrite the idle state if an answer were handled
    // during the call.
    sDownloadStatus = kStatusInFlight;
    Send(head, head->mURL, kDownloadTag);
}

void DeliverSuccess(DownloadInfo* head, const std::vector<char>& body)
{
    // The body has no terminator, so a copy gets one: 5 bytes become 6, and the length passed on
    // stays 5. The copy is gone when this function returns.
    std::vector<char> data(body);
    data.push_back('\0');
    const int length = static_cast<int>(body.size());
    if (head->mBoard) {
        if (Board::BoardExists(head->mBoard)) head->mBoard->DidReceiveDataFromURL(data.data(), length);
    } else if (head->mCallback) {
        head->mCallback(data.data(), length);
    }
}

// A callback tells failure by the null pointer, not by the length: an empty body that arrived is
// also length 0, but with a pointer.
void DeliverFailure(DownloadInfo* head)
{
    if (head->mBoard) {
        if (Board::BoardExists(head->mBoard)) head->mBoard->DidNotReceiveDataFromURL();
    } else if (head->mCallback) {
        head->mCallback(nullptr, 0);
    }
}

// kFound says only that there was such a line; its address may still be empty, which
// RedirectTarget checks.
enum class Redirect { kNone, kTooLong, kFound };

// The address of the first "Location:" line of the headers (the name in any
// case, as HTTP allows), without the spaces around it. A line too long for
// the line buffer is not followed: a cut address would be the wrong one.
Redirect FindLocation(const std::string& headers, std::string* location)
{
    // The parser keeps its place in the text outside this function, so nothing else may be parsed
    // until the loop ends.
    CP_InitWithChars(headers.c_str(), headers.size());
    char line[kHeaderLineSize];
    for (;;) {
        // Taken before the line is parsed, so that its full length can be measured in the headers.
        // A line of 600 characters would reach the buffer only in part, and counting there would
        // not show it.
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

bool IsSecure(const std::string& url)
{
    return strncasecmp(url.c_str(), "https://", 8) == 0;
}

}  // namespace

// Resolves the address against the one that answered, then compares the schemes. The order
// matters: a location such as "/next" has no scheme until it is resolved. Going from http to https
// is allowed. The reason is written only on failure, and the target may be filled in even when the
// step down is refused.
bool RedirectTarget(const std::string& from, const std::string& headers, std::string* target, std::string* why)
{
    std::string location;
    const Redirect found = FindLocation(headers, &location);
    if (found == Redirect::kTooLong) {
        *why = "redirect address too long";
        return false;
    }
    if (found == Redirect::kNone || location.empty()) {
        *why = "redirect without an address";
        return false;
    }
    if (!platform::ResolveHttpAddress(from, location, target)) {
        *why = "redirect to an address that cannot be requested";
        return false;
    }
    if (IsSecure(from) && !IsSecure(*target)) {
        *why = "redirect from https to plain http refused";
        return false;
    }
    return true;
}

namespace {

// Follows a 302 when it names a usable address; false when the request has
// to end as a failure instead.
bool FollowRedirect(DownloadInfo* head, const platform::HttpResponse& response)
{
    std::string target, why;
    // Uses the address of this answer, not the one first queued, so a relative location is
    // resolved against the latest hop.
    if (!RedirectTarget(response.url, response.headers, &target, &why)) {
        platform::Log("CONSENT %s: %s", why.c_str(), platform::AddressForLog(response.url.c_str()).c_str());
        return false;
    }
    // Ten redirects are followed, with the counter going from 0 to 10; the eleventh 302 ends the
    // download.
    if (head->mRedirects >= kMaxDownloadRedirects) {
        platform::Log("CONSENT too many redirects for %s", platform::AddressForLog(head->mURL).c_str());
        return false;
    }
    head->mRedirects++;
    if (!Send(head, target, kRedirectTag)) {
        platform::Log("CONSENT out of time for %s", platform::AddressForLog(head->mURL).c_str());
        return false;
    }
    return true;
}

// With one request in flight at a time, the answer belongs to the head. Delivery comes before
// FinishHead, so the receiver can still ask GetDownloadID which request it was. After a followed
// redirect the head and the in-flight status stay, which keeps the next request waiting. Any
// status but 200 and a usable 302 is a failure.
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

    // Status 0 means that no HTTP answer came at all, so the client's own error text is logged
    // instead.
    if (response.status != 0)
        platform::Log("CONSENT error code %ld", response.status);
    else
        platform::Log("CONSENT no answer from %s: %s", platform::AddressForLog(response.url.c_str()).c_str(),
                      response.error.empty() ? "the request failed" : response.error.c_str());
    if (head && head->mActive) DeliverFailure(head);
    FinishHead();
}

template <typename Match>
bool CancelMatching(Match match)
{
    bool any = false;
    sDownloadQueue.ForEach([&](DownloadInfo* info) {
        if (match(info)) {
            // Marked, not removed: HandleResponse takes the head as the owner of the next answer,
            // so removing one in flight would credit its answer to the following request.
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
    // snprintf returns the length it needed, so a result of 1024 or more means that the address
    // was cut, and it is not sent. The parts are joined as they are; any escaping has to be done
    // before.
    if (n < 0 || n >= static_cast<int>(sizeof url)) return false;
    return Download(url, &IgnoreAnswer, 0);
}

bool SendBetaDataHTTP_(const char* url)
{
    return Download(url, &IgnoreAnswer, 0);
}

void UpdateDownloads()
{
    // Started before the poll, so a new request gets its first poll in the same frame. When the
    // poll ends a request, the next one starts a frame later.
    if (sDownloadStatus == kStatusIdle && !sDownloadQueue.IsEmpty()) beginDownload();
    platform::HttpClient::getInstance().poll();
}

bool CancelDownload(Board* board, int id)
{
    // Requests with a callback have a null mBoard, so a null board would match them.
    if (!board) return false;
    return CancelMatching([&](DownloadInfo* i) { return i->mBoard == board && i->mID == id; });
}

bool CancelDownload(DownloadCallback callback, int id)
{
    // Requests for a board have a null mCallback and would match a null one here.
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

// The text lies inside the queue entry, so the pointer is good only until that request ends.
const char* GetDownloadURL()
{
    DownloadInfo* head = Head();
    return head ? head->mURL : nullptr;
}

int GetDownloadID()
{
    DownloadInfo* head = Head();
    // A request may itself have the id 0, as those of SendHTTP_ do, so only GetDownloadCount tells
    // an empty queue for certain.
    return head ? head->mID : 0;
}

int GetDownloadCount()
{
    // Cancelled entries count until their turn comes and they are dropped.
    return sDownloadQueue.Count();
}

int GetNewsLen()
{
    // Leaves out the NUL that SetNewsData appends.
    return sNewsData.empty() ? 0 : static_cast<int>(sNewsData.size() - 1);
}
const char* GetNewsData()
{
    return sNewsData.empty() ? nullptr : sNewsData.data();
}

// Replaces the whole text, so a pointer from an earlier GetNewsData must not be used afterwards.
void SetNewsData(const char* data, int length)
{
    sNewsData.clear();
    if (!data || length <= 0) return;
    sNewsData.assign(data, data + length);
    sNewsData.push_back('\0');
}
