/*
 * Serves two jobs with one handle type: parsing bytes held in memory and writing to a stdio
 * stream. The openers set mReadMode, and the calls that read or write check it first. Lines,
 * integers and raw bytes are all taken from the same mPosition, so they can be mixed on one
 * handle. A replacing save runs from s3eFileOpenReplacing through s3eFileWrite, which records the
 * first failure in the handle, to s3eFileCommit, which then renames or discards. Close, commit and
 * discard each free the handle, so exactly one of them may end it.
 */
#include "storage/s3eFile.h"

#include "platform/FileUtils.h"
#include "storage/SaveStatus.h"

#include <cerrno>
#include <climits>
#include <cstring>

namespace {

bool IsLineBreak(unsigned char c)
{
    return c == '\r' || c == '\n';
}
bool IsBlank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool CanRead(const s3eFile* file)
{
    return file && file->mReadMode;
}
bool CanWrite(const s3eFile* file)
{
    return file && !file->mReadMode && file->mStream;
}

s3eFile* NewWriteHandle(std::FILE* stream)
{
    s3eFile* file = new s3eFile;
    file->mReadMode = false;
    file->mStream = stream;
    return file;
}

}  // namespace

int s3eFile::ReadLine(char* dst, int len)
{
    if (!mReadMode || !dst || len <= 0 || mPosition >= mSize) return 0;

    int stored = 0;
    // With len 1 there is room for the terminator only, so no byte of the line is consumed and dst
    // becomes an empty string.
    if (len > 1) {
        while (mPosition < mSize) {
            unsigned char c = mData[mPosition++];
            if (IsLineBreak(c)) break;
            dst[stored++] = static_cast<char>(c);
            if (stored == len - 1) break;  // the rest of the line comes with the next call
        }
    }
    // The skip below also runs when the buffer filled up. With "ab\n\ncd" and len 3, "ab" fills
    // dst, both breaks are skipped, and the next call starts at "cd" instead of returning an empty
    // piece.
    dst[stored] = '\0';

    while (mPosition < mSize && IsLineBreak(mData[mPosition])) mPosition++;
    return 1;
}

int s3eFile::ReadInt(int* out)
{
    if (!mReadMode || mPosition >= mSize) return 0;
    while (mPosition < mSize && IsBlank(mData[mPosition])) mPosition++;
    // Blanks passed on the way here stay consumed, so eof() is true after this failure.
    if (mPosition >= mSize) return 0;

    // A token is digits with an optional '-' in front. Its value is held to
    // the range of int, so an over-long token cannot overflow; it is still
    // consumed whole.
    bool negative = false;
    bool collected = false;
    long long magnitude = 0;
    // One more than INT_MAX, so that the lowest int, -2147483648, survives the negation; a
    // positive value this large is lowered to INT_MAX further down.
    const long long limit = static_cast<long long>(INT_MAX) + 1;
    // A '-' with no digit after it still counts as a token and reads as 0.
    if (mData[mPosition] == '-') {
        negative = true;
        collected = true;
        mPosition++;
    }
    while (mPosition < mSize && IsDigit(mData[mPosition])) {
        magnitude = magnitude * 10 + (mData[mPosition] - '0');
        // Clamping after each digit keeps the next multiplication by ten far inside long long.
        if (magnitude > limit) magnitude = limit;
        collected = true;
        mPosition++;
    }
    // The position stays on the byte that is no digit, so a repeated call fails at the same place
    // until the caller moves past it.
    if (!collected) return 0;

    while (mPosition < mSize && IsBlank(mData[mPosition])) mPosition++;
    long long value = negative ? -magnitude : magnitude;
    if (value > INT_MAX) value = INT_MAX;
    if (out) *out = static_cast<int>(value);
    return 1;
}

bool s3eFile::eof() const
{
    // A write handle counts as being at its end, so a loop that reads until eof stops at once.
    return !mReadMode || mPosition >= mSize;
}

void s3eFile::Rewind()
{
    mPosition = 0;
}

int s3eFile::DataSize() const
{
    return mReadMode ? mSize : 0;
}

void s3eFile::Step(int n)
{
    // The sum is made in 64 bits, as position plus n could overflow an int.
    long long position = static_cast<long long>(mPosition) + n;
    if (position < 0) position = 0;
    if (position > mSize) position = mSize;
    mPosition = static_cast<int32_t>(position);
}

