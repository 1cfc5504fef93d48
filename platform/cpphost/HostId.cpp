/*
 * Makes, checks and keeps the host's identifier: LoadOrCreateHostId() returns the stored one when
 * it passes IsHostId(), and otherwise draws a new one and tries to save it for the next run.
 */
#include "platform/cpphost/HostId.h"

#include <cctype>
#include <cstdio>
#include <random>
#include <vector>

#include "platform/FileUtils.h"

namespace platform {

namespace {

constexpr const char* kHostIdFile = "host_id";

std::string RandomHostId()
{
    std::random_device device;
    char id[33];
    // Four blocks of eight digits, zero-padded so that 0x2a gives "0000002a", fill id[0] to
    // id[31]. Each block's closing null is overwritten by the next block; the last one lands in
    // id[32].
    for (int i = 0; i < 4; ++i) std::snprintf(id + 8 * i, 9, "%08x", static_cast<unsigned>(device()));
    return id;
}

}  // namespace

bool IsHostId(const std::string& text)
{
    if (text.size() != 32) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string StoredHostId(const std::string& text)
{
    std::string stored = text;
    while (!stored.empty() && std::isspace(static_cast<unsigned char>(stored.back()))) stored.pop_back();
    return IsHostId(stored) ? stored : std::string();
}

std::string ReadHostId(const std::string& folder)
{
    if (folder.empty()) return std::string();
    std::vector<unsigned char> bytes;
    if (FileUtils::ReadFile(folder + kHostIdFile, kLargestHostIdFile, bytes) != FileUtils::ReadResult::kRead)
        return std::string();
    return StoredHostId(std::string(bytes.begin(), bytes.end()));
}

std::string LoadOrCreateHostId(const std::string& folder)
{
    if (folder.empty()) return RandomHostId();
    const std::string stored = ReadHostId(folder);
    if (!stored.empty()) return stored;
    const std::string id = RandomHostId();
    // StoredHostId() strips this line break again when the file is read.
    const std::string line = id + "\n";
    FileUtils::WriteFileSafely(folder + kHostIdFile, line.data(), line.size());
    return id;
}

}  // namespace platform
