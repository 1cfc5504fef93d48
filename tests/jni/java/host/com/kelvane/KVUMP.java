package com.kelvane;

import java.util.ArrayList;
import java.util.List;

/**
 * The game's consent helper as a test host: calls are noted, the answers
 * are what the test sets, and the forms close when the test says so,
 * through the game's natives.
 */
public final class KVUMP {
    private static final List<String> calls = new ArrayList<>();

    public static boolean mayRequestAds;
    public static boolean privacyOptionsRequired;
    public static boolean consentNotRequired;
    /** The name of the method that throws instead of answering, or null. */
    public static String throwing;
    /** Consent needs no form: the result comes back within the request, as on the desktop. */
    public static boolean consentAtOnce;

    private KVUMP() {}

    public static synchronized String takeCalls() {
        String taken = String.join("\n", calls);
        calls.clear();
        return taken;
    }

    private static synchronized void note(String call) {
        calls.add(call);
        String method = call.substring(0, call.indexOf('('));
        if (method.equals(throwing)) throw new IllegalStateException("the test host refuses " + method);
    }

    public static void init() {
        note("init()");
    }

    public static void possiblyRequestConsent(boolean underAge) {
        note("possiblyRequestConsent(" + underAge + ")");
        if (consentAtOnce) kvumpConsentResult();
    }

    public static boolean mayRequestAds() {
        note("mayRequestAds()");
        return mayRequestAds;
    }

    public static boolean privacyOptionsRequired() {
        note("privacyOptionsRequired()");
        return privacyOptionsRequired;
    }

    public static void showPrivacyOptions() {
        note("showPrivacyOptions()");
    }

    public static boolean consentNotRequired() {
        note("consentNotRequired()");
        return consentNotRequired;
    }

    public static void resetConsentInformation() {
        note("resetConsentInformation()");
    }

    public static void showTOSAndAgeDialog(String title, String message, String ageLabel, String termsUrl) {
        note("showTOSAndAgeDialog(" + KVKSink.quoted(title) + ", " + KVKSink.quoted(message) + ", "
                + KVKSink.quoted(ageLabel) + ", " + KVKSink.quoted(termsUrl) + ")");
    }

    // What the player does.

    public static void finishConsent() {
        kvumpConsentResult();
    }

    public static void closePrivacyOptions() {
        kvumpShowPrivacyOptionsDismissed();
    }

    public static void closeTerms(boolean ageTicked) {
        kvumpShowTOSAndAgeDismissed(ageTicked);
    }

    private static native void kvumpConsentResult();
    private static native void kvumpShowPrivacyOptionsDismissed();
    private static native void kvumpShowTOSAndAgeDismissed(boolean ageTicked);
}
