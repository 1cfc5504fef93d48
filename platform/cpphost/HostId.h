#pragma once

#include <cstddef>
#include <string>

namespace platform {

// The identifier a C++ host gives for this installation: 32 hexadecimal digits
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
// Whether text is an identifier as the host makes them: 32 hexadecimal
// digits.
bool IsHostId(const std::string& text);
// The identifier a host_id file's text holds (trailing blanks allowed);
// empty when it holds none.
std::string StoredHostId(const std::string& text);

}  // namespace platform
