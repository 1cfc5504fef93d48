/*
 * Converts text between UTF-8 and UTF-16 and wraps both directions for Java strings. NewJavaString
 * decodes one character at a time into UTF-16 units and hands them to the VM; ReadJavaString
 * copies the units out, joins surrogate pairs and encodes the result. Invalid input never stops a
 * conversion, as it is replaced and decoding goes on. No state is shared, so the functions can run
 * on any thread with that thread's own JNIEnv.
 */
#include "platform/jni/JniText.h"

namespace platform {
namespace jni {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// The character that starts at text, and its length in bytes; an invalid
// start byte, a cut-off or overlong sequence, an encoded surrogate or a value
// beyond U+10FFFF is U+FFFD, one byte long.
char32_t DecodeUtf8(const unsigned char* text, size_t* length)
{
    *length = 1;
    const unsigned char lead = text[0];
    if (lead < 0x80) return lead;
    size_t more;
    char32_t c;
    char32_t smallest;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        c = lead & 0x1F;
        // The smallest value that needs this length exposes overlong forms: C0 80 decodes to 0,
        // below 0x80, and is refused.
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        c = lead & 0x07;
        smallest = 0x10000;
    } else {
        return kReplacement;
    }
    for (size_t i = 1; i <= more; ++i) {
        // A NUL ends the text and is never a continuation byte.
        if ((text[i] & 0xC0) != 0x80) return kReplacement;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        c = (c << 6) | (text[i] & 0x3F);
    }
    // The length is still 1 here, so a refused sequence costs one byte and decoding resumes at the
    // next. E2 82 followed by A gives two U+FFFD and then A.
    if (c < smallest || c > 0x10FFFF || IsSurrogate(c)) return kReplacement;
    *length = more + 1;
    return c;
}

void AppendUtf8(char32_t c, std::string* out)
{
    if (c < 0x80) {
        out->push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // For example, U+00E9 becomes C3 A9.
        out->push_back(static_cast<char>(0xC0 | (c >> 6)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out->push_back(static_cast<char>(0xE0 | (c >> 12)));
        out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xF0 | (c >> 18)));
        out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::vector<jchar> Utf16FromUtf8(const char* text)
{
    std::vector<jchar> units;
    if (!text) return units;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        size_t length;
        const char32_t c = DecodeUtf8(p, &length);
        p += length;
        if (c < 0x10000) {
            units.push_back(static_cast<jchar>(c));
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper ten bits give D83D and its lower ten DE00.
            units.push_back(static_cast<jchar>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return units;
}

std::string Utf8FromUtf16(const jchar* units, size_t count)
{
    std::string out;
    // Every unit yields at least one byte, so count is a lower bound and the string may still
    // grow.
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        char32_t c = units[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        if (high && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // The reverse of the split above: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is
            // U+1F600. The low half is then skipped.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (IsSurrogate(c)) {
            c = kReplacement;
        }
        AppendUtf8(c, &out);
    }
    return out;
}

jstring NewJavaString(JNIEnv* env, const char* text)
{
    if (!env || !text) return nullptr;
    // data() of an empty vector may be null, so an empty text passes this array with a length of
    // 0.
    static const jchar kNoUnits[1] = {0};
    const std::vector<jchar> units = Utf16FromUtf8(text);
    return env->NewString(units.empty() ? kNoUnits : units.data(), static_cast<jsize>(units.size()));
}

bool ReadJavaString(JNIEnv* env, jstring text, std::string* out)
{
    out->clear();
    if (!env || !text) return false;
    const jsize count = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(count));
    if (count > 0) env->GetStringRegion(text, 0, count, units.data());
    *out = Utf8FromUtf16(units.data(), units.size());
    return true;
}

}  // namespace jni
}  // namespace platform
