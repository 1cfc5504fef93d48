#include "platform/OpenURL.h"

#include <cctype>
#include <cstring>

namespace platform {

namespace {

bool StartsWithIgnoringCase(const char* text, const char* prefix)
{
    for (; *prefix; ++text, ++prefix)
        if (std::tolower(static_cast<unsigned char>(*text)) != *prefix) return false;
    return true;
}

}  // namespace

bool IsOpenableURL(const char* url)
{
    if (!url) return false;
    static const char* const kSchemes[] = {"http://", "https://", "market://"};
    bool known = false;
    for (const char* scheme : kSchemes)
        if (StartsWithIgnoringCase(url, scheme) && url[std::strlen(scheme)] != '\0') known = true;
    if (!known) return false;
    for (const char* c = url; *c; ++c)
        if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7f) return false;
    return true;
}

}  // namespace platform
