// The engine's Java class on its own: the game's links reach the activity as
// intents, and its natives wait harmlessly for a start.
#include <gtest/gtest.h>

#include <jni.h>

#include <string>

#include "JavaHost.h"
#include "platform/OpenURL.h"

namespace {

// Gives each test an attached activity with an empty call log, and detaches it afterwards because
// the Java classes outlive the fixture object.
class JniDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        java = JavaHost::Get(&error);
        ASSERT_NE(java, nullptr) << error;
        activity = java->hostClass("facetfall.test.PhoneActivity");
        engine = java->hostClass("facetfall.device.GameEngine");
        ASSERT_NE(activity, nullptr);
        ASSERT_NE(engine, nullptr);
        java->callVoid(activity, "attach", "(Z)V", JNI_TRUE);
        java->takeCalls(activity);
    }
    void TearDown() override
    {
        // The null checks matter because TearDown also runs when an ASSERT in SetUp has failed
        // halfway.
        if (java && activity) java->callVoid(activity, "attach", "(Z)V", JNI_FALSE);
        if (java) {
            EXPECT_FALSE(java->exceptionPending());
        }
    }

    // Calls a static boolean method of the engine class by name. The signature decides how value
    // is passed: as a jlong for "(J)Z", otherwise narrowed to jint. The match matters because
    // variadic JNI calls do not convert arguments to the parameter types. A missing method fails
    // the test and gives false.
    bool EngineFlag(const char* name, const char* signature, jlong value)
    {
        JNIEnv* env = java->env();
        jmethodID method = env->GetStaticMethodID(engine, name, signature);
        EXPECT_NE(method, nullptr) << name;
        if (!method) return false;
        const bool flag = std::string(signature) == "(J)Z"
                              ? env->CallStaticBooleanMethod(engine, method, value)
                              : env->CallStaticBooleanMethod(engine, method, static_cast<jint>(value));
        EXPECT_FALSE(java->exceptionPending()) << name;
        return flag;
    }

    JavaHost* java = nullptr;
    jclass activity = nullptr;
    jclass engine = nullptr;
};

TEST_F(JniDeviceTest, LinksGoToTheActivityTheStoreAsStoreLinksAndNothingElse)
{
    struct Case {
        const char* url;
        bool opened;
        std::string heard;
    };
    // "Market" with a capital still counts as a store link and is passed on as written. The last
    // case is a web link that is refused for its trailing newline alone.
    const Case cases[] = {
        {"https://facetfall.example.org/news", true, "openURL(https://facetfall.example.org/news)"},
        {"http://facetfall.example.org/", true, "openURL(http://facetfall.example.org/)"},
        {"market://details?id=facetfall", true, "openStore(market://details?id=facetfall)"},
        {"Market://details?id=facetfall", true, "openStore(Market://details?id=facetfall)"},
        {"file:///etc/passwd", false, ""},
        {"intent://settings#Intent;end", false, ""},
        {"https://facetfall.example.org/\n", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::OpenURL(c.url), c.opened) << c.url;
        // An empty log for the refused links shows that they never reached the activity, beyond
        // the false result.
        EXPECT_EQ(java->takeCalls(activity), c.heard) << c.url;
    }

    // Without an activity to take them, links are not opened.
    java->callVoid(activity, "attach", "(Z)V", JNI_FALSE);
    EXPECT_FALSE(platform::OpenURL("https://facetfall.example.org/"));
}

TEST_F(JniDeviceTest, BeforeTheGameStartsItsNativesWaitAndAStartWithoutFoldersFails)
{
    JNIEnv* env = java->env();
    EXPECT_TRUE(EngineFlag("drawFrame", "(J)Z", 0)) << "nothing has ended";
    EXPECT_FALSE(EngineFlag("keyDown", "(I)Z", 4)) << "no game takes the back key";
    for (const char* name : {"pause", "resume", "lowMemory", "contextLost", "touchCancel"}) {
        env->CallStaticVoidMethod(engine, env->GetStaticMethodID(engine, name, "()V"));
        EXPECT_FALSE(java->exceptionPending()) << name;
    }

    // The array holds 64 samples and a frame takes two of them, so a full buffer is reported as 64
    // / 2 = 32 frames.
    jshortArray pcm = env->NewShortArray(64);
    jint frames = env->CallStaticIntMethod(engine, env->GetStaticMethodID(engine, "renderAudio", "([S)I"), pcm);
    EXPECT_FALSE(java->exceptionPending());
    EXPECT_EQ(frames, 32);
    jshort samples[64];
    env->GetShortArrayRegion(pcm, 0, 64, samples);
    // A new Java array is already zero, so this shows that no sound was written into it before the
    // game started.
    for (jshort s : samples) EXPECT_EQ(s, 0);
    env->DeleteLocalRef(pcm);

    jmethodID start = env->GetStaticMethodID(
        engine, "start", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z");
    // One string serves as all four folder arguments, so there is a single local reference to
    // release.
    jstring empty = env->NewStringUTF("");
    EXPECT_FALSE(env->CallStaticBooleanMethod(engine, start, empty, empty, empty, empty));
    env->DeleteLocalRef(empty);
    EXPECT_FALSE(java->exceptionPending());
    // The failed start must not tell the activity that a game has ended.
    EXPECT_EQ(java->takeCalls(activity), "") << "the game did not end: it never began";
}

}  // namespace
