#pragma once

#include <string>
#include <vector>

namespace platform {

// One argument of a host call: a text (which may be null) or a flag, as the
// method's signature asks ("Ljava/lang/String;" or "Z").
struct HostArg {
    enum Kind { kString, kBool };

    static HostArg String(const char* text)
    {
        HostArg a;
        a.kind = kString;
        a.isNull = text == nullptr;
        if (text) a.text = text;
        return a;
    }
    static HostArg Bool(bool flag)
    {
        HostArg a;
        a.kind = kBool;
        a.flag = flag;
        return a;
    }

    Kind kind = kString;
    bool isNull = true;
    std::string text;
    bool flag = false;
};

using HostArgs = std::vector<HostArg>;

// What a host method gave back: nothing (void), a flag, or a text that may
// be null. The text is a copy, so the host's own references are gone. A call
// that did not complete (the host's method threw, or the arguments did not
// fit its signature) is failed: callers treat it as a method that cannot be
// found.
struct HostValue {
    static HostValue Void() { return HostValue(); }
    static HostValue Failed()
    {
        HostValue v;
        v.failed = true;
        return v;
    }
    static HostValue Bool(bool flag)
    {
        HostValue v;
        v.flag = flag;
        return v;
    }
    static HostValue String(const char* text)
    {
        HostValue v;
        v.isNull = text == nullptr;
        if (text) v.text = text;
        return v;
    }

    bool flag = false;
    bool isNull = true;
    std::string text;
    bool failed = false;
};

// A static method the host has: found by class, name and signature. The two
// references are the host's own (a class and a method id on the device).
struct HostMethod {
    std::string className;
    std::string name;
    std::string signature;
    void* classRef = nullptr;
    void* methodRef = nullptr;
};

// A native function the host calls back, by class, name and signature, as
// the device's host registers them. The pointer has the exported function's
// type for that signature (see HostJni.h).
struct HostNative {
    const char* name;
    const char* signature;
    void* function;
};

// The bridge to the host application's static helper methods. On the device
// they are Java methods reached through JNI; on the desktop the host is C++.
// Everything is called on the main thread, and the host delivers its answers
// (the registered natives) on the main thread too.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    // Fills *out and answers true when the class has a static method of that
    // name and signature; false when it "cannot be found".
    virtual bool findStaticMethod(const char* className, const char* name, const char* signature, HostMethod* out) = 0;
    // Calls a method found above. args follow the signature's parameters.
    virtual HostValue callStatic(const HostMethod& method, const HostArgs& args) = 0;
    // Tells the host which natives answer for a class.
    virtual void registerNatives(const char* className, const HostNative* natives, int count) = 0;
    // Delivers the answers that came in since the last frame. Called once a
    // frame by the application, on the main thread.
    virtual void poll() {}
};

// The host of this run; null when there is none, and then every method
// cannot be found. The bridge is not owned.
HostBridge* Host();
void SetHost(HostBridge* host);

// Finds and calls in one go; false when the method cannot be found or the
// call failed.
bool CallHost(const char* className, const char* name, const char* signature, const HostArgs& args, HostValue* result);

// Splits a method signature into its parameter kinds, one letter each:
// 's' text, 'z' flag, 'i' integer, and its result ('v' for void); false for
// anything else.
bool ParseHostSignature(const char* signature, std::string* parameters, char* result);

// Whether args fit the parameters of a parsed signature, kind by kind.
bool HostArgsFit(const std::string& parameters, const HostArgs& args);

}  // namespace platform
