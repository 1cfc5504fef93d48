#pragma once

#include <jni.h>

#include <string>

// The test program's Java VM with its test host. The VM starts on first use
// with only the launcher on its class path; the launcher loads the host
// classes of this program from a class loader of their own (as on the
// device, where the system class loader does not know the application's
// classes) and the game library through them, so the library's JNI_OnLoad
// installs the JNI host. Everything here runs on the thread that started
// the VM.
class JavaHost {
public:
    // Null, with the reason in *error, when the VM or the host did not start.
    static JavaHost* Get(std::string* error);

    JNIEnv* env() const { return mEnv; }
    JavaVM* vm() const { return mVm; }

    // A host class ("com.kelvane.KVKSink"), or null when the host has none.
    jclass hostClass(const char* name);

    // Static methods and fields of a host class.
    void callVoid(jclass cls, const char* name, const char* signature, ...);
    jint callInt(jclass cls, const char* name, const char* signature);
    std::string callText(jclass cls, const char* name, const char* signature);
    void setFlag(jclass cls, const char* field, bool value);
    void setText(jclass cls, const char* field, const char* utf8);

    // The calls a host class noted since the last time, one a line.
    std::string takeCalls(jclass cls) { return callText(cls, "takeCalls", "()Ljava/lang/String;"); }

    // A Java string made from UTF-16 units, to keep the test's own texts
    // apart from the library's conversions.
    jstring javaString(const std::u16string& units);

    // Whether a Java exception is pending; it is described and cleared.
    bool exceptionPending();

private:
    JavaHost() = default;
    bool start(std::string* error);

    JavaVM* mVm = nullptr;
    JNIEnv* mEnv = nullptr;
    jclass mLauncher = nullptr;
};
