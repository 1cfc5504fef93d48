/*
 * Passes requests to static methods of a Java helper class and routes its later answers back to
 * whoever asked. A request first stores its receiver in the static variables below, then calls the
 * host; the exported natives pick the receiver up, clear the slot and deliver. If the call itself
 * fails, the receiver gets the "closed" or "cancelled" answer at once, so it is answered on that
 * path too. InitKSink has to run first, because it registers those natives.
 */
#include "services/DeviceBridge.h"

#include <cstdio>

#include "framework/Board.h"
#include "platform/HostBridge.h"
#include "platform/Log.h"
#include "platform/Md5.h"
#include "platform/OpenURL.h"

namespace {

// The class name in JNI form, with slashes; the exported functions below carry the same package
// and class in their names.
constexpr const char* kSinkClass = "com/kelvane/KVKSink";
constexpr const char* kNoDigest = "bad_stuff";

// The requests waiting for their answers.
Board* sInputBoard = nullptr;
// Has a meaning only while sInputBoard is set; EndInput clears the board and leaves the id.
int sInputId = 0;
// One slot shared by both kinds of message box: each Show function sets its own receiver and
// clears the other, so at most one of the two is set.
DialogCallback sDialogCallback = nullptr;
Board* sDialogBoard = nullptr;

bool CallSink(const char* name, const char* signature, const platform::HostArgs& args = {},
              platform::HostValue* result = nullptr)
{
    return platform::CallHost(kSinkClass, name, signature, args, result);
}

// False stands both for a failed call and for an answer of false. The descriptor "()Z" means no
// arguments and a boolean result.
bool SinkFlag(const char* name)
{
    platform::HostValue value;
    return CallSink(name, "()Z", {}, &value) && value.flag;
}

void RegisterAnswers()
{
    platform::HostBridge* host = platform::Host();
    if (!host) return;
    const platform::HostNative natives[] = {
        {"kvksinkInputSuccess", "(Ljava/lang/String;)V",
         reinterpret_cast<void*>(&Java_com_kelvane_KVKSink_kvksinkInputSuccess)},
        {"kvksinkInputCanceled", "()V", reinterpret_cast<void*>(&Java_com_kelvane_KVKSink_kvksinkInputCanceled)},
        {"kvksinkDialogClosed", "(I)V", reinterpret_cast<void*>(&Java_com_kelvane_KVKSink_kvksinkDialogClosed)},
    };
    // The count must match the entries of the array above.
    host->registerNatives(kSinkClass, natives, 3);
}

bool CallShowDialog(const char* title, const char* message, const char* button1, const char* button2,
                    const char* button3, bool flag)
{
    using platform::HostArg;
    // The descriptor must agree with the arguments in number, type and order: five strings, then a
    // boolean (Z), returning nothing (V).
    return CallSink("showDialog",
                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
                    {HostArg::String(title), HostArg::String(message), HostArg::String(button1),
                     HostArg::String(button2), HostArg::String(button3), HostArg::Bool(flag)});
}

}  // namespace

void InitKSink()
{
    // Registered before init is called, so that the helper class can already reach the natives
    // from there.
    RegisterAnswers();
    CallSink("init", "()V");
    SinkFlag("isTablet");
}

void PauseKSink()
{
    CallSink("pause", "()V");
}
void ResumeKSink()
{
    CallSink("resume", "()V");
}

bool isTablet()
{
    return SinkFlag("isTablet");
}
bool HasConnection()
{
    return SinkFlag("hasConnection");
}

// On failure neither output is written. Either pointer may be null if the caller does not want
// that part.
bool KSinkString(const char* method, std::string* out, bool* isNull)
{
    platform::HostValue value;
    if (!CallSink(method, "()Ljava/lang/String;", {}, &value)) return false;
    if (out) *out = value.text;
    if (isNull) *isNull = value.isNull;
    return true;
}

void GetMD5Hash(char* dst, const char* text)
{
    // The fallback is written first and stays unless a real answer replaces it. The limit of 33 is
    // 32 digits and the closing NUL.
    std::snprintf(dst, 33, "%s", kNoDigest);
    platform::HostValue value;
    if (CallSink("md5", "(Ljava/lang/String;)Ljava/lang/String;", {platform::HostArg::String(text)}, &value) &&
        !value.isNull)
        std::snprintf(dst, 33, "%s", value.text.c_str());
}

