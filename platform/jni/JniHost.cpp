/*
 * Finds static methods of Java classes by name and calls them, turning arguments and results
 * between the game's types and Java's. findStaticMethod checks the signature, gets the class from
 * classFor and fills a HostMethod, which callStatic later uses without another lookup. classFor
 * keeps each class it finds as a global reference, trying JNI's own lookup first and the kept
 * class loader second. One mutex guards that cache and the loader, and it is let go before any
 * class is looked up, so Java code never runs under it. Each step that can raise a Java exception
 * is followed by a check, since most JNI calls are forbidden while one is pending.
 */
#include "platform/jni/JniHost.h"

#include <vector>

#include "platform/Log.h"
#include "platform/jni/JniText.h"
#include "platform/jni/JniVm.h"

namespace platform {
namespace jni {

namespace {

std::string Doing(const char* what, const std::string& className, const std::string& name)
{
    return std::string(what) + " " + className + "." + name;
}

// The local references made for the first count arguments, released.
void ReleaseJavaArgs(JNIEnv* env, const HostArgs& args, const std::vector<jvalue>& values, size_t count)
{
    // The kind is tested first because jvalue is a union: reading l from an entry that holds a
    // flag would take the flag for a reference. Null texts have no reference to release.
    for (size_t i = 0; i < count; ++i)
        if (args[i].kind == HostArg::kString && values[i].l) env->DeleteLocalRef(values[i].l);
}

// Java strings and flags for the arguments; false (with nothing left to
// release) when the VM could not make a string.
bool MakeJavaArgs(JNIEnv* env, const HostArgs& args, std::vector<jvalue>* values)
{
    // Each entry starts zeroed, so setting the one-byte flag leaves no stray bits in the rest of
    // the union.
    values->assign(args.size(), jvalue{});
    for (size_t i = 0; i < args.size(); ++i) {
        const HostArg& arg = args[i];
        if (arg.kind == HostArg::kBool) {
            (*values)[i].z = arg.flag ? JNI_TRUE : JNI_FALSE;
            continue;
        }
        (*values)[i].l = arg.isNull ? nullptr : NewJavaString(env, arg.text.c_str());
        // A null reference is a failure only when the argument was not null itself. Entry i was
        // never made, so only those before it are released: if the third string fails, i is 2 and
        // entries 0 and 1 go. The exception stays pending for the caller to clear.
        if (!arg.isNull && !(*values)[i].l) {
            ReleaseJavaArgs(env, args, *values, i);
            return false;
        }
    }
    return true;
}

// Thread.currentThread().getContextClassLoader(), as a local reference; null
// when there is none.
jobject ContextClassLoader(JNIEnv* env)
{
    const char* doing = "asking for the context class loader";
    jclass threadClass = env->FindClass("java/lang/Thread");
    if (ClearException(env, doing) || !threadClass) return nullptr;
    jobject loader = nullptr;
    jmethodID current = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
    // The second lookup is skipped when the first failed, because its exception is still pending.
    jmethodID getLoader =
        current ? env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;") : nullptr;
    if (!ClearException(env, doing) && current && getLoader) {
        jobject thread = env->CallStaticObjectMethod(threadClass, current);
        if (!ClearException(env, doing) && thread) {
            loader = env->CallObjectMethod(thread, getLoader);
            if (ClearException(env, doing)) loader = nullptr;
        }
        if (thread) env->DeleteLocalRef(thread);
    }
    env->DeleteLocalRef(threadClass);
    return loader;
}

}  // namespace

// The loader is held as a global reference, since the local one ends with the native call. A later
// call replaces it; when the thread has no loader, the one already kept stays.
void JniHost::keepContextClassLoader(JNIEnv* env)
{
    jobject loader = ContextClassLoader(env);
    if (!loader) return;
    std::lock_guard<std::mutex> guard(mLock);
    if (mLoader) env->DeleteGlobalRef(mLoader);
    mLoader = env->NewGlobalRef(loader);
    env->DeleteLocalRef(loader);
}

// A HostMethod filled earlier carries a class reference borrowed from this cache, so it must not
// be called after this; look the method up again. Later lookups simply fill the cache anew.
void JniHost::releaseReferences(JNIEnv* env)
{
    std::lock_guard<std::mutex> guard(mLock);
    for (auto& entry : mClasses) env->DeleteGlobalRef(entry.second);
    mClasses.clear();
    if (mLoader) env->DeleteGlobalRef(mLoader);
    mLoader = nullptr;
}

jclass JniHost::loadThroughLoader(JNIEnv* env, const char* className)
{
    jobject loader;
    {
        std::lock_guard<std::mutex> guard(mLock);
        // The local reference keeps the loader alive after the lock is dropped, even if another
        // thread replaces or releases the global one meanwhile.
        loader = mLoader ? env->NewLocalRef(mLoader) : nullptr;
    }
    if (!loader) return nullptr;
    // loadClass wants the name with dots, where JNI uses slashes: java/lang/Thread becomes
    // java.lang.Thread.
    std::string binaryName = className;
    for (char& c : binaryName)
        if (c == '/') c = '.';
    jclass loaderClass = env->GetObjectClass(loader);
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    // Each step runs only if the one before gave a result, so a failure falls through to the
    // shared cleanup below.
    jstring name = loadClass ? NewJavaString(env, binaryName.c_str()) : nullptr;
    jobject found = name ? env->CallObjectMethod(loader, loadClass, name) : nullptr;
    // A class the loader does not have is reported by the caller.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        if (found) env->DeleteLocalRef(found);
        found = nullptr;
    }
    if (name) env->DeleteLocalRef(name);
    env->DeleteLocalRef(loaderClass);
    env->DeleteLocalRef(loader);
    return static_cast<jclass>(found);
}

// The returned reference belongs to the cache, so callers must not delete it. A failed lookup is
// not remembered, and the next call tries again.
jclass JniHost::classFor(JNIEnv* env, const char* className)
{
    {
        std::lock_guard<std::mutex> guard(mLock);
        auto known = mClasses.find(className);
        if (known != mClasses.end()) return known->second;
    }
    // The class loader of the Java code that called the library knows the
    // host's classes; outside such a call JNI looks only among the system's.
    jclass local = env->FindClass(className);
    // FindClass raises an exception for a missing class; it has to be cleared before the loader
    // can be asked.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        local = nullptr;
    }
    if (!local) local = loadThroughLoader(env, className);
    if (!local) return nullptr;
    jclass global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (!global) return nullptr;

