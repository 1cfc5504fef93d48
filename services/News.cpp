/*
 * Fills a NewsText from four items read in a fixed order through the CP_ functions, which keep the
 * reading position between calls. Each flag is raised after its item was read, and the first
 * failure ends the parse, so a raised flag means that the items before it are present too.
 */
#include "services/News.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "storage/TextParser.h"

void SecureNewsAddress(char* dst, const char* src)
{
    static const char kPlain[] = "http://";
    static const char kSecure[] = "https://";
    std::string address = src;
    // Schemes are the same in any case ("HTTP://" too).
    if (strncasecmp(address.c_str(), kPlain, sizeof kPlain - 1) == 0) address.replace(0, sizeof kPlain - 1, kSecure);
    // Cut to the room there is.
    const size_t length = std::min(address.size(), static_cast<size_t>(NewsText::kAddressSize - 1));
    std::memcpy(dst, address.data(), length);
    dst[length] = '\0';
}

void ParseNewsText(const char* text, int length, NewsText* out)
{
    *out = NewsText();
    // A negative length becomes 0 instead of wrapping to a huge unsigned number.
    CP_InitWithChars(text, length > 0 ? static_cast<uint64_t>(length) : 0);

    if (!CP_ParseInt(&out->number)) return;
    out->hasNumber = true;

    char line[NewsText::kAddressSize];
    if (!CP_ParseLine(line)) return;
    SecureNewsAddress(out->image, line);
    out->hasImage = true;

    if (!CP_ParseLine(line)) return;
    SecureNewsAddress(out->link, line);
    out->hasLink = true;

    if (!CP_ParseInt(&out->onlineNumber)) return;
    out->hasOnlineNumber = true;
}
