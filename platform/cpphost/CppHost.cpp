/*
 * Keeps the host's static methods as C++ functions in one map and the game's registered natives in
 * another, both keyed by class, name and signature together, so that overloads stay apart. Calls
 * in both directions run at once on the calling thread. Only posted tasks wait: they gather in a
 * queue behind a lock until poll() runs them.
 */
#include "platform/cpphost/CppHost.h"

#include "platform/HostJni.h"
#include "platform/Log.h"

namespace platform {

CppHost::CppHost() : mQueue(std::make_shared<TaskQueue>()) {}

void CppHost::addMethod(const char* className, const char* name, const char* signature, Method method)
{
    mMethods[Key(className, name, signature)] = std::move(method);
}

bool CppHost::findStaticMethod(const char* className, const char* name, const char* signature, HostMethod* out)
{
    if (!className || !name || !signature) return false;
    auto found = mMethods.find(Key(className, name, signature));
    if (found == mMethods.end()) return false;
    if (out) {
        out->className = className;
        out->name = name;
        out->signature = signature;
        out->classRef = nullptr;
        // Points into the map, whose entries stay put when others are added.
        out->methodRef = &found->second;
    }
    return true;
}

HostValue CppHost::callStatic(const HostMethod& method, const HostArgs& args)
{
    // Looks the method up by its three names, without using methodRef, so a HostMethod filled in
    // by hand works too.
    auto found = mMethods.find(Key(method.className, method.name, method.signature));
    if (found == mMethods.end()) return HostValue::Failed();
    std::string parameters;
    char result;
    // Methods may index args without checking the count, because a mismatch with the signature
    // stops here.
    if (!ParseHostSignature(method.signature.c_str(), &parameters, &result) || !HostArgsFit(parameters, args)) {
        Log("KVKSINK %s.%s called with arguments that do not fit %s", method.className.c_str(), method.name.c_str(),
            method.signature.c_str());
        return HostValue::Failed();
    }
    return found->second(args);
}

void CppHost::registerNatives(const char* className, const HostNative* natives, int count)
{
    for (int i = 0; i < count; ++i)
        mNatives[Key(className, natives[i].name, natives[i].signature)] = natives[i].function;
}

void* CppHost::nativeFor(const char* className, const char* name, const char* signature) const
{
    auto found = mNatives.find(Key(className, name, signature));
    return found == mNatives.end() ? nullptr : found->second;
}

bool CppHost::callNative(const char* className, const char* name, int value)
{
    // The fixed signature in the lookup is what makes the cast fit: the map holds bare pointers
    // without their type.
    auto function = reinterpret_cast<HostNativeInt>(nativeFor(className, name, "(I)V"));
    if (!function) return false;
    function(nullptr, nullptr, value);
    return true;
}

bool CppHost::callNativeText(const char* className, const char* name, const char* text)
{
    auto function = reinterpret_cast<HostNativeString>(nativeFor(className, name, "(Ljava/lang/String;)V"));
    if (!function) return false;
    // Lives only for this call, so the native has to copy any text it keeps.
    _jstring hostText;
    hostText.utf8 = text;
    function(nullptr, nullptr, text ? &hostText : nullptr);
    return true;
}

bool CppHost::callNativeVoid(const char* className, const char* name)
{
    auto function = reinterpret_cast<HostNativeVoid>(nativeFor(className, name, "()V"));
    if (!function) return false;
    function(nullptr, nullptr);
    return true;
}

bool CppHost::callNativeFlag(const char* className, const char* name, bool flag)
{
    auto function = reinterpret_cast<HostNativeBool>(nativeFor(className, name, "(Z)V"));
    if (!function) return false;
    function(nullptr, nullptr, flag ? 1 : 0);
    return true;
}

void CppHost::TaskQueue::push(std::function<void()> task)
{
    std::lock_guard<std::mutex> guard(lock);
    tasks.push_back(std::move(task));
}

void CppHost::post(std::function<void()> task)
{
    mQueue->push(std::move(task));
}

void CppHost::postAfterFrames(int frames, std::function<void()> task)
{
    if (frames <= 0) {
        post(std::move(task));
        return;
    }
    // With frames 1, the next poll runs this wrapper, which posts the task itself, and the poll
    // after that runs it.
    post([this, frames, task = std::move(task)]() mutable { postAfterFrames(frames - 1, std::move(task)); });
}

void CppHost::poll()
{
    // Taken out under the lock and run without it, so a task can post more work without deadlock;
    // that work waits for the next poll, which postAfterFrames counts on.
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> guard(mQueue->lock);
        tasks.swap(mQueue->tasks);
    }
    for (auto& task : tasks) task();
}

}  // namespace platform
