package facetfall.test;

import facetfall.device.GameEngine;
import java.util.ArrayList;
import java.util.List;

/**
 * A phone's activity and GL surface view, for the tests: it starts the game through the engine's
 * natives on a surface of the test's own (an EGL pbuffer its natives make, as a GLSurfaceView would
 * give one), sends frames at fixed steps, touches and keys, goes to the background and back, and
 * loses its context. What the game asks of it is noted and answered yes.
 */
public final class PhoneActivity implements GameEngine.Host {
    /** A frame interval at 60 frames a second, as the frame callback's clock counts it. */
    static final long FRAME_NANOS = 16_666_667L;

    static final int KEYCODE_BACK = 4;
    static final int KEYCODE_MENU = 82;
    static final int KEYCODE_VOLUME_UP = 24;

    private static final List<String> calls = new ArrayList<>();
    private static int width;
    private static int height;
    private static long frame;

    private PhoneActivity() {}

    public static synchronized String takeCalls() {
        String taken = String.join("\n", calls);
        calls.clear();
        return taken;
    }

    private static synchronized void note(String call) {
        calls.add(call);
    }

    // What the game asks of the activity.

    @Override
    public boolean openURL(String url) {
        note("openURL(" + url + ")");
        return true;
    }

    @Override
    public boolean openStore(String url) {
        note("openStore(" + url + ")");
        return true;
    }

    @Override
    public void quit() {
        note("quit()");
    }

    // What the test does as the phone.

    /** The activity becomes the game's host (or none is). */
    public static void attach(boolean present) {
        GameEngine.setHost(present ? new PhoneActivity() : null);
    }

    /** onCreate and the view's first surface. False when the game or the surface did not start. */
    public static boolean create(String data, String cache, String resources, int pixelWidth, int pixelHeight) {
        width = pixelWidth;
        height = pixelHeight;
        frame = 0;
        attach(true);
        if (!GameEngine.start(data, cache, resources, "en_GB")) return false;
        return showSurface();
    }

    private static boolean showSurface() {
        if (!makeSurface(width, height)) return false;
        GameEngine.surfaceCreated();
        GameEngine.surfaceChanged(width, height, 2.0f);
        return true;
    }

    /** One frame; false once the game has ended. */
    public static boolean frame() {
        return GameEngine.drawFrame(frame++ * FRAME_NANOS);
    }

    /** A touch in the view's pixels from its top left: 0 down, 1 move, 2 up. */
    public static void touch(int phase, float x, float y) {
        if (phase == 0) GameEngine.touchDown(0, x, y);
        else if (phase == 1) GameEngine.touchMove(0, x, y);
        else GameEngine.touchUp(0, x, y);
    }

    /** A key pressed and let go; whether the game took it. */
    public static boolean key(int keyCode) {
        boolean down = GameEngine.keyDown(keyCode);
        boolean up = GameEngine.keyUp(keyCode);
        return down && up;
    }

    /** onPause: the game hears of it first, then the view lets its surface (and context) go. */
    public static void pause(boolean loseSurface) {
        GameEngine.pause();
        if (loseSurface) dropSurface();
    }

    /** onResume: a new surface when the old one went, then the game hears of it. */
    public static boolean resume(boolean newSurface) {
        if (newSurface && !showSurface()) return false;
        GameEngine.resume();
        return true;
    }

    /**
     * The context goes while the game runs, without a pause, and a new surface comes. A frame asked
     * for in between, with nothing to draw into, must leave the game as it was.
     */
    public static boolean loseContext() {
        dropSurface();
        GameEngine.contextLost();
        if (!GameEngine.drawFrame(frame * FRAME_NANOS)) return false;
        return showSurface();
    }

    /** The system is short of memory. */
    public static void trimMemory() {
        GameEngine.lowMemory();
    }

    /** The loudest sample of what the game mixes for the next frames. */
    public static int audioPeak(int frames) {
        short[] pcm = new short[2 * frames];
        int mixed = GameEngine.renderAudio(pcm);
        int peak = 0;
        for (int i = 0; i < 2 * mixed; ++i) peak = Math.max(peak, Math.abs(pcm[i]));
        return peak;
    }

    /** The last frame's pixels, RGBA, top row first. */
    public static byte[] pixels() {
        return readPixels(width, height);
    }

    // The test's stand-in for the view's surface.
    private static native boolean makeSurface(int width, int height);

    private static native void dropSurface();

    private static native byte[] readPixels(int width, int height);
}
