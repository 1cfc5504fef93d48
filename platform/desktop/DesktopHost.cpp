#include "platform/desktop/DesktopHost.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Automation.h"
#include "platform/desktop/DesktopHostInfo.h"
#include "platform/desktop/DialogText.h"
#include "platform/HostJni.h"
#include "platform/Log.h"
#include "platform/Md5.h"

extern char** environ;

namespace platform {

namespace {

constexpr const char* kSinkClass = "com/kelvane/KVKSink";

std::string Text(const HostArg& arg) { return arg.isNull ? std::string() : arg.text; }

}  // namespace

int DisplayWidthForDialogs()
{
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    if (display < 0) display = 0;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0) return usable.w;
    return kAssumedDisplayWidth;
}

std::string DialogTextFor(const std::string& text)
{
    return WrapText(ForTheMouse(text), DialogColumns(DisplayWidthForDialogs()));
}

// Answers made away from the main thread wait here for poll(). Shared with
// the text-entry thread, which may outlive the host.
struct DesktopHost::AnswerQueue {
    std::mutex lock;
    std::vector<std::function<void()>> tasks;
};

DesktopHost::DesktopHost(const DesktopHostSettings& settings)
    : mSettings(settings), mQueue(std::make_shared<AnswerQueue>()), mHostId(LoadOrCreateHostId(settings.folder))
{
    addSinkMethods();
    addConsentMethods();
    AutomationHooks& hooks = Automation();
    hooks.answerDialog = [this](int button) {
        if (!answerDialog(button)) Log("KVKSINK no message box is waiting for an answer");
    };
    hooks.answerInput = [this](const char* text) {
        if (!answerInput(text)) Log("KVKSINK no text entry is waiting for an answer");
    };
    hooks.answerInputCancel = [this]() {
        if (!answerInputCancel()) Log("KVKSINK no text entry is waiting for an answer");
    };
    hooks.answerTerms = [this](bool ageChecked) {
        if (!answerTerms(ageChecked)) Log("KVUMP no terms dialog is waiting for an answer");
    };
}

DesktopHost::~DesktopHost()
{
    AutomationHooks& hooks = Automation();
    hooks.answerDialog = nullptr;
    hooks.answerInput = nullptr;
    hooks.answerInputCancel = nullptr;
    hooks.answerTerms = nullptr;
    if (Host() == this) SetHost(nullptr);
}

void DesktopHost::addMethod(const char* className, const char* name, const char* signature, Method method)
{
    mMethods[Key(className, name, signature)] = std::move(method);
}

bool DesktopHost::findStaticMethod(const char* className, const char* name, const char* signature,
                                   HostMethod* out)
{
    if (!className || !name || !signature) return false;
    auto found = mMethods.find(Key(className, name, signature));
    if (found == mMethods.end()) return false;
    if (out) {
        out->className = className;
        out->name = name;
        out->signature = signature;
        out->classRef = nullptr;
        out->methodRef = &found->second;
    }
    return true;
}

HostValue DesktopHost::callStatic(const HostMethod& method, const HostArgs& args)
{
    auto found = mMethods.find(Key(method.className, method.name, method.signature));
    if (found == mMethods.end()) return HostValue::Void();
    std::string parameters;
    char result;
    if (!ParseHostSignature(method.signature.c_str(), &parameters, &result) || !HostArgsFit(parameters, args)) {
        Log("KVKSINK %s.%s called with arguments that do not fit %s", method.className.c_str(),
            method.name.c_str(), method.signature.c_str());
        return HostValue::Failed();
    }
    return found->second(args);
}

void DesktopHost::registerNatives(const char* className, const HostNative* natives, int count)
{
    for (int i = 0; i < count; ++i)
        mNatives[Key(className, natives[i].name, natives[i].signature)] = natives[i].function;
}

void* DesktopHost::nativeFor(const char* className, const char* name, const char* signature) const
{
    auto found = mNatives.find(Key(className, name, signature));
    return found == mNatives.end() ? nullptr : found->second;
}

