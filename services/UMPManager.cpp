/*
 * Passes consent and age questions to one host class, by method name and signature, and takes the
 * answers back through the three native functions at the end. Init has to come first: it reads the
 * stored age and registers those functions before it starts the helper. The answers arrive as
 * changes to three static fields, which callers read through Age, ConsentRequestFinished and
 * PrivacyOptionsShowing. The remaining queries ask the host directly.
 */
#include "services/UMPManager.h"

#include "platform/HostBridge.h"
#include "platform/Log.h"
#include "storage/KeyStore.h"

int UMPManager::sAge = 0;
bool UMPManager::sConsentFinished = false;
bool UMPManager::sPrivacyOptionsShowing = false;

namespace {

constexpr const char* kConsentClass = "com/kelvane/KVUMP";
constexpr const char* kAgeKey = "tos_age";

bool CallConsent(const char* name, const char* signature, const platform::HostArgs& args = {},
                 platform::HostValue* result = nullptr)
{
    return platform::CallHost(kConsentClass, name, signature, args, result);
}

bool ConsentFlag(const char* name)
{
    platform::HostValue value;
    // "()Z" is the JNI signature of a method without parameters that returns a boolean. A failed
    // call ends the test before value is looked at, so it reads the same as a "no".
    return CallConsent(name, "()Z", {}, &value) && value.flag;
}

void RegisterAnswers()
{
    platform::HostBridge* host = platform::Host();
    if (!host) return;
    // Names and signatures must match the native methods the host class declares: "()V" takes
    // nothing, "(Z)V" takes one boolean. The count passed below has to follow the table's length.
    const platform::HostNative natives[] = {
        {"kvumpConsentResult", "()V", reinterpret_cast<void*>(&Java_com_kelvane_KVUMP_kvumpConsentResult)},
        {"kvumpShowPrivacyOptionsDismissed", "()V",
         reinterpret_cast<void*>(&Java_com_kelvane_KVUMP_kvumpShowPrivacyOptionsDismissed)},
        {"kvumpShowTOSAndAgeDismissed", "(Z)V",
         reinterpret_cast<void*>(&Java_com_kelvane_KVUMP_kvumpShowTOSAndAgeDismissed)},
    };
    host->registerNatives(kConsentClass, natives, 3);
}

}  // namespace

void UMPManager::Init()
{
    const int stored = UDGetInteger(kAgeKey);
    // A stored 1 or 2 is kept; a 7, for example, becomes kAgeNotAnswered.
    sAge = stored == kAgeConfirmed || stored == kAgeNotConfirmed ? stored : kAgeNotAnswered;
    // Done before "init", so that the helper finds its answer functions bound from the moment it
    // runs.
    RegisterAnswers();
    CallConsent("init", "()V");
}

int UMPManager::Age()
{
    return sAge;
}

bool UMPManager::ShowTOSAndAgeDialog(const char* title, const char* message, const char* ageLabel, const char* termsURL)
{
    using platform::HostArg;
    // The signature names four strings and no result, so the list must hold four strings in the
    // order the host expects.
    if (CallConsent(
            "showTOSAndAgeDialog", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
            {HostArg::String(title), HostArg::String(message), HostArg::String(ageLabel), HostArg::String(termsURL)}))
        return true;
    platform::Log("KVUMP showTOSAndAgeDialog unavailable");
    return false;
}

void UMPManager::RequestConsent(bool underAge)
{
    if (CallConsent("possiblyRequestConsent", "(Z)V", {platform::HostArg::Bool(underAge)})) return;
    platform::Log("KVUMP possiblyRequestConsent unavailable, going on without consent");
    sConsentFinished = true;
}

bool UMPManager::ConsentRequestFinished()
{
    return sConsentFinished;
}

bool UMPManager::ShouldShowPrivacyButton()
{
    return ConsentFlag("privacyOptionsRequired");
}

void UMPManager::ShowPrivacyOptions()
{
    // Raised before the call, since the host may close the form during it;
    // a host that cannot show the form (no method, or it threw) leaves the
    // flag as it was.
    const bool wasShowing = sPrivacyOptionsShowing;
    sPrivacyOptionsShowing = true;
    // Goes back to the earlier value, not to false: a form that was already open still counts as
    // showing after a second call fails.
    if (!CallConsent("showPrivacyOptions", "()V")) sPrivacyOptionsShowing = wasShowing;
}

bool UMPManager::PrivacyOptionsShowing()
{
    return sPrivacyOptionsShowing;
}

bool UMPManager::MayRequestAds()
{
    // Asked anew on each call and not cached, so a change in the host's answer shows at the next
    // query.
    return ConsentFlag("mayRequestAds");
}
bool UMPManager::ConsentNotRequired()
{
    return ConsentFlag("consentNotRequired");
}
void UMPManager::ResetConsentInformation()
{
    CallConsent("resetConsentInformation", "()V");
}

extern "C" {

// Tells that the request is over, not how it ended; MayRequestAds gives the outcome.
void Java_com_kelvane_KVUMP_kvumpConsentResult(JNIEnv*, jclass)
{
    platform::Log("KVUMP kvumpConsentResult");
    UMPManager::sConsentFinished = true;
}

void Java_com_kelvane_KVUMP_kvumpShowPrivacyOptionsDismissed(JNIEnv*, jclass)
{
    platform::Log("KVUMP kvumpShowPrivacyOptionsDismissed");
    UMPManager::sPrivacyOptionsShowing = false;
}

void Java_com_kelvane_KVUMP_kvumpShowTOSAndAgeDismissed(JNIEnv*, jclass, jboolean ageChecked)
{
    const bool checked = ageChecked != 0;
    platform::Log("KVUMP kvumpShowTOSAndAgeDismissed %d", checked ? 1 : 0);
    // An unticked box is an answer too: it is kept as 2, which sets it apart from 0, never
    // answered.
    UMPManager::sAge = checked ? UMPManager::kAgeConfirmed : UMPManager::kAgeNotConfirmed;
    // Init reads this value at the next start.
    UDSetInteger(kAgeKey, UMPManager::sAge, true);
}

}  // extern "C"
