#pragma once

#include <string>

namespace platform {

// What the page's host tells about the player's browser, from the language
// tag it names (navigator.language, "de-AT", "zh-Hant-TW"): the language in
// lower case and the region in upper case ("de", "AT"); a tag without a
// region names no country, an empty tag neither.
std::string LanguageFromTag(const std::string& tag);
std::string CountryFromTag(const std::string& tag);

}  // namespace platform
