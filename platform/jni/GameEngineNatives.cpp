// The natives of the engine's Java class, facetfall.device.GameEngine: what
// a phone's activity and GL surface view tell the game. Each is a thin
// conversion onto the device's run (DeviceRun.h) or its audio.

#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/jni/DeviceAudio.h"
#include "platform/jni/DeviceRun.h"
#include "platform/jni/JniText.h"

namespace {

using platform::jni::DeviceRun;
using platform::jni::TouchPhase;

// A null Java string comes out as an empty one: ReadJavaString clears its output before it looks
// at the reference, so its false result needs no check here. The game therefore cannot tell a null
// folder or locale from an empty one.
std::string Text(JNIEnv* env, jstring text)
{
    std::string out;
    platform::jni::ReadJavaString(env, text, &out);
    return out;
}

jboolean Flag(bool value)
{
    return value ? JNI_TRUE : JNI_FALSE;
}

}  // namespace

extern "C" {

// Every argument is copied into native text before Start runs, so the run never sees a Java
// reference. The folders fill DeviceFolders by position, so this order has to match the order of
// its fields.
JNIEXPORT jboolean JNICALL Java_facetfall_device_GameEngine_start(JNIEnv* env, jclass, jstring data, jstring cache,
                                                                  jstring resources, jstring locale)
{
    platform::jni::DeviceFolders folders{Text(env, data), Text(env, cache), Text(env, resources)};
    return Flag(DeviceRun::Get().Start(folders, Text(env, locale)));
}

JNIEXPORT void JNICALL Java_facetfall_device_GameEngine_surfaceCreated(JNIEnv*, jclass)
{
    DeviceRun::Get().SurfaceCreated();
}

JNIEXPORT void JNICALL Java_facetfall_device_GameEngine_surfaceChanged(JNIEnv*, jclass, jint width, jint height,
                                                                       jfloat density)
{
    DeviceRun::Get().SurfaceChanged(width, height, density);
}

JNIEXPORT jboolean JNICALL Java_facetfall_device_GameEngine_drawFrame(JNIEnv*, jclass, jlong frameTimeNanos)
{
    return Flag(DeviceRun::Get().Frame(frameTimeNanos));
}

JNIEXPORT void JNICALL Java_facetfall_device_GameEngine_touchDown(JNIEnv*, jclass, jint pointer, jfloat x, jfloat y)
{
    DeviceRun::Get().Touch(TouchPhase::kDown, pointer, x, y);
}

JNIEXPORT void JNICALL Java_facetfall_device_GameEngine_touchMove(JNIEnv*, jclass, jint pointer, jfloat x, jfloat y)
{
    DeviceRun::Get().Touch(TouchPhase::kMove, pointer, x, y);
}

JNIEXPORT void JNICALL Java_facetfall_device_GameEngine_touchUp(JNIEnv*, jclass, jint pointer, jfloat x, jfloat y)
{
    DeviceRun::Get().Touch(TouchPhase::kUp, pointer, x, y);
}

JNIEXPORT void JNICALL Java_facetfall_device_GameEngine_touchCancel(JNIEnv*, jclass)
{
    DeviceRun::Get().CancelTouch();
}

JNIEXPORT jboolean JNICALL Java_facetfall_device_GameEngine_keyDown(JNIEnv*, jclass, jint keyCode)
{
    return Flag(DeviceRun::Get().KeyDown(keyCode));
}

JNIEXPORT jboolean JNICALL Java_facetfall_device_GameEngine_keyUp(JNIEnv*, jclass, jint keyCode)
{
    return Flag(DeviceRun::Get().KeyUp(keyCode));
}

JNIEXPORT void JNICALL Java_facetfall_device_GameEngine_pause(JNIEnv*, jclass)
{
    DeviceRun::Get().Pause();
}

JNIEXPORT void JNICALL Java_facetfall_device_GameEngine_resume(JNIEnv*, jclass)
{
    DeviceRun::Get().Resume();
}

JNIEXPORT void JNICALL Java_facetfall_device_GameEngine_lowMemory(JNIEnv*, jclass)
{
    DeviceRun::Get().LowMemory();
}

JNIEXPORT void JNICALL Java_facetfall_device_GameEngine_contextLost(JNIEnv*, jclass)
{
    DeviceRun::Get().ContextLost();
}

JNIEXPORT jint JNICALL Java_facetfall_device_GameEngine_audioSampleRate(JNIEnv*, jclass)
{
    return platform::jni::DeviceAudioRate();
}

// Called on the host's audio thread.
JNIEXPORT jint JNICALL Java_facetfall_device_GameEngine_renderAudio(JNIEnv* env, jclass, jshortArray pcm)
{
    // GetArrayLength needs a real array, so null is answered first, with no frames rendered.
    if (!pcm) return 0;
    // A frame takes two shorts: an array of 1024 holds 512 frames. With 1025 the result is still
    // 512, and the last short is left as it was.
    const jsize frames = env->GetArrayLength(pcm) / 2;
    if (frames <= 0) return 0;
    static_assert(sizeof(jshort) == sizeof(int16_t), "a Java short is a 16-bit sample");
    // The buffer outlives the call, so an audio thread that keeps asking for the same size
    // allocates only once. Being per thread, it needs no lock.
    thread_local std::vector<jshort> mixed;
    mixed.resize(static_cast<size_t>(frames) * 2);
    // resize keeps the samples of the call before, so the renderer has to write all frames * 2 of
    // them or old sound is heard again. Mixing in native memory leaves a single copy into the Java
    // array.
    platform::jni::RenderDeviceAudio(reinterpret_cast<int16_t*>(mixed.data()), frames);
    env->SetShortArrayRegion(pcm, 0, frames * 2, mixed.data());
    // The count is in frames, not in shorts.
    return frames;
}

}  // extern "C"
