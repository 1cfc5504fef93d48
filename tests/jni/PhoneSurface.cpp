/*
 * Provides an off-screen GL ES 2 surface to the Java test activity through three natives.
 * MakeSurface opens the display once, picks a configuration, creates a pbuffer and a context and
 * makes them current; ReadPixels copies the picture out, and DropSurface releases both. The
 * handles are file statics without a lock, so there is one surface at a time, and the calls belong
 * on the thread where the context is current.
 */
#include "PhoneSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

EGLDisplay sDisplay = EGL_NO_DISPLAY;
EGLSurface sSurface = EGL_NO_SURFACE;
EGLContext sContext = EGL_NO_CONTEXT;

// Opens the display on first use and keeps it for later surfaces. sDisplay is set only after
// eglInitialize has succeeded, so a failed attempt can be repeated.
bool OpenDisplay()
{
    if (sDisplay != EGL_NO_DISPLAY) return true;
    // The surfaceless platform comes from an EGL extension, so its entry point is looked up at run
    // time, with the default display as the fallback.
    auto platformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = platformDisplay ? platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                                         : eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;
    sDisplay = display;
    return true;
}

void DropSurface(JNIEnv*, jclass)
{
    if (sDisplay == EGL_NO_DISPLAY) return;
    // Releases the context first, because EGL puts off destroying a context or surface while it is
    // current.
    eglMakeCurrent(sDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (sContext != EGL_NO_CONTEXT) eglDestroyContext(sDisplay, sContext);
    if (sSurface != EGL_NO_SURFACE) eglDestroySurface(sDisplay, sSurface);
    // With both handles reset, a second drop finds nothing to destroy.
    sContext = EGL_NO_CONTEXT;
    sSurface = EGL_NO_SURFACE;
}

// The attributes the game asks for, exactly, as a GLSurfaceView's chooser
// takes them: 8 bits of each colour, no alpha, 24 of depth and 8 of
// stencil. (EGL would rank deeper colours first.)
EGLConfig ChooseConfig()
{
    // EGL treats these sizes as minimums, and alpha is not listed at all. Configurations with
    // 10-bit colours or an alpha channel can therefore match too, and the loop below sorts them
    // out.
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_GREEN_SIZE,
                             8,
                             EGL_BLUE_SIZE,
                             8,
                             EGL_DEPTH_SIZE,
                             24,
                             EGL_STENCIL_SIZE,
                             8,
                             EGL_NONE};
    EGLConfig configs[64];
    EGLint count = 0;
    if (!eglChooseConfig(sDisplay, wanted, configs, 64, &count)) return nullptr;
    for (EGLint i = 0; i < count; ++i) {
        EGLint red = 0, green = 0, blue = 0, alpha = 0;
        eglGetConfigAttrib(sDisplay, configs[i], EGL_RED_SIZE, &red);
        eglGetConfigAttrib(sDisplay, configs[i], EGL_GREEN_SIZE, &green);
        eglGetConfigAttrib(sDisplay, configs[i], EGL_BLUE_SIZE, &blue);
        eglGetConfigAttrib(sDisplay, configs[i], EGL_ALPHA_SIZE, &alpha);
        if (red == 8 && green == 8 && blue == 8 && alpha == 0) return configs[i];
    }
    return nullptr;
}

jboolean MakeSurface(JNIEnv* env, jclass cls, jint width, jint height)
{
    // Releases any earlier surface, so a repeated call replaces it instead of leaking it.
    DropSurface(env, cls);
    if (!OpenDisplay()) {
        std::fprintf(stderr, "PHONE: no EGL display\n");
        return JNI_FALSE;
    }
    EGLConfig chosen = ChooseConfig();
    if (!chosen) {
        std::fprintf(stderr, "PHONE: no EGL configuration of 8-bit colours without alpha\n");
        return JNI_FALSE;
    }
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    sSurface = eglCreatePbufferSurface(sDisplay, chosen, size);
    // eglCreateContext makes a context for the API bound at that moment, so this has to come
    // first.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    sContext = eglCreateContext(sDisplay, chosen, EGL_NO_CONTEXT, version);
    if (sSurface == EGL_NO_SURFACE || sContext == EGL_NO_CONTEXT ||
        !eglMakeCurrent(sDisplay, sSurface, sSurface, sContext)) {
        // The error is read before DropSurface, whose own EGL calls would overwrite it.
        // DropSurface then frees whichever of the two was created.
        std::fprintf(stderr, "PHONE: no pbuffer surface (0x%x)\n", eglGetError());
        DropSurface(env, cls);
        return JNI_FALSE;
    }
    return JNI_TRUE;
}

// The surface's pixels, RGBA, top row first.
jbyteArray ReadPixels(JNIEnv* env, jclass, jint width, jint height)
{
    if (sContext == EGL_NO_CONTEXT || width <= 0 || height <= 0) return nullptr;
    // Four bytes per pixel, computed as size_t so that large sizes do not overflow an int.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> bottomUp(row * height), topDown(row * height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows are packed without padding. With an alignment of 8, a row 3 pixels wide would take 16
    // bytes instead of 12 and run past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL delivers the bottom row first. For a height of 3, row 0 of the result is copied from row
    // 2, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < height; ++y) std::memcpy(&topDown[row * y], &bottomUp[row * (height - 1 - y)], row);
    jbyteArray out = env->NewByteArray(static_cast<jsize>(topDown.size()));
    // When the array cannot be allocated, null goes back with Java's OutOfMemoryError pending.
    if (out)
        env->SetByteArrayRegion(out, 0, static_cast<jsize>(topDown.size()),
                                reinterpret_cast<const jbyte*>(topDown.data()));
    return out;
}

}  // namespace

bool BindPhoneSurface(JNIEnv* env, jclass activity)
{
    // Each signature must match both the Java declaration and the C++ function: "(II)[B" takes two
    // ints and returns a byte array.
    const JNINativeMethod natives[] = {
        {const_cast<char*>("makeSurface"), const_cast<char*>("(II)Z"), reinterpret_cast<void*>(&MakeSurface)},
        {const_cast<char*>("dropSurface"), const_cast<char*>("()V"), reinterpret_cast<void*>(&DropSurface)},
        {const_cast<char*>("readPixels"), const_cast<char*>("(II)[B"), reinterpret_cast<void*>(&ReadPixels)},
    };
    return env->RegisterNatives(activity, natives, 3) == JNI_OK;
}
