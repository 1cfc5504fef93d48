#include "platform/web/WebHost.h"

#include <emscripten.h>

#include <cstdio>
#include <random>
#include <vector>

#include "platform/Automation.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/Md5.h"
#include "platform/web/PageFacts.h"

namespace {

platform::WebHost* sHost = nullptr;

const char* OrNull(const platform::HostArg& arg) { return arg.isNull ? nullptr : arg.text.c_str(); }
std::string Text(const platform::HostArg& arg) { return arg.isNull ? std::string() : arg.text; }

constexpr const char* kSinkClass = "com/kelvane/KVKSink";
constexpr const char* kConsentClass = "com/kelvane/KVUMP";

enum BoxKind { kDialogBox = 0, kInputBox = 1, kTermsBox = 2 };

}  // namespace

// The page's boxes answer here.
extern "C" EMSCRIPTEN_KEEPALIVE void ff_box_answered(int kind, int value, const char* text)
{
    if (!sHost) return;
    if (kind == kDialogBox) sHost->DialogAnswered(value);
    else if (kind == kInputBox) sHost->InputAnswered(value ? text : nullptr);
    else if (kind == kTermsBox) sHost->TermsAnswered(value != 0);
}

// clang-format off
EM_JS(void, ff_box_open, (int kind, const char* titleText, const char* messageText, const char* first,
                          const char* second, const char* third), {
    const text = (p) => p ? UTF8ToString(p) : null;
    const el = (tag, cls, content) => {
        const e = document.createElement(tag);
        if (cls) e.className = cls;
        if (content !== null && content !== undefined) e.textContent = content;
        return e;
    };
    if (Module.ffBox) Module.ffBox.remove();
    const shade = el("div", "ff-shade");
    const box = el("div", "ff-box");
    box.setAttribute("role", "dialog");
    box.setAttribute("aria-modal", "true");
    shade.appendChild(box);
    const title = text(titleText);
    if (title) box.appendChild(el("h2", "ff-title", title));
    const message = text(messageText);
    if (message) box.appendChild(el("p", "ff-message", message));
    const row = el("div", "ff-buttons");
    let answered = false;
    const answer = (value, answerText) => {
        if (answered) return;
        answered = true;
        shade.remove();
        Module.ffBox = null;
        Module.ffBoxOpen = false;
        if (Module.canvas) Module.canvas.focus();
        const bytes = lengthBytesUTF8(answerText || "") + 1;
        const ptr = _malloc(bytes);
        stringToUTF8(answerText || "", ptr, bytes);
        Module._ff_box_answered(kind, value, ptr);
        _free(ptr);
    };
    const button = (label, value, getText) => {
        const b = el("button", "ff-button", label);
        b.type = "button";
        b.addEventListener("click", () => answer(value(), getText ? getText() : ""));
        row.appendChild(b);
        return b;
    };
    let focus = null;
    let onEscape = null;
    let onEnter = null;
    if (kind === 0) {
        [first, second, third].forEach((label, i) => {
            const t = text(label);
            if (t !== null) { const b = button(t, () => i + 1); if (!focus) focus = b; }
        });
        onEscape = () => answer(0, "");
    } else if (kind === 1) {
        const input = el("input", "ff-input");
        input.type = "text";
        input.value = text(first) || "";
        input.autocomplete = "off";
        box.appendChild(input);
        button("Cancel", () => 0);
        button("OK", () => 1, () => input.value);
        focus = input;
        onEscape = () => answer(0, "");
        onEnter = () => answer(1, input.value);
    } else {
        const label = el("label", "ff-age");
        const tick = el("input", "ff-tick");
        tick.type = "checkbox";
        label.appendChild(tick);
        label.appendChild(document.createTextNode(" " + (text(first) || "")));
        box.appendChild(label);
        const url = text(second) || "";
        const web = (url.startsWith("https://") || url.startsWith("http://")) && url.split("").every((c) => c > " ");
        if (web) {
            const link = el("a", "ff-link", "Terms of use");
            link.href = url;
            link.target = "_blank";
            link.rel = "noopener noreferrer";
            box.appendChild(el("p", "ff-terms")).appendChild(link);
        }
        const ticked = () => tick.checked ? 1 : 0;
        focus = button("OK", ticked);
        onEnter = () => answer(ticked(), "");
    }
    box.appendChild(row);
    shade.addEventListener("keydown", (e) => {
        if (e.key === "Escape" && onEscape) { e.preventDefault(); onEscape(); }
        else if (e.key === "Enter" && onEnter && e.target.tagName !== "BUTTON") { e.preventDefault(); onEnter(); }
        e.stopPropagation();
    });
    shade.addEventListener("keyup", (e) => e.stopPropagation());
    document.body.appendChild(shade);
    Module.ffBox = shade;
    Module.ffBoxOpen = true;
    if (focus) focus.focus();
});