void do_md5(char* dst, const char* text)
{
    // A null text is hashed as an empty one.
    const std::string bytes = text ? text : "";
    platform::Md5Hex(bytes.data(), bytes.size(), dst);
}

void ShowDialog(DialogCallback callback, const char* title, const char* message, const char* button1,
                const char* button2, const char* button3)
{
    sDialogCallback = callback;
    sDialogBoard = nullptr;
    if (!CallShowDialog(title, message, button1, button2, button3, false)) {
        // Cleared before the callback runs, so that a new dialog opened from inside it keeps its
        // own registration.
        sDialogCallback = nullptr;
        if (callback) callback(0);
    }
}

void ShowSystemDialog(Board* board, const char* title, const char* message, const char* button1, const char* button2,
                      const char* button3, bool flag)
{
    sDialogCallback = nullptr;
    sDialogBoard = board;
    if (!CallShowDialog(title, message, button1, button2, button3, flag)) {
        sDialogBoard = nullptr;
        // The board is checked first, as it is for a late answer, because SystemDialogClosed may
        // only be called on a board that still exists.
        if (Board::BoardExists(board)) board->SystemDialogClosed(0);
    }
}

void ShowInputDialog(Board* board, int id, const char* title, const char* text)
{
    sInputBoard = board;
    sInputId = id;
    using platform::HostArg;
    if (!CallSink("showInputDialog", "(Ljava/lang/String;Ljava/lang/String;)V",
                  {HostArg::String(title), HostArg::String(text)})) {
        sInputBoard = nullptr;
        // The same call as for a cancelled entry, so the board needs no separate case for a
        // missing host.
        if (Board::BoardExists(board)) board->InputEnded(id, nullptr);
    }
}

void OpenURL_(const char* url)
{
    // The query may carry a signature: the log shows the host and path.
    if (!url || !platform::OpenURL(url))
        platform::Log("KVKSINK could not open %s", platform::AddressForLog(url).c_str());
}

// The answers.

namespace {

// Copies the receiver and empties the slot before calling it, so that InputEnded may open another
// entry. The text belongs to the caller and is only lent for the call.
void EndInput(const char* text)
{
    Board* board = sInputBoard;
    const int id = sInputId;
    sInputBoard = nullptr;
    if (Board::BoardExists(board)) board->InputEnded(id, text);
}

}  // namespace

extern "C" void Java_com_kelvane_KVKSink_kvksinkInputSuccess(JNIEnv* env, jclass, jstring text)
{
    platform::Log("KVKSINK kvksinkInputSuccess");
    platform::HostStringChars chars(env, text);
    // A confirmed entry always carries a text, if only an empty one.
    EndInput(chars.get() ? chars.get() : "");
}

extern "C" void Java_com_kelvane_KVKSink_kvksinkInputCanceled(JNIEnv*, jclass)
{
    platform::Log("KVKSINK kvksinkInputCanceled");
    EndInput(nullptr);
}

// Both receivers are taken out before either is called, since the answer may lead to a new dialog.
// A callback takes precedence over a board.
extern "C" void Java_com_kelvane_KVKSink_kvksinkDialogClosed(JNIEnv*, jclass, jint button)
{
    platform::Log("KVKSINK kvksinkDialogClosed");
    DialogCallback callback = sDialogCallback;
    Board* board = sDialogBoard;
    sDialogCallback = nullptr;
    sDialogBoard = nullptr;
    if (callback)
        callback(button);
    else if (Board::BoardExists(board))
        board->SystemDialogClosed(button);
}

// Nothing to do on this platform.

bool isOtherMusicPlaying()
{
    return false;
}
bool isiPad()
{
    return false;
}
void iOSRate() {}
void iOSShowReviewDialog() {}
void CreateInput(const char*, int, int, int, int, int) {}
void StartInput() {}
void RemoveInput() {}
void SetInputColor(int, int, int, int) {}
void SetInputAlpha(int) {}
// Null here, unlike GetOSVersion and GetHardware, which return an empty text.
const char* GetInputText()
{
    return nullptr;
}
void CopyToClipboard(const char*) {}
void JustShareIt() {}
const char* GetOSVersion()
{
    return "";
}
const char* GetHardware()
{
    return "";
}
