package facetfall.device;

/**
 * The game for a phone's activity and its GL surface view.
 *
 * <p>The activity loads the library first ({@code System.loadLibrary("facetfall")}), sets its
 * {@link Host} and calls {@link #start} once with its folders. Its GLSurfaceView's renderer calls
 * {@link #surfaceCreated} and {@link #surfaceChanged} from its own callbacks and
 * {@link #drawFrame} from {@code onDrawFrame}; the first surface with a size launches the game.
 * Everything else goes to the same thread, the game's main thread: the activity queues its
 * touches, keys, pause and resume there ({@code queueEvent}). Pause comes before the view lets its
 * surface go (before {@code GLSurfaceView.onPause}), since the game saves then and keeps the
 * pictures it drew, which a new GL context gets back. The host helper classes
 * {@code com.kelvane.KVKSink} and {@code com.kelvane.KVUMP} deliver their answers on that thread
 * too.
 *
 * <p>Sound is mixed in the library: an audio track of 16-bit stereo at {@link #audioSampleRate}
 * pulls it with {@link #renderAudio}, on a thread of its own.
 */
public final class GameEngine {
    /** What the game asks of its activity; on a phone each is an intent or finishes it. */
    public interface Host {
        /** Opens a web address in the browser; false when nothing can open it. */
        boolean openURL(String url);

        /** Opens a store address ("market://") in the store; false when nothing can open it. */
        boolean openStore(String url);

        /**
         * The player has quit and everything is saved: the activity finishes. A game that ended does
         * not start again in the same process, so the process should end with it.
         */
        void quit();
    }

    private static volatile Host host;

    private GameEngine() {}

    public static void setHost(Host activity) {
        host = activity;
    }

    // The game's requests, called by the library on its main thread.

    static boolean openURL(String url) {
        Host h = host;
        return h != null && h.openURL(url);
    }

    static boolean openStore(String url) {
        Host h = host;
        return h != null && h.openStore(url);
    }

    static void quit() {
        Host h = host;
        if (h != null) h.quit();
    }

    /**
     * Starts the game with the activity's folders (the player's files, downloads, and the unpacked
     * resources) and the device's locale ("en_GB"). False when it cannot start. A start while the
     * game runs carries on with it.
     */
    public static native boolean start(String dataFolder, String cacheFolder, String resourceFolder,
                                       String locale);

    /** A GL ES 2 context is new and current: the first, or one that replaces a lost one. */
    public static native void surfaceCreated();

    /** The surface's size in pixels, and its density (pixels per density-independent pixel). */
    public static native void surfaceChanged(int width, int height, float density);

    /**
     * Draws one frame at the frame's time (System.nanoTime or the frame callback's). False once the
     * game has ended: {@link Host#quit} has been called.
     */
    public static native boolean drawFrame(long frameTimeNanos);

    /** Touches in the surface's pixels from its top left, as MotionEvent gives them. */
    public static native void touchDown(int pointer, float x, float y);

    public static native void touchMove(int pointer, float x, float y);

    public static native void touchUp(int pointer, float x, float y);

    public static native void touchCancel();

    /** A key by its KeyEvent code; true when the game takes it (back and menu). */
    public static native boolean keyDown(int keyCode);

    public static native boolean keyUp(int keyCode);

    /** The activity leaves the foreground: the game saves and stops. */
    public static native void pause();

    public static native void resume();

    /** The system is short of memory (onTrimMemory, onLowMemory). */
    public static native void lowMemory();

    /**
     * The GL context has gone without a pause before it; a new one comes with surfaceCreated. Only
     * a pause keeps the pictures the game drew, so those drawn since the last one come back empty.
     */
    public static native void contextLost();

    public static native int audioSampleRate();

    /** Fills the buffer with mixed stereo samples, left and right in turn; returns the frames. */
    public static native int renderAudio(short[] pcm);
}
