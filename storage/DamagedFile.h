#pragma once

#include "storage/s3eFile.h"

#include <cstddef>

// A player's file that cannot be read is never thrown away: before a save
// could replace it, it is kept beside itself as NAME.damaged (one kept, the
// latest), and the log says where it went.

// The name a damaged file is kept under.
std::string DamagedFilePath(const char* path);

// Opens one of the player's files for reading, at most `largest` bytes of
// it. Null when it is missing or empty: nothing saved yet. Null as well when
// it is there but cannot be read at all (not a regular file, unreadable, or
// larger than it can rightly be): it is first kept aside, and *unreadable
// (when given) is set.
s3eFile* OpenPlayerFile(const char* path, size_t largest, bool* unreadable = nullptr);

// Opens a safe save of one of the player's files (s3eFileOpenReplacing). A
// file in its place that cannot be read (no read permission, a folder, a
// pipe, a device) is kept aside first, not replaced unread.
s3eFile* OpenPlayerFileForSaving(const char* path);

// Moves the file (or whatever is there) at path aside; false, logged, when
// it could not be moved.
bool KeepFileAside(const char* path, const char* why);
// Keeps a copy of the bytes of a file that could be read only in part; the
// file itself stays until the next save replaces it.
bool KeepCopyAside(const char* path, const void* data, size_t size, const char* why);
