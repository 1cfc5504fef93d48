// The desktop host's privacy-consent helper: the terms-and-age dialog of the
// first start, and consent, which the desktop never needs to ask for.
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DialogText.h"
#include "platform/Log.h"
#include "platform/OpenURL.h"

namespace platform {

namespace {

constexpr const char* kConsentClass = "com/kelvane/KVUMP";
constexpr const char* kTermsSignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

std::string Text(const HostArg& arg) { return arg.isNull ? std::string() : arg.text; }

// Two thirds of a second at 60 frames a second: the menu's fade-in.
constexpr int kTermsBoxDelayFrames = 40;

enum TermsButton { kTermsOpen = 1, kTermsToggleAge = 2, kTermsAccept = 3 };

// One showing of the terms box: the explanation, the age box drawn as a
// button that ticks and unticks it, a button that opens the terms, and OK.
// -1 when no box could be shown.
int ShowTermsBox(const std::string& title, const std::string& message, const std::string& ageLabel,
                 const std::string& termsURL, bool ticked)
{
    const std::string text = DialogTextFor(message + "\n\n" + termsURL);
    const std::string ageButton = std::string(ticked ? "[x]" : "[ ]") + ForTheMouse(ageLabel);
    const SDL_MessageBoxButtonData buttons[] = {
        {0, kTermsOpen, "Terms"},
        {0, kTermsToggleAge, ageButton.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kTermsAccept, "OK"},
    };
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.window = SDL_GL_GetCurrentWindow();
    const std::string shownTitle = ForTheMouse(title);
    box.title = shownTitle.c_str();
    box.message = text.c_str();
    box.numbuttons = 3;
    box.buttons = buttons;
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Log("KVUMP terms dialog could not be shown: %s", SDL_GetError());
        return -1;
    }
    return pressed;
}

}  // namespace

void DesktopHost::addConsentMethods()
{
    auto nothing = [](const HostArgs&) { return HostValue::Void(); };
    auto yes = [](const HostArgs&) { return HostValue::Bool(true); };
    auto no = [](const HostArgs&) { return HostValue::Bool(false); };
    addMethod(kConsentClass, "init", "()V", nothing);
    // No consent form is needed here: the answer is there at once.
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
    addMethod(kConsentClass, "showTOSAndAgeDialog", kTermsSignature,
              [this](const HostArgs& args) { return showTermsDialog(args); });
}

HostValue DesktopHost::showTermsDialog(const HostArgs& args)
{
    const std::string title = Text(args[0]);
    if (mSettings.scriptedAnswers) {
        mTermsPending = true;
        Log("KVUMP terms dialog \"%s\" waits for a scripted answer", title.c_str());
        return HostValue::Void();
    }

    // The box blocks the frames until it is answered, so it waits until the
    // screen behind it has faded in instead of leaving the window dark.
    postAfterFrames(kTermsBoxDelayFrames, [this, title, message = Text(args[1]), ageLabel = Text(args[2]), termsURL = Text(args[3])]() {
        bool ticked = false;
        for (;;) {
            const int pressed = ShowTermsBox(title, message, ageLabel, termsURL, ticked);
            if (pressed == kTermsOpen) {
                OpenURL(termsURL.c_str());
            } else if (pressed == kTermsToggleAge) {
                ticked = !ticked;
            } else {
                break;  // OK, closed, or no box at all
            }
        }
        callNativeFlag(kConsentClass, "kvumpShowTOSAndAgeDismissed", ticked);
    });
    return HostValue::Void();
}

bool DesktopHost::answerTerms(bool ageChecked)
{
    if (!mTermsPending) return false;
    mTermsPending = false;
    callNativeFlag(kConsentClass, "kvumpShowTOSAndAgeDismissed", ageChecked);
    return true;
}

}  // namespace platform
