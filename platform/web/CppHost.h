#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/HostBridge.h"

namespace platform {

// A host whose static methods are C++ functions: a port without a Java side
// (a page) adds its helper classes' methods here and answers through the
// natives the game registered, always from poll(), on the main thread.
class CppHost : public HostBridge {
public:
    using Method = std::function<HostValue(const HostArgs&)>;

    bool findStaticMethod(const char* className, const char* name, const char* signature,
                          HostMethod* out) override;
    // Arguments that do not fit the signature fail the call.
    HostValue callStatic(const HostMethod& method, const HostArgs& args) override;
    void registerNatives(const char* className, const HostNative* natives, int count) override;
    // Runs the work posted before this poll, in order.
    void poll() override;

    // Adds (or replaces) a static method of a host class.
    void addMethod(const char* className, const char* name, const char* signature, Method method);

    // Calls a registered native of a class; false when none is registered
    // under that name and the signature of its kind.
    bool callNative(const char* className, const char* name, int value);
    bool callNativeText(const char* className, const char* name, const char* text);
    bool callNativeVoid(const char* className, const char* name);
    bool callNativeFlag(const char* className, const char* name, bool flag);

    // Queues work for the next poll(); from the main thread.
    void post(std::function<void()> task);

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    void* nativeFor(const char* className, const char* name, const char* signature) const;

    std::map<Key, Method> mMethods;
    std::map<Key, void*> mNatives;
    std::vector<std::function<void()>> mTasks;
};

}  // namespace platform
