/*
 * Derives the user's language and country from a locale string, and decides from the text of the
 * kernel's routing tables whether the machine has a route. LocaleFromEnvironment and
 * MachineHasNetworkRoute read the system; the parsing works on the strings it is given and keeps
 * no state between calls. Both locale functions cut the string with LocaleName first and then
 * split it at the underscore.
 */
#include "platform/desktop/DesktopHostInfo.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

std::string LocaleFromEnvironment()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to the empty string is passed over like an unset one, so the next name
        // decides.
        if (value && *value) return value;
    }
    return std::string();
}

namespace {

// The locale without its codeset and modifier: "de_AT.UTF-8@euro" -> "de_AT".
std::string LocaleName(const std::string& locale)
{
    return locale.substr(0, locale.find_first_of(".@"));
}

bool IsPlainLocale(const std::string& name)
{
    return name == "C" || name == "POSIX";
}

}  // namespace

std::string LanguageFromLocale(const std::string& locale)
{
    const std::string name = LocaleName(locale);
    // Compared after the codeset is cut, so "C.UTF-8" also gives "en"; an empty locale is not
    // plain and stays empty.
    if (IsPlainLocale(name)) return "en";
    std::string language = name.substr(0, name.find('_'));
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return language;
}

std::string CountryFromLocale(const std::string& locale)
{
    const std::string name = LocaleName(locale);
    const size_t underscore = name.find('_');
    if (underscore == std::string::npos) return std::string();
    std::string country = name.substr(underscore + 1);
    for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return country;
}

bool HasRouteBesidesLoopback(const std::string& ipv4Routes, const std::string& ipv6Routes)
{
    // IPv4: "Iface Destination Gateway ..." after a header line.
    std::istringstream v4(ipv4Routes);
    std::string line;
    std::getline(v4, line);
    while (std::getline(v4, line)) {
        std::istringstream fields(line);
        std::string iface;
        if (fields >> iface && iface != "lo") return true;
    }
    // IPv6: destination, prefix, source, prefix, next hop, metric, refs,
    // use, flags, interface; no header.
    std::istringstream v6(ipv6Routes);
    while (std::getline(v6, line)) {
        std::istringstream fields(line);
        std::string destination, skip, iface;
        if (!(fields >> destination)) continue;
        // Steps over the eight fields between destination and interface. A line that is too short
        // fails the next extraction and is skipped.
        for (int i = 0; i < 8; ++i) fields >> skip;
        if (!(fields >> iface) || iface == "lo") continue;
        const bool linkLocal = destination.compare(0, 4, "fe80") == 0;
        const bool multicast = destination.compare(0, 2, "ff") == 0;
        if (!linkLocal && !multicast) return true;
    }
    return false;
}

namespace {

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened yields an empty string, which counts as a table without routes.
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool MachineHasNetworkRoute()
{
    return HasRouteBesidesLoopback(ReadWholeFile("/proc/net/route"), ReadWholeFile("/proc/net/ipv6_route"));
}

}  // namespace platform
