#pragma once

#include <string>

#include "platform/HostJni.h"

class Board;

// The game's side of the host application's helper class: native message
// boxes and text entry, device facts, the MD5 digest and links. Requests go
// out as calls of the host's static methods; the answers come back through
// the exported natives below, on the main thread. One request of each kind
// is pending at a time; a new one replaces it, and an answer for a board
// that has gone is dropped.

// Application life cycle.
void InitKSink();
void PauseKSink();
void ResumeKSink();

// Device facts; false when the host cannot answer.
bool isTablet();
bool HasConnection();

// A text method of the helper class that takes no argument ("getUniqueID",
// "getCountryCode", "getLanguageCode"): false when it cannot be found;
// *isNull tells a null answer apart from an empty one.
bool KSinkString(const char* method, std::string* out, bool* isNull);

// dst (33 bytes at least) gets the text's MD5 digest as 32 lower-case hex
// digits from the host, or "bad_stuff" when the host cannot give one.
void GetMD5Hash(char* dst, const char* text);
// The same digest computed here.
void do_md5(char* dst, const char* text);

void OpenURL_(const char* url);

// Message boxes with up to three buttons (null labels are left out). The
// answer is the button's number, 1 to 3, or 0 when the box was closed
// otherwise; without a host it is 0 at once.
using DialogCallback = void (*)(int button);
void ShowDialog(DialogCallback callback, const char* title, const char* message, const char* button1,
                const char* button2, const char* button3);
void ShowSystemDialog(Board* board, const char* title, const char* message, const char* button1, const char* button2,
                      const char* button3, bool flag);

// A text entry; the board hears InputEnded(id, text), text null when it was
// cancelled (or at once, when the host has no entry).
void ShowInputDialog(Board* board, int id, const char* title, const char* text);

// Kept for the interface of other platforms; they do nothing here.
bool isOtherMusicPlaying();
bool isiPad();
void iOSRate();
void iOSShowReviewDialog();
void CreateInput(const char* text, int x, int y, int width, int height, int size);
void StartInput();
void RemoveInput();
void SetInputColor(int r, int g, int b, int a);
void SetInputAlpha(int a);
const char* GetInputText();
void CopyToClipboard(const char* text);
void JustShareIt();
const char* GetOSVersion();
const char* GetHardware();

// The answers, called by the host.
extern "C" {
void Java_com_kelvane_KVKSink_kvksinkInputSuccess(JNIEnv* env, jclass cls, jstring text);
void Java_com_kelvane_KVKSink_kvksinkInputCanceled(JNIEnv* env, jclass cls);
void Java_com_kelvane_KVKSink_kvksinkDialogClosed(JNIEnv* env, jclass cls, jint button);
}
