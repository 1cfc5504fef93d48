package com.kelvane;

import java.nio.charset.StandardCharsets;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.ArrayList;
import java.util.List;

/**
 * The game's device helper as a test host: every call the game makes is
 * noted, the answers are what the test sets, and dialogs are answered when
 * the test says so, through the game's natives, on the calling thread.
 */
public final class KVKSink {
    private static final List<String> calls = new ArrayList<>();

    public static boolean tablet;
    public static boolean connection;
    public static String uniqueId;
    public static String countryCode;
    public static String languageCode;
    /** The name of the method that throws instead of answering, or null. */
    public static String throwing;

    private KVKSink() {}

    public static void loadLibrary(String path) {
        System.load(path);
    }

    /** The calls since the last time, one a line. */
    public static synchronized String takeCalls() {
        String taken = String.join("\n", calls);
        calls.clear();
        return taken;
    }

    public static int liveThreads() {
        return Thread.activeCount();
    }

    /** The name of the Java thread the game calls from. */
    public static String currentThread() {
        return Thread.currentThread().getName();
    }

    static String quoted(String text) {
        return text == null ? "null" : "\"" + text + "\"";
    }

    private static synchronized void note(String method, String call) {
        calls.add(call);
        if (method.equals(throwing)) throw new IllegalStateException("the test host refuses " + method);
    }

    // The helper's methods.

    public static void init() {
        note("init", "init()");
    }

    public static boolean isTablet() {
        note("isTablet", "isTablet()");
        return tablet;
    }

    public static void pause() {
        note("pause", "pause()");
    }

    public static void resume() {
        note("resume", "resume()");
    }

    public static boolean hasConnection() {
        note("hasConnection", "hasConnection()");
        return connection;
    }

    public static String getUniqueID() {
        note("getUniqueID", "getUniqueID()");
        return uniqueId;
    }

    public static String getCountryCode() {
        note("getCountryCode", "getCountryCode()");
        return countryCode;
    }

    public static String getLanguageCode() {
        note("getLanguageCode", "getLanguageCode()");
        return languageCode;
    }

    public static void showDialog(String title, String message, String button1, String button2, String button3,
                                  boolean flag) {
        note("showDialog", "showDialog(" + quoted(title) + ", " + quoted(message) + ", " + quoted(button1) + ", "
                + quoted(button2) + ", " + quoted(button3) + ", " + flag + ")");
    }

    public static void showInputDialog(String title, String text) {
        note("showInputDialog", "showInputDialog(" + quoted(title) + ", " + quoted(text) + ")");
    }

    public static String md5(String text) throws NoSuchAlgorithmException {
        note("md5", "md5(" + quoted(text) + ")");
        if (text == null) return null;
        byte[] digest = MessageDigest.getInstance("MD5").digest(text.getBytes(StandardCharsets.UTF_8));
        StringBuilder hex = new StringBuilder();
        for (byte b : digest) hex.append(String.format("%02x", b & 0xff));
        return hex.toString();
    }

    // What the player does.

    public static void pressButton(int button) {
        kvksinkDialogClosed(button);
    }

    public static void confirmInput(String text) {
        kvksinkInputSuccess(text);
    }

    public static void cancelInput() {
        kvksinkInputCanceled();
    }

    private static native void kvksinkInputSuccess(String text);
    private static native void kvksinkInputCanceled();
    private static native void kvksinkDialogClosed(int button);
}
