#pragma once

#include <jni.h>

// The test's stand-in for a phone's GL surface view: an EGL pbuffer with a
// GL ES 2 context on this machine's Mesa (no display needed), made current
// on the calling thread. Binds the natives of the test activity
// (facetfall.test.PhoneActivity) that make and drop the surface and read
// its pixels back; false when they could not be bound.
bool BindPhoneSurface(JNIEnv* env, jclass activity);
