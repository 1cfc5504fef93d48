#pragma once

#include "platform/HostJni.h"

// The game's side of the host's privacy-consent helper: the terms-and-age
// dialog of the first start (its answer kept in the key store under
// "tos_age"), the consent request that answer calls for, and the
// privacy-options form of the settings screen. Every query answers false and
// every command does nothing when the host lacks the method.
class UMPManager {
public:
    // The terms-and-age answer, as Age() gives it and "tos_age" keeps it.
    enum AgeAnswer { kAgeNotAnswered = 0, kAgeConfirmed = 1, kAgeNotConfirmed = 2 };

    // Reads the stored answer and starts the host's helper. A stored value
    // the game never writes is no answer: the terms are asked again.
    static void Init();

    static int Age();
    // False when the host cannot show the dialog (no helper, or it failed):
    // then no answer will come.
    static bool ShowTOSAndAgeDialog(const char* title, const char* message, const char* ageLabel, const char* termsURL);

    // The host answers with kvumpConsentResult whether or not it had to ask.
    // A host without the helper, or whose request fails, will not answer:
    // the request then counts as finished, as when no consent is needed.
    static void RequestConsent(bool underAge);
    static bool ConsentRequestFinished();

    static bool ShouldShowPrivacyButton();
    static void ShowPrivacyOptions();
    static bool PrivacyOptionsShowing();

    static bool MayRequestAds();
    static bool ConsentNotRequired();
    static void ResetConsentInformation();

    static int sAge;
    static bool sConsentFinished;
    static bool sPrivacyOptionsShowing;
};

// The answers, called by the host on the main thread.
extern "C" {
void Java_com_kelvane_KVUMP_kvumpConsentResult(JNIEnv* env, jclass cls);
void Java_com_kelvane_KVUMP_kvumpShowPrivacyOptionsDismissed(JNIEnv* env, jclass cls);
void Java_com_kelvane_KVUMP_kvumpShowTOSAndAgeDismissed(JNIEnv* env, jclass cls, jboolean ageChecked);
}
