/*
 * Picks a language and a region out of a browser's language tag. Both public functions split the
 * tag with Subtags and test the pieces by length and character class, without any table of known
 * codes, so a well-formed but unknown code passes. Whatever does not fit gives an empty string.
 */
#include "platform/web/PageFacts.h"

#include <cctype>
#include <vector>

namespace platform {

namespace {

std::vector<std::string> Subtags(const std::string& tag)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : tag) {
        if (c == '-' || c == '_') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part is added even when empty, so there is at least one element and LanguageFromTag
    // may read index 0 of an empty tag.
    parts.push_back(part);
    return parts;
}

bool AllOf(const std::string& text, int (*test)(int))
{
    for (char c : text)
        if (!test(static_cast<unsigned char>(c))) return false;
    return !text.empty();
}

std::string Cased(std::string text, int (*change)(int))
{
    for (char& c : text) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string LanguageFromTag(const std::string& tag)
{
    const std::string language = Subtags(tag)[0];
    return AllOf(language, std::isalpha) ? Cased(language, std::tolower) : std::string();
}

std::string CountryFromTag(const std::string& tag)
{
    const std::vector<std::string> parts = Subtags(tag);
    // The region is the first later subtag of two letters or three digits
    // (after an optional script of four letters).
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        if (p.size() == 2 && AllOf(p, std::isalpha)) return Cased(p, std::toupper);
        if (p.size() == 3 && AllOf(p, std::isdigit)) return p;
        // "zh-Hant-TW" passes over "Hant" and gives "TW"; "en-x-us" stops at "x" and gives no
        // country.
        if (!(p.size() == 4 && AllOf(p, std::isalpha))) break;
    }
    return std::string();
}

}  // namespace platform
