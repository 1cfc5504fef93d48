/*
 * Shows the game's boxes as HTML and brings the player's answers back. An open call passes its
 * texts to ff_box_open, which builds the box and returns at once; a later click or key calls
 * ff_box_answered, which finds the host through sHost. The host then posts the answer, and it
 * reaches the game at a later poll. The device facts are read afresh from the browser on each
 * call.
 */
#include "platform/web/WebHost.h"

#include <emscripten.h>

#include <string>

#include "platform/web/PageFacts.h"

namespace {

platform::WebHost* sHost = nullptr;

// Keeps a null argument apart from an empty one: in a message box a null label makes no button, an
// empty one does. The pointer is borrowed from the argument, which is enough because ff_box_open
// copies the texts before it returns.
const char* OrNull(const platform::HostArg& arg)
{
    return arg.isNull ? nullptr : arg.text.c_str();
}

// The script in ff_box_open compares with these numbers as literals and sends the same number
// back, so both must change together.
enum BoxKind { kDialogBox = 0, kInputBox = 1, kTermsBox = 2 };

}  // namespace

// The page's boxes answer here.
extern "C" EMSCRIPTEN_KEEPALIVE void ff_box_answered(int kind, int value, const char* text)
{
    // A box can outlive its host on the page; its answer is then dropped.
    if (!sHost) return;
    if (kind == kDialogBox)
        sHost->DialogAnswered(value);
    else if (kind == kInputBox)
        sHost->InputAnswered(value ? text : nullptr);
    else if (kind == kTermsBox)
        sHost->TermsAnswered(value != 0);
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
        // The number follows the label's place, not the count of buttons: with the second label
        // null, the two buttons answer 1 and 3. The first button made gets the focus.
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
        // The value tells OK from Cancel, so confirming an empty field still counts as an entry.
        button("OK", () => 1, () => input.value);
        focus = input;
        onEscape = () => answer(0, "");
        onEnter = () => answer(1, input.value);
    } else {
        // This box sets no onEscape, so it is left only through OK or Enter, with the tick as it
        // stands.
        const label = el("label", "ff-age");
        const tick = el("input", "ff-tick");
        tick.type = "checkbox";
        label.appendChild(tick);
        label.appendChild(document.createTextNode(" " + (text(first) || "")));
        box.appendChild(label);
        const url = text(second) || "";
        // A link is made only for a web address without spaces or control characters; for others
        // the box appears without one. The prefix test is case-sensitive.
        const web = (url.startsWith("https://") || url.startsWith("http://")) && url.split("").every((c) => c > " ");
        if (web) {
            const link = el("a", "ff-link", "Terms of use");
            link.href = url;
            link.target = "_blank";
            link.rel = "noopener noreferrer";
            box.appendChild(el("p", "ff-terms")).appendChild(link);
        }
        // Read at the moment of the answer, since the tick may change while the box is open.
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

// Only an explicit false counts as offline; a browser that does not tell is taken as online.
EM_JS(int, ff_page_online, (), {
    return navigator.onLine === false ? 0 : 1;
});

// The first preferred language wins over the single one; with neither, the result is an empty
// string. A tag too long for the buffer is cut to fit, terminator included.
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

}  // namespace

WebHost::WebHost(const WebHostSettings& settings) : HelperHost(settings)
{
    sHost = this;
}

WebHost::~WebHost()
{
    // A newer host may have taken over the answers; destroying the older one must not cut it off.
    if (sHost == this) sHost = nullptr;
}

bool WebHost::hasConnection()
{
    return ff_page_online() != 0;
}
std::string WebHost::countryCode()
{
    return CountryFromTag(BrowserLanguageTag());
}
std::string WebHost::languageCode()
{
    return LanguageFromTag(BrowserLanguageTag());
}

// Message boxes: one button per label given, answered with its number (1 to
// 3 in the order of the labels), or 0 when the box was closed otherwise.
void WebHost::openDialog(const HostArgs& args)
{
    ff_box_open(kDialogBox, OrNull(args[0]), OrNull(args[1]), OrNull(args[2]), OrNull(args[3]), OrNull(args[4]));
}

// The first argument is the title, the second the text the field starts with.
void WebHost::openTextEntry(const HostArgs& args)
{
    ff_box_open(kInputBox, OrNull(args[0]), nullptr, OrNull(args[1]), nullptr, nullptr);
}

// In order: title, message, the label beside the tick box and the address of the terms.
void WebHost::openTermsBox(const HostArgs& args)
{
    ff_box_open(kTermsBox, OrNull(args[0]), OrNull(args[1]), OrNull(args[2]), OrNull(args[3]), nullptr);
}

// The page's answers arrive with the next frame, as a phone's host sends them.

void WebHost::DialogAnswered(int button)
{
    // Queued because this runs inside the browser's event handler, outside the game's frame.
    post([this, button]() { answerDialog(button); });
}

void WebHost::InputAnswered(const char* text)
{
    // The page frees the text as soon as ff_box_answered returns, before the task runs, so the
    // task carries its own copy.
    if (text)
        post([this, entered = std::string(text)]() { answerInput(entered.c_str()); });
    else
        post([this]() { answerInputCancel(); });
}

void WebHost::TermsAnswered(bool ageChecked)
{
    post([this, ageChecked]() { answerTerms(ageChecked); });
}

}  // namespace platform
