#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace platform {
namespace jni {

// Texts between the game (UTF-8) and Java (UTF-16). JNI's "modified UTF-8"
// is never used: it writes characters beyond the basic plane as two
// three-byte halves, and a VM that checks its input aborts on bytes that are
// not UTF-8. Here every byte that does not belong to a UTF-8 character
// becomes U+FFFD, and so does a lone surrogate on the way back.
std::vector<jchar> Utf16FromUtf8(const char* text);
std::string Utf8FromUtf16(const jchar* units, size_t count);

// A new local reference to a Java string of text; null for a null text, or
// when the VM could not make one (its exception is then pending).
jstring NewJavaString(JNIEnv* env, const char* text);

// The UTF-8 text of a Java string; false (and *out empty) for null.
bool ReadJavaString(JNIEnv* env, jstring text, std::string* out);

}  // namespace jni
}  // namespace platform
