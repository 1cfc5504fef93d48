package facetfall.test;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/**
 * Starts the test host the way an application does on the device: the host
 * classes come from a class loader of their own, which the system class
 * loader does not know, and the game library is loaded through them.
 */
public final class HostLauncher {
    private HostLauncher() {}

    /** hostClasses: the folders of the host's classes, separated as a class path is. */
    public static void start(String hostClasses, String library) throws Exception {
        String[] folders = hostClasses.split(File.pathSeparator);
        URL[] path = new URL[folders.length];
        for (int i = 0; i < folders.length; ++i) path[i] = new File(folders[i]).toURI().toURL();
        URLClassLoader loader = new URLClassLoader(path, HostLauncher.class.getClassLoader());
        Thread.currentThread().setContextClassLoader(loader);
        Class<?> sink = Class.forName("com.kelvane.KVKSink", true, loader);
        sink.getMethod("loadLibrary", String.class).invoke(null, library);
    }

    /** A host class, or null when the host has no such class. */
    public static Class<?> hostClass(String name) {
        try {
            return Class.forName(name, true, Thread.currentThread().getContextClassLoader());
        } catch (ClassNotFoundException e) {
            return null;
        }
    }
}
