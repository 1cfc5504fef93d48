/*
 * Runs a Java VM inside the test process and wraps the JNI calls the tests make on it. Starting it
 * creates the VM, finds the launcher class and has the launcher load the host classes and the game
 * library; after that, classes are looked up by name through the launcher, and the call and field
 * helpers work on the classes it returns. Lookups and Java calls are followed by a check that
 * clears a pending exception, because most JNI functions must not be called while one is pending.
 * Failures to start come back as text, while failures in the call and field helpers are recorded
 * as test failures.
 */
#include "JavaHost.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <vector>

namespace {

// Copies the characters out before releasing them, so the result does not depend on the Java
// string. A null reference reads as "(null)", which keeps it distinct from an empty string.
std::string ReadJava(JNIEnv* env, jstring text)
{
    if (!text) return "(null)";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(text, chars);
    return out;
}

}  // namespace

JavaHost* JavaHost::Get(std::string* error)
{
    static JavaHost* host = nullptr;
    static std::string startError;
    static bool tried = false;
    // The start is attempted once per process. After a failure, later calls return null with the
    // same stored reason and do not try to create a second VM.
    if (!tried) {
        tried = true;
        JavaHost* starting = new JavaHost();
        if (starting->start(&startError)) host = starting;
    }
    if (!host && error) *error = startError;
    return host;
}

bool JavaHost::start(std::string* error)
{
    // The option list keeps bare pointers, so this string has to live until JNI_CreateJavaVM has
    // returned.
    std::string classPath = std::string("-Djava.class.path=") + FACETFALL_LAUNCHER_CLASSES;
    std::vector<JavaVMOption> options;
    for (const char* option : {classPath.c_str(),
                               "-Xcheck:jni",  // misuse of JNI by the library is fatal
                               "-Xrs",         // the test process keeps its own signals
                               "-Xmx64m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1", "-XX:-UsePerfData"}) {
        JavaVMOption o{};
        o.optionString = const_cast<char*>(option);
        options.push_back(o);
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the VM does not know fails the start, so the JNI checking asked for above cannot
    // be dropped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&mVm, &env, &args) != JNI_OK) {
        *error = "the Java VM did not start";
        return false;
    }
    mEnv = static_cast<JNIEnv*>(env);

    jclass launcher = mEnv->FindClass("facetfall/test/HostLauncher");
    // The exception test comes first so that it always runs: a failed FindClass returns null and
    // also leaves an exception pending, which has to be cleared.
    if (exceptionPending() || !launcher) {
        *error = "no launcher class in " FACETFALL_LAUNCHER_CLASSES;
        return false;
    }
    // A global reference is needed because the class is kept in a member and used by later calls.
    mLauncher = static_cast<jclass>(mEnv->NewGlobalRef(launcher));
    mEnv->DeleteLocalRef(launcher);
    jmethodID startHost = mEnv->GetStaticMethodID(mLauncher, "start", "(Ljava/lang/String;Ljava/lang/String;)V");
    jstring classes = mEnv->NewStringUTF(FACETFALL_HOST_CLASSES);
    jstring library = mEnv->NewStringUTF(FACETFALL_JNI_LIBRARY);
    mEnv->CallStaticVoidMethod(mLauncher, startHost, classes, library);
    mEnv->DeleteLocalRef(classes);
    mEnv->DeleteLocalRef(library);
    if (exceptionPending()) {
        *error = "the host classes or " FACETFALL_JNI_LIBRARY " did not load";
        return false;
    }
    return true;
}

