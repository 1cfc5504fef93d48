#pragma once

#include "platform/FileUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The game's file handle. A handle opened for reading holds the whole file in
// memory and reads from there by position; a handle opened for writing is a
// plain binary output stream. Every read fails on a write handle and every
// write on a read handle; the position always stays within 0..size.
struct s3eFile {
    // Reads one line into dst (len bytes): CR, LF and runs of blank lines all
    // count as one line break, which is consumed and not stored. A line longer
    // than len - 1 bytes comes back in pieces. 1 when a line was read, 0 when
    // len <= 0, on a write handle, or at the end (dst untouched).
    int ReadLine(char* dst, int len);
    // Reads one whitespace-separated decimal integer ('-' only in front).
    // 1 and *out set on success, 0 otherwise.
    int ReadInt(int* out);
    bool eof() const;
    void Rewind();
    int DataSize() const;
    // Moves the position by n (may be negative), held within 0..size.
    void Step(int n);
    std::FILE* GetFile() const { return mStream; }

    bool mReadMode = false;
    std::vector<unsigned char> mOwnedBuffer;  // the file's contents (read mode)
    const unsigned char* mData = nullptr;     // what is read: the owned buffer or a caller's block
    int32_t mSize = 0;
    int32_t mPosition = 0;
    std::FILE* mStream = nullptr;  // write mode only

    // A replacing write handle writes to the temporary file of mTargetPath
    // and is renamed over mTargetPath when it is closed with every write
    // intact.
    std::string mTargetPath;
    bool mWriteFailed = false;
    int mWriteError = 0;  // errno of the first failed write
};

// "rb" reads the whole file: a relative name is looked up among the packaged
// resources, an absolute one (a data-folder path) is taken as it is; null when
// the file is missing, unreadable, empty, or not a regular file at all. "wb"
// creates or truncates the named file; null when it cannot. Only the first
// character of mode counts.
s3eFile* s3eFileOpen(const char* name, const char* mode);
// "rb" with a bound: null also when the file holds more than `largest`
// bytes, which are never read. result, when given, tells what was found.
s3eFile* s3eFileOpenRead(const char* name, size_t largest, platform::FileUtils::ReadResult* result = nullptr);
// Wraps a caller's memory block as a read handle, without copying it; the
// block must outlive the handle. Null for null data or a size <= 0.
s3eFile* s3eFileOpen(const char* data, int size);
// Frees a read handle, or closes a write handle's stream. A replacing write
// handle is committed (see s3eFileCommit). Null is ignored.
void s3eFileClose(s3eFile* file);

// Copies size * count bytes from the position and moves past them: all or
// nothing, 1 when copied, 0 (nothing copied, position kept) otherwise.
int s3eFileRead(void* dst, int size, int count, s3eFile* file);
// The next byte as a signed value (0xE9 gives -23); -1024 at the end or on a
// write handle.
int s3eFileReadChar(s3eFile* file);
// Moves back one byte, not below 0.
void s3eFileUnreadChar(s3eFile* file);
int s3eFileReadString(char* dst, int len, s3eFile* file);
int s3eFileReadInt(int* out, s3eFile* file);
bool s3eFileEOF(s3eFile* file);
void s3eFileRewind(s3eFile* file);
int s3eFileGetSize(s3eFile* file);

// Writes size * count bytes to a write handle's stream. 1 when all of them
// were written; 0 on a read handle, without a stream, or when the stream
// took fewer (a replacing handle is then discarded when closed).
int s3eFileWrite(const void* src, int size, int count, s3eFile* file);

// Whether the file exists (relative names among the packaged resources).
bool s3eFileCheckExists(const char* name);
// Removes the file; 0 on success, as the C library's remove.
int s3eFileDelete(const char* path);

// Safe saves for the player's data files. s3eFileOpenReplacing opens a write
// handle on a temporary file beside path, made new for this save
// (FileUtils::OpenTemporary); the old file stays untouched while it is
// written. s3eFileCommit flushes the data to the disk and renames it over
// path, then frees the handle; it returns false, removes the temporary and
// leaves the old file as it was when any write failed or the rename did.
// s3eFileDiscard drops everything written so far. s3eFileClose on a replacing
// handle is s3eFileCommit without the answer. Every save that ends, well or
// not, is reported to the save status (storage/SaveStatus.h).
s3eFile* s3eFileOpenReplacing(const char* path);
bool s3eFileCommit(s3eFile* file);
void s3eFileDiscard(s3eFile* file);

// Whole-buffer form of the above: writes data to path safely in one call.
bool s3eFileWriteReplacing(const char* path, const void* data, int size);

// Little-endian fields, as every binary data file of the game stores them.
// Reads are all or nothing like s3eFileRead; 1 on success, 0 otherwise.
int s3eFileWriteInt32(int32_t value, s3eFile* file);
int s3eFileReadInt32(int32_t* out, s3eFile* file);
int s3eFileWriteFloat(float value, s3eFile* file);
int s3eFileReadFloat(float* out, s3eFile* file);
