#pragma once

#include <cstdint>
#include <string>

class Board;

// The receiver-function form of a download: (data, length) on success, (null,
// 0) when nothing came. The data is NUL-terminated and lives only during the
// call.
using DownloadCallback = void (*)(const char* data, int length);

// One queued request, owned by the queue from Download() until its request
// ends.
struct DownloadInfo {
    char mURL[1024];
    int mID;
    bool mActive;
    Board* mBoard;
    DownloadCallback mCallback;
    // Redirects followed so far for this request.
    int mRedirects;
    // When the request, with all its redirects, must have ended: one limit
    // for the whole download (steady clock, milliseconds).
    int64_t mDeadlineMs;
};

// Every redirect beyond this many for one request makes it a failure, so a
// server that redirects in a circle cannot keep the queue busy.
constexpr int kMaxDownloadRedirects = 10;

// A small queue over the engine's HTTP client: one GET at a time, oldest
// first, with 302 redirects followed here. The client's total time limit
// covers a whole download, its redirects included; a redirect is followed
// only to an address that is there (an empty one is not), and never from
// https down to plain http. A screen receiver hears
// DidReceiveDataFromURL / DidNotReceiveDataFromURL, and only while it still
// exists. Both forms return false, queueing nothing, when the device has no
// connection or the address does not fit the queue (1024 characters or more).
bool Download(const char* url, Board* board, int id);
bool Download(const char* url, DownloadCallback callback, int id);

// Fire and forget: queues base + "?" + query with a receiver that ignores
// the answer.
bool SendHTTP_(const char* base, const char* query);
bool SendBetaDataHTTP_(const char* url);

// The address a 302 answer to the request of `from` sends the download on
// to, from its headers; false, with why, when it names none that may be
// followed (none at all, an empty one, one that cannot be requested, or a
// step down from https to plain http).
bool RedirectTarget(const std::string& from, const std::string& headers, std::string* target, std::string* why);

// Called once a frame by the scene: starts the next request when none is in
// flight, then lets the HTTP client deliver what has arrived. Every receiver
// is called from here, on the main thread.
void UpdateDownloads();

// Marks every queued request with that receiver (and id) inactive; true when
// any matched. A request still waiting is dropped unsent when its turn comes;
// one in flight completes without its answer being delivered.
bool CancelDownload(Board* board, int id);
bool CancelDownload(DownloadCallback callback, int id);
bool CancelDownload(Board* board);
bool CancelDownload(DownloadCallback callback);

// The request in progress (the head of the queue): null and 0 when empty.
const char* GetDownloadURL();
int GetDownloadID();
// Requests queued, the one in flight included.
int GetDownloadCount();

// The pre-fetched news of the device's host (a NUL-terminated text); this
// platform has none, so they answer 0 and null unless SetNewsData filled it.
int GetNewsLen();
const char* GetNewsData();
// Fills the provider with a copy of the text (the device's host does, and
// tests); a null text or a length of 0 empties it.
void SetNewsData(const char* data, int length);