jclass JavaHost::hostClass(const char* name)
{
    // Takes the dotted form of the name, unlike FindClass above, which wants slashes. Each
    // successful call hands the caller a new global reference.
    jmethodID find = mEnv->GetStaticMethodID(mLauncher, "hostClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jstring javaName = mEnv->NewStringUTF(name);
    jobject found = mEnv->CallStaticObjectMethod(mLauncher, find, javaName);
    mEnv->DeleteLocalRef(javaName);
    if (exceptionPending() || !found) return nullptr;
    jclass global = static_cast<jclass>(mEnv->NewGlobalRef(found));
    mEnv->DeleteLocalRef(found);
    return global;
}

// The test host's own methods never throw; when one does, or is missing,
// the test fails.
void JavaHost::callVoid(jclass cls, const char* name, const char* signature, ...)
{
    jmethodID method = mEnv->GetStaticMethodID(cls, name, signature);
    // A missing method leaves NoSuchMethodError pending; it is cleared here before the failure is
    // reported, so that later JNI calls remain allowed.
    if (exceptionPending() || !method) {
        ADD_FAILURE() << "the test host has no " << name << signature;
        return;
    }
    va_list args;
    va_start(args, signature);
    // The signature alone tells the VM how to read the arguments, so they must match it in number
    // and type. A float passed through the ellipsis arrives as a double, which is what JNI expects
    // for an F parameter.
    mEnv->CallStaticVoidMethodV(cls, method, args);
    va_end(args);
    if (exceptionPending()) ADD_FAILURE() << "the test host's " << name << " threw";
}

jint JavaHost::callInt(jclass cls, const char* name, const char* signature)
{
    jmethodID method = mEnv->GetStaticMethodID(cls, name, signature);
    if (exceptionPending() || !method) {
        ADD_FAILURE() << "the test host has no " << name << signature;
        return -1;
    }
    const jint value = mEnv->CallStaticIntMethod(cls, method);
    if (exceptionPending()) ADD_FAILURE() << "the test host's " << name << " threw";
    return value;
}

std::string JavaHost::callText(jclass cls, const char* name, const char* signature)
{
    jmethodID method = mEnv->GetStaticMethodID(cls, name, signature);
    if (exceptionPending() || !method) {
        ADD_FAILURE() << "the test host has no " << name << signature;
        return "";
    }
    jstring text = static_cast<jstring>(mEnv->CallStaticObjectMethod(cls, method));
    // Checked before the result is read, since string functions may not be called with an
    // exception pending.
    if (exceptionPending()) {
        ADD_FAILURE() << "the test host's " << name << " threw";
        return "";
    }
    std::string out = ReadJava(mEnv, text);
    if (text) mEnv->DeleteLocalRef(text);
    return out;
}

void JavaHost::setFlag(jclass cls, const char* field, bool value)
{
    jfieldID id = mEnv->GetStaticFieldID(cls, field, "Z");
    if (exceptionPending() || !id) {
        ADD_FAILURE() << "the test host has no flag " << field;
        return;
    }
    mEnv->SetStaticBooleanField(cls, id, value ? JNI_TRUE : JNI_FALSE);
}

void JavaHost::setText(jclass cls, const char* field, const char* utf8)
{
    jfieldID id = mEnv->GetStaticFieldID(cls, field, "Ljava/lang/String;");
    if (exceptionPending() || !id) {
        ADD_FAILURE() << "the test host has no text " << field;
        return;
    }
    // A null pointer stores a Java null in the field, while "" stores an empty string.
    jstring text = utf8 ? mEnv->NewStringUTF(utf8) : nullptr;
    mEnv->SetStaticObjectField(cls, id, text);
    if (text) mEnv->DeleteLocalRef(text);
}

jstring JavaHost::javaString(const std::u16string& units)
{
    // Units are copied one for one, so surrogate pairs, even unpaired halves, reach Java
    // unchanged. The caller gets a local reference.
    std::vector<jchar> chars(units.begin(), units.end());
    return mEnv->NewString(chars.data(), static_cast<jsize>(chars.size()));
}

// Asking consumes the exception: a second call straight after a true answer returns false.
bool JavaHost::exceptionPending()
{
    if (!mEnv->ExceptionCheck()) return false;
    mEnv->ExceptionDescribe();
    mEnv->ExceptionClear();
    return true;
}
