#include "platform/HostJni.h"

namespace platform {

#if defined(__ANDROID__)

HostStringChars::HostStringChars(JNIEnv* env, jstring text)
    : mEnv(env), mText(text), mChars(env && text ? env->GetStringUTFChars(text, nullptr) : nullptr)
{
}

HostStringChars::~HostStringChars()
{
    if (mChars) mEnv->ReleaseStringUTFChars(mText, mChars);
}

#else

HostStringChars::HostStringChars(JNIEnv* env, jstring text)
    : mEnv(env), mText(text), mChars(text ? text->utf8 : nullptr)
{
}

HostStringChars::~HostStringChars() = default;

#endif

}  // namespace platform
