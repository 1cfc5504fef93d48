// The library's entry points for the Java VM: loading it installs the JNI
// host as the game's host bridge, so that the device bridge and the consent
// helper reach the Java host classes.

#include <jni.h>

#include "platform/HostBridge.h"
#include "platform/jni/JniHost.h"
#include "platform/jni/JniVm.h"

namespace {

platform::jni::JniHost* sHost = nullptr;

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*)
{
    void* env = nullptr;
    if (vm->GetEnv(&env, platform::jni::kJniVersion) != JNI_OK) return JNI_ERR;
    platform::jni::SetVm(vm);
    if (!sHost) sHost = new platform::jni::JniHost();
    // Java is loading the library here, so this thread's context class
    // loader is the host application's.
    sHost->keepContextClassLoader(static_cast<JNIEnv*>(env));
    platform::SetHost(sHost);
    return platform::jni::kJniVersion;
}

extern "C" JNIEXPORT void JNI_OnUnload(JavaVM* vm, void*)
{
    void* env = nullptr;
    if (platform::Host() == sHost) platform::SetHost(nullptr);
    if (sHost && vm->GetEnv(&env, platform::jni::kJniVersion) == JNI_OK)
        sHost->releaseReferences(static_cast<JNIEnv*>(env));
    delete sHost;
    sHost = nullptr;
    platform::jni::SetVm(nullptr);
}
