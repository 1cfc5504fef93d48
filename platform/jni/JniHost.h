#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <string>

#include "platform/HostBridge.h"

namespace platform {
namespace jni {

// The host on the device: static methods of the Java host's classes, called
// through JNI on the calling thread (attached to the VM when it is not).
// Texts go to Java as strings (null stays null) and come back as UTF-8
// copies; every local reference made for a call is released after it. A
// class or method that does not exist, or a Java exception pending before
// or raised during the lookup or the call, means the method "cannot be
// found": the exception is cleared and logged, never passed on.
class JniHost : public HostBridge {
public:
    JniHost() = default;
    // Leaves the VM alone: releaseReferences lets go of the references
    // while the VM still runs.
    ~JniHost() override = default;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    // Keeps the calling thread's context class loader. Classes are looked up
    // through it when JNI's own lookup sees only the system classes, as it
    // does on threads that Java did not call the library from.
    void keepContextClassLoader(JNIEnv* env);
    // Drops the global references this host holds; it stays usable.
    void releaseReferences(JNIEnv* env);

    bool findStaticMethod(const char* className, const char* name, const char* signature, HostMethod* out) override;
    HostValue callStatic(const HostMethod& method, const HostArgs& args) override;
    // Binds the natives to the class's native methods, one by one, so that a
    // native the class does not declare leaves the others bound.
    void registerNatives(const char* className, const HostNative* natives, int count) override;

private:
    jclass classFor(JNIEnv* env, const char* className);
    jclass loadThroughLoader(JNIEnv* env, const char* className);

    // Found classes, as global references; guarded, since a call may come
    // from any thread.
    std::mutex mLock;
    std::map<std::string, jclass> mClasses;
    jobject mLoader = nullptr;
};

}  // namespace jni
}  // namespace platform
