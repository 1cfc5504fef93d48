package com.kelvane;

import java.util.ArrayList;
import java.util.List;

/**
 * A host whose device helper has only some of the methods the game calls
 * (no dialogs, no text entry, no digest, no texts) and declares none of its
 * natives; it has no consent helper at all.
 */
public final class KVKSink {
    private static final List<String> calls = new ArrayList<>();

    private KVKSink() {}

    public static void loadLibrary(String path) {
        System.load(path);
    }

    public static synchronized String takeCalls() {
        String taken = String.join("\n", calls);
        calls.clear();
        return taken;
    }

    public static synchronized void init() {
        calls.add("init()");
    }

    public static synchronized boolean isTablet() {
        calls.add("isTablet()");
        return true;
    }
}
