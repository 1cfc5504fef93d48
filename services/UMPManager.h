#pragma once

#include "platform/HostJni.h"

// The game's side of the host's privacy-consent helper: the terms-and-age
// dialog of the first start (its answer kept in the key store under
// "tos_age"), the consent request that answer calls for, and the
// privacy-options form of the settings screen. Every query answers false and
// every command does nothing when the host lacks the method.
class UMPManager {
public:
    // Reads the stored answer and starts the host's helper.
    static void Init();

    // 0 not answered yet, 1 the player confirmed being 16 or older, 2 not.
    static int Age();
    static void ShowTOSAndAgeDialog(const char* title, const char* message, const char* ageLabel,
                                    const char* termsURL);

    // The host answers with kvumpConsentResult whether or not it had to ask.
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
