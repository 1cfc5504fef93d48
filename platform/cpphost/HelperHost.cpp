/*
 * Answers the game's two helper classes with C++ functions added at construction. Simple questions
 * are answered on the spot; a message box, text entry or terms dialog sets a pending flag and is
 * then either opened or left for a script. Its answer comes back through one of the answer
 * methods, which clears the flag and calls the game's native. The automation hooks lead to those
 * same methods, so they share the flags.
 */
#include "platform/cpphost/HelperHost.h"

#include "platform/Automation.h"
#include "platform/Log.h"
#include "platform/Md5.h"
#include "platform/cpphost/HostId.h"

namespace platform {

HelperHost::HelperHost(const HelperHostSettings& settings)
    : mScriptedAnswers(settings.scriptedAnswers), mHostId(LoadOrCreateHostId(settings.folder))
{
    addSinkMethods();
    addConsentMethods();
    AutomationHooks& hooks = Automation();
    // The hooks are set whether or not answers are scripted, so automation can also answer a
    // dialog that was opened. An answer with nothing pending is only logged.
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

// The hooks hold a bare this, so they are emptied before the object goes.
HelperHost::~HelperHost()
{
    AutomationHooks& hooks = Automation();
    hooks.answerDialog = nullptr;
    hooks.answerInput = nullptr;
    hooks.answerInputCancel = nullptr;
    hooks.answerTerms = nullptr;
    // Another host may have been set since; that one is left in place.
    if (Host() == this) SetHost(nullptr);
}

void HelperHost::addSinkMethods()
{
    auto nothing = [](const HostArgs&) { return HostValue::Void(); };
    addMethod(kSinkClass, "init", "()V", nothing);
    addMethod(kSinkClass, "pause", "()V", nothing);
    addMethod(kSinkClass, "resume", "()V", nothing);
    addMethod(kSinkClass, "isTablet", "()Z", [](const HostArgs&) { return HostValue::Bool(false); });
    addMethod(kSinkClass, "hasConnection", "()Z", [this](const HostArgs&) { return HostValue::Bool(hasConnection()); });
    addMethod(kSinkClass, "getUniqueID", "()Ljava/lang/String;",
              [this](const HostArgs&) { return HostValue::String(mHostId.c_str()); });
    addMethod(kSinkClass, "getCountryCode", "()Ljava/lang/String;",
              [this](const HostArgs&) { return HostValue::String(countryCode().c_str()); });
    addMethod(kSinkClass, "getLanguageCode", "()Ljava/lang/String;",
              [this](const HostArgs&) { return HostValue::String(languageCode().c_str()); });
    addMethod(kSinkClass, "md5", "(Ljava/lang/String;)Ljava/lang/String;", [](const HostArgs& args) {
        if (args[0].isNull) return HostValue::String(nullptr);
        char digest[kMd5HexSize];
        Md5Hex(args[0].text.data(), args[0].text.size(), digest);
        return HostValue::String(digest);
    });
    addMethod(kSinkClass, "showDialog",
              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
              [this](const HostArgs& args) {
                  if (waitForAnswer(&mDialogPending, "KVKSINK", "message box", args)) openDialog(args);
                  return HostValue::Void();
              });
    addMethod(kSinkClass, "showInputDialog", "(Ljava/lang/String;Ljava/lang/String;)V", [this](const HostArgs& args) {
        if (waitForAnswer(&mInputPending, "KVKSINK", "text entry", args)) openTextEntry(args);
        return HostValue::Void();
    });
}

void HelperHost::addConsentMethods()
{
    auto nothing = [](const HostArgs&) { return HostValue::Void(); };
    auto yes = [](const HostArgs&) { return HostValue::Bool(true); };
    auto no = [](const HostArgs&) { return HostValue::Bool(false); };
    addMethod(kConsentClass, "init", "()V", nothing);
    // No advertising is shown here, so no consent form is needed: the answer
    // is there at once.
    addMethod(kConsentClass, "possiblyRequestConsent", "(Z)V", [this](const HostArgs&) {
        // The native runs inside this call, so the game hears the result before
        // possiblyRequestConsent returns.
        callNativeVoid(kConsentClass, "kvumpConsentResult");
        return HostValue::Void();
    });
    addMethod(kConsentClass, "mayRequestAds", "()Z", yes);
    addMethod(kConsentClass, "privacyOptionsRequired", "()Z", no);
    addMethod(kConsentClass, "showPrivacyOptions", "()V", [this](const HostArgs&) {
        // Nothing is shown, so the dismissal is reported at once and the game is not left waiting.
        callNativeVoid(kConsentClass, "kvumpShowPrivacyOptionsDismissed");
        return HostValue::Void();
    });
    addMethod(kConsentClass, "consentNotRequired", "()Z", yes);
    addMethod(kConsentClass, "resetConsentInformation", "()V", nothing);
    addMethod(kConsentClass, "showTOSAndAgeDialog",
              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
              [this](const HostArgs& args) {
                  if (waitForAnswer(&mTermsPending, "KVUMP", "terms dialog", args)) openTermsBox(args);
                  return HostValue::Void();
              });
}

// Marks a dialog as pending and returns true when the caller should open it. With scripted answers
// it logs the first argument and returns false, and the flag stays set until an answer arrives.
bool HelperHost::waitForAnswer(bool* pending, const char* helper, const char* what, const HostArgs& args)
{
    *pending = true;
    if (!mScriptedAnswers) return true;
    Log("%s %s \"%s\" waits for a scripted answer", helper, what, Text(args[0]).c_str());
    return false;
}

// Returns false when nothing is pending, so a second answer to the same box does not reach the
// game. The flag is cleared before the native runs: if the native asks for another box at once,
// its new flag is not wiped afterwards.
bool HelperHost::answerDialog(int button)
{
    if (!mDialogPending) return false;
    mDialogPending = false;
    callNative(kSinkClass, "kvksinkDialogClosed", button);
    return true;
}

bool HelperHost::answerInput(const char* text)
{
    if (!mInputPending) return false;
    mInputPending = false;
    // Null becomes an empty string, as callNativeText would hand a null on to the native.
    callNativeText(kSinkClass, "kvksinkInputSuccess", text ? text : "");
    return true;
}

bool HelperHost::answerInputCancel()
{
    // Shares its flag with answerInput, so one entry ends in either text or cancel, not both.
    if (!mInputPending) return false;
    mInputPending = false;
    callNativeVoid(kSinkClass, "kvksinkInputCanceled");
    return true;
}

// An unticked age box is still an answer: false is passed on and the dialog no longer waits.
bool HelperHost::answerTerms(bool ageChecked)
{
    if (!mTermsPending) return false;
    mTermsPending = false;
    callNativeFlag(kConsentClass, "kvumpShowTOSAndAgeDismissed", ageChecked);
    return true;
}

}  // namespace platform
