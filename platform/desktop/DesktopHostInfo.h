#pragma once

#include <string>

#include "platform/cpphost/HostId.h"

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

}  // namespace platform