s3eFile* s3eFileOpen(const char* name, const char* mode)
{
    if (!name || !mode) return nullptr;

    if (mode[0] == 'w') {
        std::FILE* stream = std::fopen(name, "wb");
        return stream ? NewWriteHandle(stream) : nullptr;
    }
    if (mode[0] != 'r') return nullptr;
    return s3eFileOpenRead(name, platform::FileUtils::kLargestFile);
}

s3eFile* s3eFileOpenRead(const char* name, size_t largest, platform::FileUtils::ReadResult* result)
{
    using platform::FileUtils;
    FileUtils::ReadResult found = FileUtils::ReadResult::kMissing;
    // Set before the name is checked, so a null name also reports kMissing.
    if (result) *result = found;
    if (!name) return nullptr;
    // A resource the port brings on demand is brought first; otherwise the
    // place it would be in tells what is there instead.
    std::string path = FileUtils::FullPathForFilename(name);
    if (path.empty()) path = FileUtils::PathForFilename(name);
    std::vector<unsigned char> contents;
    // mSize is an int32_t, so larger contents could not be addressed by the handle.
    if (largest > static_cast<size_t>(INT32_MAX)) largest = INT32_MAX;
    found = FileUtils::ReadFile(path, largest, contents);
    if (result) *result = found;
    if (found != FileUtils::ReadResult::kRead || contents.empty()) return nullptr;

    s3eFile* file = new s3eFile;
    file->mReadMode = true;
    file->mOwnedBuffer = std::move(contents);
    // Taken after the move, because the pointer must refer to the handle's own buffer; changing
    // mOwnedBuffer later would leave mData dangling.
    file->mData = file->mOwnedBuffer.data();
    file->mSize = static_cast<int32_t>(file->mOwnedBuffer.size());
    return file;
}

s3eFile* s3eFileOpen(const char* data, int size)
{
    if (!data || size <= 0) return nullptr;
    s3eFile* file = new s3eFile;
    file->mReadMode = true;
    // mOwnedBuffer stays empty here, so freeing the handle leaves the caller's block alone.
    file->mData = reinterpret_cast<const unsigned char*>(data);
    file->mSize = size;
    return file;
}

void s3eFileClose(s3eFile* file)
{
    if (!file) return;
    if (!file->mTargetPath.empty()) {
        // The commit deletes the handle, so nothing below may touch it.
        s3eFileCommit(file);
        return;
    }
    if (file->mStream) std::fclose(file->mStream);
    delete file;
}

int s3eFileRead(void* dst, int size, int count, s3eFile* file)
{
    if (!CanRead(file) || !dst || size < 0 || count < 0) return 0;
    long long wanted = static_cast<long long>(size) * count;
    // Comparing with the bytes left avoids adding to the position. A request for zero bytes
    // succeeds even at the end.
    if (wanted > file->mSize - file->mPosition) return 0;
    std::memcpy(dst, file->mData + file->mPosition, static_cast<size_t>(wanted));
    file->mPosition += static_cast<int32_t>(wanted);
    return 1;
}

int s3eFileReadChar(s3eFile* file)
{
    // -1024 lies outside -128..127, so no real byte can be mistaken for the end.
    if (!CanRead(file) || file->mPosition >= file->mSize) return -1024;
    return static_cast<signed char>(file->mData[file->mPosition++]);
}

void s3eFileUnreadChar(s3eFile* file)
{
    // A read that returned -1024 did not advance, so undoing it would step back over the last real
    // byte.
    if (file && file->mPosition > 0) file->mPosition--;
}

int s3eFileReadString(char* dst, int len, s3eFile* file)
{
    return file ? file->ReadLine(dst, len) : 0;
}

int s3eFileReadInt(int* out, s3eFile* file)
{
    return file ? file->ReadInt(out) : 0;
}

bool s3eFileEOF(s3eFile* file)
{
    return !file || file->eof();
}

void s3eFileRewind(s3eFile* file)
{
    if (file) file->Rewind();
}

int s3eFileGetSize(s3eFile* file)
{
    return file ? file->DataSize() : 0;
}

