/*
 * Copies a host string into mText on construction, from JNI or the desktop struct, so get() no
 * longer depends on the host's string.
 */
#include "platform/HostJni.h"

#if defined(FACETFALL_JNI)
#include "platform/jni/JniText.h"
#endif

namespace platform {

#if defined(FACETFALL_JNI)

HostStringChars::HostStringChars(JNIEnv* env, jstring text)
{
    mIsNull = !jni::ReadJavaString(env, text, &mText);
}

#else

HostStringChars::HostStringChars(JNIEnv*, jstring text)
{
    mIsNull = !text || !text->utf8;
    if (!mIsNull) mText = text->utf8;
}

#endif

}  // namespace platform
