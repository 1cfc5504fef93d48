/*
 * Opens the player's files for reading and for saving, and renames aside whatever stands at a path
 * but cannot be read, so that a later save does not replace it. Both openers pass such a file to
 * KeepFileAside. KeepCopyAside instead writes bytes the caller already holds and leaves the
 * original in place. Both keep to the one name DamagedFilePath builds, after RemoveOlderCopy has
 * cleared it.
 */
#include "storage/DamagedFile.h"

#include "platform/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

using platform::FileUtils;

const char* Why(FileUtils::ReadResult result)
{
    switch (result) {
        case FileUtils::ReadResult::kNotAFile:
            return "it is not a file";
        case FileUtils::ReadResult::kUnreadable:
            return "it cannot be read";
        case FileUtils::ReadResult::kTooLarge:
            return "it is larger than it can be";
        default:
            return "it is damaged";
    }
}

// Makes room for the newest damaged copy.
void RemoveOlderCopy(const std::string& kept)
{
    struct stat info;
    // lstat looks at a link itself, so a link kept aside is removed and not what it points to. A
    // folder that is not empty survives rmdir, and the rename that follows then fails and is
    // logged.
    if (lstat(kept.c_str(), &info) != 0) return;
    if (S_ISDIR(info.st_mode))
        rmdir(kept.c_str());
    else
        unlink(kept.c_str());
}

}  // namespace

std::string DamagedFilePath(const char* path)
{
    return std::string(path ? path : "") + ".damaged";
}

s3eFile* OpenPlayerFile(const char* path, size_t largest, bool* unreadable)
{
    FileUtils::ReadResult result = FileUtils::ReadResult::kMissing;
    s3eFile* file = s3eFileOpenRead(path, largest, &result);
    // An empty file reads, and is as good as none.
    const bool cannot = !file && result != FileUtils::ReadResult::kRead && result != FileUtils::ReadResult::kMissing;
    if (cannot) KeepFileAside(path, Why(result));
    if (unreadable) *unreadable = cannot;
    return file;
}

s3eFile* OpenPlayerFileForSaving(const char* path)
{
    struct stat info;
    // With nothing at path, or a symbolic link there, the check is skipped and the save opens
    // directly.
    if (path && lstat(path, &info) == 0 && !S_ISLNK(info.st_mode)) {
        bool readable = S_ISREG(info.st_mode);
        if (readable) {
            // Opened only to learn whether reading is permitted, and closed at once.
            const int file = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            readable = file >= 0;
            if (file >= 0) close(file);
        }
        if (!readable) KeepFileAside(path, S_ISREG(info.st_mode) ? "it cannot be read" : "it is not a file");
    }
    return s3eFileOpenReplacing(path);
}

bool KeepFileAside(const char* path, const char* why)
{
    if (!path || !path[0]) return false;
    const std::string kept = DamagedFilePath(path);
    RemoveOlderCopy(kept);
    // A rename needs no permission to read the file, so it serves unreadable files and folders
    // alike.
    if (std::rename(path, kept.c_str()) != 0) {
        platform::Log("FACETFALL %s: %s, and it could not be kept aside: %s", path, why, std::strerror(errno));
        return false;
    }
    platform::Log("FACETFALL %s: %s; kept as %s", path, why, kept.c_str());
    return true;
}

bool KeepCopyAside(const char* path, const void* data, size_t size, const char* why)
{
    if (!path || !path[0]) return false;
    const std::string kept = DamagedFilePath(path);
    RemoveOlderCopy(kept);
    if (!FileUtils::WriteFileSafely(kept, data, size)) {
        platform::Log("FACETFALL %s: %s, and no copy could be kept: %s", path, why, std::strerror(errno));
        return false;
    }
    platform::Log("FACETFALL %s: %s; what could be read is used, the file is kept as %s", path, why, kept.c_str());
    return true;
}