int s3eFileWrite(const void* src, int size, int count, s3eFile* file)
{
    if (!CanWrite(file) || size < 0 || count < 0) return 0;
    // fwrite returns 0 for a zero size, which the count comparison below would take for a failure.
    if (size == 0 || count == 0) return 1;
    if (!src) return 0;
    size_t written = std::fwrite(src, static_cast<size_t>(size), static_cast<size_t>(count), file->mStream);
    if (written == static_cast<size_t>(count)) return 1;
    // Only the first failure's errno is kept, since later writes may fail for a different reason.
    if (!file->mWriteFailed) file->mWriteError = errno;
    file->mWriteFailed = true;
    return 0;
}

bool s3eFileCheckExists(const char* name)
{
    return name && platform::FileUtils::IsFileExist(name);
}

int s3eFileDelete(const char* path)
{
    return path ? std::remove(path) : -1;
}

s3eFile* s3eFileOpenReplacing(const char* path)
{
    if (!path || !path[0]) return nullptr;
    std::FILE* stream = platform::FileUtils::OpenTemporary(path);
    if (!stream) {
        // No handle exists to carry this failure to a commit, so it is reported here.
        NoteSave(path, false, errno);
        return nullptr;
    }
    s3eFile* file = NewWriteHandle(stream);
    file->mTargetPath = path;
    return file;
}

bool s3eFileCommit(s3eFile* file)
{
    if (!file) return false;
    if (file->mTargetPath.empty()) {
        // A plain write handle: nothing to rename, closing is the commit.
        bool ok = file->mStream && !file->mWriteFailed;
        // fclose flushes what is still buffered, so data can be lost as late as this and its
        // result decides the answer too.
        if (file->mStream && std::fclose(file->mStream) != 0) ok = false;
        delete file;
        return ok;
    }

    bool ok;
    int error;
    if (file->mWriteFailed) {
        error = file->mWriteError;
        platform::FileUtils::DiscardTemporary(file->mStream, file->mTargetPath);
        ok = false;
    } else {
        ok = platform::FileUtils::CommitTemporary(file->mStream, file->mTargetPath);
        // errno is read at once, before another call can change it.
        error = ok ? 0 : errno;
    }
    // Must come before the delete, as the path belongs to the handle.
    NoteSave(file->mTargetPath, ok, error);
    delete file;
    return ok;
}

void s3eFileDiscard(s3eFile* file)
{
    if (!file) return;
    if (file->mTargetPath.empty()) {
        // A plain write handle has no temporary, so what was written stays in the named file.
        if (file->mStream) std::fclose(file->mStream);
    } else {
        platform::FileUtils::DiscardTemporary(file->mStream, file->mTargetPath);
    }
    delete file;
}

bool s3eFileWriteReplacing(const char* path, const void* data, int size)
{
    s3eFile* file = s3eFileOpenReplacing(path);
    if (!file) return false;
    // The block goes out as one item, so a partial write counts as failed. A size of 0 or less
    // replaces the file with an empty one.
    if (size > 0) s3eFileWrite(data, size, 1, file);
    // A failed write makes the commit fail, and the failure is reported.
    return s3eFileCommit(file);
}

int s3eFileWriteInt32(int32_t value, s3eFile* file)
{
    // Shifting the unsigned value fixes the byte order on any machine: 258 is stored as 2, 1, 0,
    // 0.
    uint32_t bits = static_cast<uint32_t>(value);
    unsigned char bytes[4] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                              static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
    return s3eFileWrite(bytes, 4, 1, file);
}

int s3eFileReadInt32(int32_t* out, s3eFile* file)
{
    unsigned char bytes[4];
    if (!out || !s3eFileRead(bytes, 4, 1, file)) return 0;
    // Each byte is widened to unsigned before its shift, as the top one would otherwise move into
    // the sign bit of an int.
    uint32_t bits = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                    static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    *out = static_cast<int32_t>(bits);
    return 1;
}

int s3eFileWriteFloat(float value, s3eFile* file)
{
    uint32_t bits;
    // Copies the bit pattern without converting the number, so the reader gets back exactly the
    // same float.
    std::memcpy(&bits, &value, sizeof bits);
    return s3eFileWriteInt32(static_cast<int32_t>(bits), file);
}

int s3eFileReadFloat(float* out, s3eFile* file)
{
    int32_t bits;
    if (!out || !s3eFileReadInt32(&bits, file)) return 0;
    std::memcpy(out, &bits, sizeof *out);
    return 1;
}