bool DesktopHost::callNative(const char* className, const char* name, int value)
{
    auto function = reinterpret_cast<HostNativeInt>(nativeFor(className, name, "(I)V"));
    if (!function) return false;
    function(nullptr, nullptr, value);
    return true;
}

bool DesktopHost::callNativeText(const char* className, const char* name, const char* text)
{
    auto function = reinterpret_cast<HostNativeString>(nativeFor(className, name, "(Ljava/lang/String;)V"));
    if (!function) return false;
    _jstring hostText;
    hostText.utf8 = text;
    function(nullptr, nullptr, text ? &hostText : nullptr);
    return true;
}

bool DesktopHost::callNativeVoid(const char* className, const char* name)
{
    auto function = reinterpret_cast<HostNativeVoid>(nativeFor(className, name, "()V"));
    if (!function) return false;
    function(nullptr, nullptr);
    return true;
}

bool DesktopHost::callNativeFlag(const char* className, const char* name, bool flag)
{
    auto function = reinterpret_cast<HostNativeBool>(nativeFor(className, name, "(Z)V"));
    if (!function) return false;
    function(nullptr, nullptr, flag ? 1 : 0);
    return true;
}

void DesktopHost::post(std::function<void()> task)
{
    std::lock_guard<std::mutex> guard(mQueue->lock);
    mQueue->tasks.push_back(std::move(task));
}

void DesktopHost::postAfterFrames(int frames, std::function<void()> task)
{
    if (frames <= 0) {
        post(std::move(task));
        return;
    }
    post([this, frames, task = std::move(task)]() mutable { postAfterFrames(frames - 1, std::move(task)); });
}

void DesktopHost::poll()
{
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> guard(mQueue->lock);
        tasks.swap(mQueue->tasks);
    }
    for (auto& task : tasks) task();
}

// The helper class's methods.

void DesktopHost::addSinkMethods()
{
    auto nothing = [](const HostArgs&) { return HostValue::Void(); };
    addMethod(kSinkClass, "init", "()V", nothing);
    addMethod(kSinkClass, "pause", "()V", nothing);
    addMethod(kSinkClass, "resume", "()V", nothing);
    addMethod(kSinkClass, "isTablet", "()Z", [](const HostArgs&) { return HostValue::Bool(false); });
    addMethod(kSinkClass, "hasConnection", "()Z",
              [](const HostArgs&) { return HostValue::Bool(MachineHasNetworkRoute()); });
    addMethod(kSinkClass, "getUniqueID", "()Ljava/lang/String;",
              [this](const HostArgs&) { return HostValue::String(mHostId.c_str()); });
    addMethod(kSinkClass, "getCountryCode", "()Ljava/lang/String;", [](const HostArgs&) {
        return HostValue::String(CountryFromLocale(LocaleFromEnvironment()).c_str());
    });
    addMethod(kSinkClass, "getLanguageCode", "()Ljava/lang/String;", [](const HostArgs&) {
        return HostValue::String(LanguageFromLocale(LocaleFromEnvironment()).c_str());
    });
    addMethod(kSinkClass, "md5", "(Ljava/lang/String;)Ljava/lang/String;", [](const HostArgs& args) {
        if (args[0].isNull) return HostValue::String(nullptr);
        char digest[kMd5HexSize];
        Md5Hex(args[0].text.data(), args[0].text.size(), digest);
        return HostValue::String(digest);
    });
    addMethod(kSinkClass, "showDialog",
              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
              [this](const HostArgs& args) { return showDialog(args); });
    addMethod(kSinkClass, "showInputDialog", "(Ljava/lang/String;Ljava/lang/String;)V",
              [this](const HostArgs& args) { return showInputDialog(args); });
}

// Message boxes: one button per label given, answered with its number (1 to
// 3 in the order of the labels), or 0 when the box was closed otherwise.

