#pragma once

#include <jni.h>

namespace platform {
namespace jni {

// The JNI version the library asks of the VM.
constexpr jint kJniVersion = JNI_VERSION_1_6;

// The VM the library was loaded into, kept when it loads; null before.
JavaVM* Vm();
void SetVm(JavaVM* vm);

// The calling thread's JNI environment. A thread that is not attached to
// the VM is attached here and detached again when it ends. Null without a
// VM or when the VM refuses the thread.
JNIEnv* Env();

// True when a Java exception was pending; it is logged with what the
// library was doing and cleared, so it never reaches the Java code that
// called into the library.
bool ClearException(JNIEnv* env, const char* doing);

}  // namespace jni
}  // namespace platform