EM_JS(int, ff_page_online, (), {
    return navigator.onLine === false ? 0 : 1;
});

EM_JS(int, ff_page_language, (char* out, int size), {
    const tag = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    stringToUTF8(tag, out, size);
    return 1;
});
// clang-format on

namespace platform {

namespace {

std::string BrowserLanguageTag()
{
    char tag[64] = "";
    ff_page_language(tag, sizeof tag);
    return tag;
}

std::string ReadSmallFile(const std::string& path)
{
    std::vector<unsigned char> data;
    if (!FileUtils::GetFileData(path, data)) return std::string();
    std::string text(data.begin(), data.end());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

std::string RandomHostId()
{
    std::random_device device;
    char id[33];
    for (int i = 0; i < 4; ++i) std::snprintf(id + 8 * i, 9, "%08x", static_cast<unsigned>(device()));
    return id;
}

}  // namespace

std::string LoadOrCreateWebHostId(const std::string& folder)
{
    if (folder.empty()) return RandomHostId();
    const std::string path = folder + "host_id";
    const std::string stored = ReadSmallFile(path);
    if (IsHostId(stored)) return stored;

    const std::string id = RandomHostId();
    const std::string line = id + "\n";
    FileUtils::WriteFileSafely(path, line.data(), line.size());
    return id;
}

WebHost::WebHost(const WebHostSettings& settings)
    : mSettings(settings), mHostId(LoadOrCreateWebHostId(settings.folder))
{
    sHost = this;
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

WebHost::~WebHost()
{
    AutomationHooks& hooks = Automation();
    hooks.answerDialog = nullptr;
    hooks.answerInput = nullptr;
    hooks.answerInputCancel = nullptr;
    hooks.answerTerms = nullptr;
    if (sHost == this) sHost = nullptr;
    if (Host() == this) SetHost(nullptr);
}

void WebHost::addSinkMethods()
{
    auto nothing = [](const HostArgs&) { return HostValue::Void(); };
    addMethod(kSinkClass, "init", "()V", nothing);
    addMethod(kSinkClass, "pause", "()V", nothing);
    addMethod(kSinkClass, "resume", "()V", nothing);
    addMethod(kSinkClass, "isTablet", "()Z", [](const HostArgs&) { return HostValue::Bool(false); });
    addMethod(kSinkClass, "hasConnection", "()Z",
              [](const HostArgs&) { return HostValue::Bool(ff_page_online() != 0); });
    addMethod(kSinkClass, "getUniqueID", "()Ljava/lang/String;",
              [this](const HostArgs&) { return HostValue::String(mHostId.c_str()); });
    addMethod(kSinkClass, "getCountryCode", "()Ljava/lang/String;", [](const HostArgs&) {
        return HostValue::String(CountryFromTag(BrowserLanguageTag()).c_str());
    });
    addMethod(kSinkClass, "getLanguageCode", "()Ljava/lang/String;", [](const HostArgs&) {
        return HostValue::String(LanguageFromTag(BrowserLanguageTag()).c_str());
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

void WebHost::addConsentMethods()
{
    auto nothing = [](const HostArgs&) { return HostValue::Void(); };
    auto yes = [](const HostArgs&) { return HostValue::Bool(true); };
    auto no = [](const HostArgs&) { return HostValue::Bool(false); };
    addMethod(kConsentClass, "init", "()V", nothing);
    // The page shows no advertising, so no consent form is needed: the
    // answer is there at once.
    addMethod(kConsentClass, "possiblyRequestConsent", "(Z)V", [this](const HostArgs&) {
        callNativeVoid(kConsentClass, "kvumpConsentResult");
        return HostValue::Void();
    });
    addMethod(kConsentClass, "mayRequestAds", "()Z", yes);
    addMethod(kConsentClass, "privacyOptionsRequired", "()Z", no);
    addMethod(kConsentClass, "showPrivacyOptions", "()V", [this](const HostArgs&) {
        callNativeVoid(kConsentClass, "kvumpShowPrivacyOptionsDismissed");
        return HostValue::Void();
    });
    addMethod(kConsentClass, "consentNotRequired", "()Z", yes);
    addMethod(kConsentClass, "resetConsentInformation", "()V", nothing);
    addMethod(kConsentClass, "showTOSAndAgeDialog",
              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
              [this](const HostArgs& args) { return showTermsDialog(args); });
}

// Message boxes: one button per label given, answered with its number (1 to
// 3 in the order of the labels), or 0 when the box was closed otherwise.
HostValue WebHost::showDialog(const HostArgs& args)
{
    mDialogPending = true;
    if (mSettings.scriptedAnswers) {
        Log("KVKSINK message box \"%s\" waits for a scripted answer", Text(args[0]).c_str());
        return HostValue::Void();
    }
    ff_box_open(kDialogBox, OrNull(args[0]), OrNull(args[1]), OrNull(args[2]), OrNull(args[3]), OrNull(args[4]));
    return HostValue::Void();
}

HostValue WebHost::showInputDialog(const HostArgs& args)
{
    mInputPending = true;
    if (mSettings.scriptedAnswers) {
        Log("KVKSINK text entry \"%s\" waits for a scripted answer", Text(args[0]).c_str());
        return HostValue::Void();
    }
    ff_box_open(kInputBox, OrNull(args[0]), nullptr, OrNull(args[1]), nullptr, nullptr);
    return HostValue::Void();
}

HostValue WebHost::showTermsDialog(const HostArgs& args)
{
    mTermsPending = true;
    if (mSettings.scriptedAnswers) {
        Log("KVUMP terms dialog \"%s\" waits for a scripted answer", Text(args[0]).c_str());
        return HostValue::Void();
    }
    ff_box_open(kTermsBox, OrNull(args[0]), OrNull(args[1]), OrNull(args[2]), OrNull(args[3]), nullptr);
    return HostValue::Void();
}

// The page's answers arrive with the next frame, as a phone's host sends them.

void WebHost::DialogAnswered(int button)
{
    post([this, button]() { answerDialog(button); });
}

void WebHost::InputAnswered(const char* text)
{
    if (text) post([this, entered = std::string(text)]() { answerInput(entered.c_str()); });
    else post([this]() { answerInputCancel(); });
}

void WebHost::TermsAnswered(bool ageChecked)
{
    post([this, ageChecked]() { answerTerms(ageChecked); });
}

bool WebHost::answerDialog(int button)
{
    if (!mDialogPending) return false;
    mDialogPending = false;
    callNative(kSinkClass, "kvksinkDialogClosed", button);
    return true;
}

bool WebHost::answerInput(const char* text)
{
    if (!mInputPending) return false;
    mInputPending = false;
    callNativeText(kSinkClass, "kvksinkInputSuccess", text ? text : "");
    return true;
}

bool WebHost::answerInputCancel()
{
    if (!mInputPending) return false;
    mInputPending = false;
    callNativeVoid(kSinkClass, "kvksinkInputCanceled");
    return true;
}

bool WebHost::answerTerms(bool ageChecked)
{
    if (!mTermsPending) return false;
    mTermsPending = false;
    callNativeFlag(kConsentClass, "kvumpShowTOSAndAgeDismissed", ageChecked);
    return true;
}

}  // namespace platform
