#include "platform/jni/JniVm.h"

#include <atomic>
#include <string>

#include "platform/Log.h"
#include "platform/jni/JniText.h"

namespace platform {
namespace jni {

namespace {

std::atomic<JavaVM*> sVm{nullptr};

// Detaches, at the end of a thread, the VM that Env() attached it to.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment()
    {
        if (vm) vm->DetachCurrentThread();
    }
};

thread_local ThreadAttachment tAttachment;

jint Attach(JavaVM* vm, JNIEnv** env)
{
    // The device's jni.h takes a JNIEnv** here, the JDK's a void**.
#if defined(__ANDROID__)
    return vm->AttachCurrentThread(env, nullptr);
#else
    return vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
#endif
}

// The exception's own description (its toString), or "" when it has none.
// Called with no exception pending.
std::string Describe(JNIEnv* env, jthrowable thrown)
{
    std::string text;
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString =
        env->ExceptionCheck() ? nullptr : env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
    jstring description = nullptr;
    if (!env->ExceptionCheck() && toString) {
        description = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        if (!env->ExceptionCheck()) ReadJavaString(env, description, &text);
    }
    // Describing must not leave an exception of its own behind.
    env->ExceptionClear();
    if (description) env->DeleteLocalRef(description);
    if (objectClass) env->DeleteLocalRef(objectClass);
    return text;
}

}  // namespace

JavaVM* Vm()
{
    return sVm.load();
}
void SetVm(JavaVM* vm)
{
    sVm.store(vm);
}

JNIEnv* Env()
{
    JavaVM* vm = sVm.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, kJniVersion);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    if (state != JNI_EDETACHED) return nullptr;
    JNIEnv* attached = nullptr;
    if (Attach(vm, &attached) != JNI_OK) {
        Log("JNI the VM refused to attach a thread");
        return nullptr;
    }
    tAttachment.vm = vm;
    return attached;
}

bool ClearException(JNIEnv* env, const char* doing)
{
    if (!env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    const std::string description = Describe(env, thrown);
    env->DeleteLocalRef(thrown);
    Log("JNI %s threw %s", doing, description.empty() ? "an exception" : description.c_str());
    return true;
}

}  // namespace jni
}  // namespace platform
