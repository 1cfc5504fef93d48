#pragma once

#include <cstddef>
#include <string>

namespace platform {

// What the desktop host tells about the machine, in pieces that tests can
// feed directly.

// The locale that names the user's language: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty; empty when none is.
std::string LocaleFromEnvironment();
// "de_AT.UTF-8" gives "de" and "AT". The C and POSIX locales speak English
// and name no country; an unset locale names neither.
std::string LanguageFromLocale(const std::string& locale);
std::string CountryFromLocale(const std::string& locale);

// Whether the routing tables (the texts of /proc/net/route and
// /proc/net/ipv6_route) hold a route through an interface other than
// loopback; IPv6 link-local and multicast routes do not count.
bool HasRouteBesidesLoopback(const std::string& ipv4Routes, const std::string& ipv6Routes);
// The same, read from this machine.
bool MachineHasNetworkRoute();

// The identifier the host gives for this installation: 32 hexadecimal digits
// kept in the file "host_id" in folder, made at random the first time. With
// no folder, or one that cannot be written, a fresh random identifier. Only
// a regular file of a few bytes is read: anything else is no identifier.
std::string LoadOrCreateHostId(const std::string& folder);
// The most of the id file that is read: 32 digits and a line break, and a
// little room for a file edited by hand. A larger file holds no identifier.
constexpr size_t kLargestHostIdFile = 64;

// The identifier kept in folder; empty when there is none (no file, or one
// that holds no identifier).
std::string ReadHostId(const std::string& folder);
// The identifier a host_id file's text holds (trailing blanks allowed);
// empty when it holds none.
std::string StoredHostId(const std::string& text);

}  // namespace platform
