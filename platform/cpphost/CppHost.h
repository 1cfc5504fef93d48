#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "platform/HostBridge.h"

namespace platform {

// A host whose static methods are C++ functions, for the ports without a
// Java side (the desktop and the page): a port adds its helper classes'
// methods here and answers through the natives the game registered, always
// from poll(), on the main thread. Built into those ports only: the
// library for a Java host has the real host instead.
class CppHost : public HostBridge {
public:
    using Method = std::function<HostValue(const HostArgs&)>;

    CppHost();
    CppHost(const CppHost&) = delete;
    CppHost& operator=(const CppHost&) = delete;

    bool findStaticMethod(const char* className, const char* name, const char* signature, HostMethod* out) override;
    // An unknown method, or arguments that do not fit the signature, fail
    // the call.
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

    // Queues work for the next poll(); safe from any thread.
    void post(std::function<void()> task);
    // Queues work for the poll after `frames` more polls (0: the next one).
    void postAfterFrames(int frames, std::function<void()> task);

    // The work waiting for poll(). A thread that may outlive the host keeps
    // the queue alive by holding it.
    struct TaskQueue {
        std::mutex lock;
        std::vector<std::function<void()>> tasks;
        void push(std::function<void()> task);
    };
    std::shared_ptr<TaskQueue> taskQueue() const { return mQueue; }

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    void* nativeFor(const char* className, const char* name, const char* signature) const;

    std::map<Key, Method> mMethods;
    std::map<Key, void*> mNatives;
    std::shared_ptr<TaskQueue> mQueue;
};

}  // namespace platform