    // The lock was open during the lookup, so another thread may have stored the same class. The
    // stored reference wins, because a HostMethod may already hold it, and this one is deleted.
    std::lock_guard<std::mutex> guard(mLock);
    auto known = mClasses.find(className);
    if (known != mClasses.end()) {
        env->DeleteGlobalRef(global);
        return known->second;
    }
    mClasses[className] = global;
    return global;
}

bool JniHost::findStaticMethod(const char* className, const char* name, const char* signature, HostMethod* out)
{
    if (!className || !name || !signature) return false;
    std::string parameters;
    char result;
    if (!ParseHostSignature(signature, &parameters, &result)) return false;
    JNIEnv* env = Env();
    // An exception already pending on this thread forbids any JNI call.
    if (!env || ClearException(env, Doing("before looking for", className, name).c_str())) return false;
    jclass hostClass = classFor(env, className);
    if (!hostClass) {
        Log("JNI no class %s", className);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(hostClass, name, signature);
    if (ClearException(env, Doing("looking for", className, name).c_str()) || !method) return false;
    // A null out makes this a plain test for existence. On failure out is left untouched.
    if (out) {
        out->className = className;
        out->name = name;
        out->signature = signature;
        out->classRef = hostClass;
        out->methodRef = method;
    }
    return true;
}

HostValue JniHost::callStatic(const HostMethod& method, const HostArgs& args)
{
    std::string parameters;
    char result;
    // The CallStatic...MethodA functions trust the array of values, so a wrong count or kind has
    // to be stopped here, before any Java value is made.
    if (!method.classRef || !method.methodRef || !ParseHostSignature(method.signature.c_str(), &parameters, &result) ||
        !HostArgsFit(parameters, args)) {
        Log("JNI %s.%s called with arguments that do not fit %s", method.className.c_str(), method.name.c_str(),
            method.signature.c_str());
        return HostValue::Failed();
    }
    JNIEnv* env = Env();
    if (!env || ClearException(env, Doing("before calling", method.className, method.name).c_str()))
        return HostValue::Failed();
    jclass hostClass = static_cast<jclass>(method.classRef);
    jmethodID id = static_cast<jmethodID>(method.methodRef);
    const std::string doing = Doing("calling", method.className, method.name);

    std::vector<jvalue> values;
    if (!MakeJavaArgs(env, args, &values)) {
        ClearException(env, doing.c_str());
        return HostValue::Failed();
    }
    HostValue value;
    jobject text = nullptr;
    // The result letter picks the JNI call, which must match the method's return type. An int
    // result is dropped, and as with void the caller gets a default HostValue.
    switch (result) {
        case 'z':
            value = HostValue::Bool(env->CallStaticBooleanMethodA(hostClass, id, values.data()) == JNI_TRUE);
            break;
        case 's':
            text = env->CallStaticObjectMethodA(hostClass, id, values.data());
            break;
        case 'i':
            env->CallStaticIntMethodA(hostClass, id, values.data());
            break;
        default:
            env->CallStaticVoidMethodA(hostClass, id, values.data());
            break;
    }
    // Releasing comes before the exception check, so it happens on both paths; DeleteLocalRef is
    // one of the few calls allowed while an exception is pending.
    ReleaseJavaArgs(env, args, values, args.size());
    if (ClearException(env, doing.c_str())) {
        if (text) env->DeleteLocalRef(text);
        return HostValue::Failed();
    }
    if (result == 's') {
        value = HostValue::String(nullptr);
        // A Java null gives a string value with isNull set, which is different from Failed.
        value.isNull = !ReadJavaString(env, static_cast<jstring>(text), &value.text);
        if (text) env->DeleteLocalRef(text);
    }
    return value;
}

void JniHost::registerNatives(const char* className, const HostNative* natives, int count)
{
    JNIEnv* env = Env();
    if (!env || !className || ClearException(env, "before binding natives")) return;
    jclass hostClass = classFor(env, className);
    if (!hostClass) {
        Log("JNI no class %s for its natives", className);
        return;
    }
    for (int i = 0; i < count; ++i) {
        JNINativeMethod native{const_cast<char*>(natives[i].name), const_cast<char*>(natives[i].signature),
                               natives[i].function};
        // A failed binding leaves an exception pending, which must be cleared before the next turn
        // of the loop calls JNI again.
        if (env->RegisterNatives(hostClass, &native, 1) != JNI_OK)
            ClearException(env, Doing("binding the native", className, natives[i].name).c_str());
    }
}

}  // namespace jni
}  // namespace platform