HostValue DesktopHost::showDialog(const HostArgs& args)
{
    const std::string title = Text(args[0]);
    const std::string message = Text(args[1]);
    if (mSettings.scriptedAnswers) {
        mDialogPending = true;
        Log("KVKSINK message box \"%s\" waits for a scripted answer", title.c_str());
        return HostValue::Void();
    }

    // Enter takes the first button, Escape the last: the game's boxes put
    // the answer that goes on first and the one that does nothing last.
    std::vector<std::string> labels;
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        const HostArg& label = args[2 + i];
        if (label.isNull) continue;
        labels.push_back(ForTheMouse(label.text));
        ids.push_back(i + 1);
    }
    std::vector<SDL_MessageBoxButtonData> buttons(labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        buttons[i].buttonid = ids[i];
        buttons[i].text = labels[i].c_str();
        if (i == 0) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i + 1 == labels.size()) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    }
    const std::string shownTitle = ForTheMouse(title);
    const std::string text = DialogTextFor(message);
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.window = SDL_GL_GetCurrentWindow();
    box.title = shownTitle.c_str();
    box.message = text.c_str();
    box.numbuttons = static_cast<int>(buttons.size());
    box.buttons = buttons.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Log("KVKSINK message box could not be shown: %s", SDL_GetError());
        pressed = 0;
    }
    const int answer = pressed > 0 ? pressed : 0;
    // The answer arrives with the next frame, as the device's host sends it.
    post([this, answer]() { callNative(kSinkClass, "kvksinkDialogClosed", answer); });
    return HostValue::Void();
}

bool DesktopHost::answerDialog(int button)
{
    if (!mDialogPending) return false;
    mDialogPending = false;
    callNative(kSinkClass, "kvksinkDialogClosed", button);
    return true;
}

// Text entry.

HostValue DesktopHost::showInputDialog(const HostArgs& args)
{
    const std::string title = Text(args[0]);
    if (mSettings.scriptedAnswers) {
        mInputPending = true;
        Log("KVKSINK text entry \"%s\" waits for a scripted answer", title.c_str());
        return HostValue::Void();
    }
    startTextEntry(title, Text(args[1]));
    return HostValue::Void();
}

bool DesktopHost::answerInput(const char* text)
{
    if (!mInputPending) return false;
    mInputPending = false;
    callNativeText(kSinkClass, "kvksinkInputSuccess", text ? text : "");
    return true;
}

bool DesktopHost::answerInputCancel()
{
    if (!mInputPending) return false;
    mInputPending = false;
    callNativeVoid(kSinkClass, "kvksinkInputCanceled");
    return true;
}

namespace {

// Runs the desktop's entry dialog without a shell, every text its own
// argument. True with the entered line when it was confirmed.
bool RunEntryDialog(const std::string& title, const std::string& prompt, const std::string& text,
                    std::string* entered)
{
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    std::vector<std::string> words = {"zenity", "--entry", "--title", title, "--text", prompt, "--entry-text", text};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "zenity", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        Log("KVKSINK no text entry dialog on this desktop (zenity could not be started)");
        return false;
    }

    std::string line;
    char chunk[256];
    ssize_t got;
    while ((got = read(out[0], chunk, sizeof chunk)) > 0) line.append(chunk, static_cast<size_t>(got));
    close(out[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    *entered = line;
    return true;
}

}  // namespace

void DesktopHost::startTextEntry(const std::string& title, const std::string& text)
{
    // The entry runs beside the game; its answer waits for the next frame.
    std::shared_ptr<AnswerQueue> queue = mQueue;
    // Measured here: the display is known on the main thread only.
    const std::string prompt = DialogTextFor(title);
    std::thread([this, queue, title = ForTheMouse(title), prompt, text]() {
        std::string entered;
        const bool confirmed = RunEntryDialog(title, prompt, text, &entered);
        std::lock_guard<std::mutex> guard(queue->lock);
        queue->tasks.push_back([this, confirmed, entered]() {
            if (confirmed) callNativeText(kSinkClass, "kvksinkInputSuccess", entered.c_str());
            else callNativeVoid(kSinkClass, "kvksinkInputCanceled");
        });
    }).detach();
}

}  // namespace platform
