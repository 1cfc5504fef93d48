#pragma once

#include <string>

// The types the exported host callbacks take. In the library for a Java host
// (FACETFALL_JNI) they are JNI's own; the desktop build has stand-ins of the
// same shape, so the callbacks are the same functions in both builds.
#if defined(FACETFALL_JNI)
#include <jni.h>
#else
#include <cstdint>

struct _JNIEnv;
typedef _JNIEnv JNIEnv;
struct _jobject {};
struct _jclass : _jobject {};
// A host string on the desktop: the text it carries, or null.
struct _jstring : _jobject {
    const char* utf8 = nullptr;
};
typedef _jobject* jobject;
typedef _jclass* jclass;
typedef _jstring* jstring;
typedef int32_t jint;
typedef uint8_t jboolean;
#endif

namespace platform {

// The UTF-8 text of a host string while this object lives (a callback's
// duration); null for a null string.
class HostStringChars {
public:
    HostStringChars(JNIEnv* env, jstring text);
    HostStringChars(const HostStringChars&) = delete;
    HostStringChars& operator=(const HostStringChars&) = delete;

    const char* get() const { return mIsNull ? nullptr : mText.c_str(); }

private:
    bool mIsNull = true;
    std::string mText;
};

// The signatures of the natives the host calls back.
using HostNativeVoid = void (*)(JNIEnv*, jclass);
using HostNativeInt = void (*)(JNIEnv*, jclass, jint);
using HostNativeBool = void (*)(JNIEnv*, jclass, jboolean);
using HostNativeString = void (*)(JNIEnv*, jclass, jstring);

}  // namespace platform
