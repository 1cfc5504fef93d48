/*
 * Each wrapper here finds the next definition of its call, looks at the armed fault, and then
 * either fails with an errno or forwards the call. fopen and fdopen put matching streams into a
 * shared set, which fwrite and fflush consult and fclose prunes; open and rename judge by path,
 * fsync by the descriptor's link. A stream joins the set only if a fault is armed when it is
 * opened, so Arm has to come before the save opens its file.
 */
#include "tests/reliability/FileFaults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <set>

namespace faults {

namespace {

Fault sFault = Fault::kNone;
// Bytes that fwrite still lets through under kShortWrite, shared by all watched streams.
long sBudget = 0;
int sHits = 0;
// Entries leave at fclose, not at Disarm, which is why Watched tests sFault as well.
std::set<std::FILE*> sWatched;

// RTLD_NEXT skips the definition in this program; a plain lookup could return the wrapper itself
// and recurse without end.
template <typename Function>
Function Real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool IsTemporary(const char* path)
{
    // A null path counts as length 0 and so is not temporary; the bare name ".tmp" is not either,
    // as something must precede the ending.
    size_t length = path ? std::strlen(path) : 0;
    return length > 4 && std::strcmp(path + length - 4, ".tmp") == 0;
}

bool Watched(std::FILE* stream)
{
    return sFault != Fault::kNone && sWatched.count(stream) > 0;
}

// Whether a descriptor is open on a temporary file of a save.
bool TemporaryDescriptor(int fd)
{
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    // readlink adds no terminator, so one byte is kept back for it. A descriptor that is not open
    // gives -1 and counts as not temporary.
    ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0) return false;
    target[length] = '\0';
    return IsTemporary(target);
}

// The -1 can be returned directly by open, fsync and rename; the stream calls ignore it and return
// their own failure value.
int Fail(int error)
{
    ++sHits;
    errno = error;
    return -1;
}

}  // namespace

void Arm(Fault fault, long bytes)
{
    sFault = fault;
    sBudget = bytes;
    sHits = 0;
}

void Disarm()
{
    // The hit count stays, so Hits can still be read after disarming.
    sFault = Fault::kNone;
}

int Hits()
{
    return sHits;
}

const char* Name(Fault fault)
{
    switch (fault) {
        case Fault::kNone:
            return "none";
        case Fault::kOpen:
            return "open";
        case Fault::kShortWrite:
            return "short write";
        case Fault::kFlush:
            return "flush";
        case Fault::kSync:
            return "sync";
        case Fault::kRename:
            return "rename";
    }
    return "?";
}

}  // namespace faults

using faults::Fault;
using namespace faults;

extern "C" std::FILE* fopen(const char* path, const char* mode)
{
    static auto real = Real<std::FILE* (*)(const char*, const char*)>("fopen");
    const bool armed = sFault != Fault::kNone && mode && mode[0] == 'w' && IsTemporary(path);
    if (armed && sFault == Fault::kOpen) {
        Fail(ENOSPC);
        return nullptr;
    }
    std::FILE* stream = real(path, mode);
    if (armed && stream) sWatched.insert(stream);
    return stream;
}

// The saves make their temporary files with open and fdopen.
namespace {

int OpenTemporary(const char* name, const char* path, int flags, mode_t mode)
{
    // The static keeps the pointer found for the first name passed, so a caller with a different
    // name would need its own lookup.
    static auto real = Real<int (*)(const char*, int, ...)>(name);
    if (sFault == Fault::kOpen && (flags & O_CREAT) && IsTemporary(path)) return Fail(ENOSPC);
    return real(path, flags, mode);
}

// The mode argument open takes after its flags when it may create a file.
mode_t ModeOf(int flags, va_list arguments)
{
    // Without O_CREAT the caller need not pass a mode, and reading one would be undefined.
    return flags & O_CREAT ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return OpenTemporary("open", path, flags, mode);
}

// With 64-bit file offsets open64 is the same call as open, so one
// interposer answers to both names.
static_assert(sizeof(off_t) == 8, "open64 differs from open where offsets are 32-bit");
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));

extern "C" std::FILE* fdopen(int fd, const char* mode)
{
    static auto real = Real<std::FILE* (*)(int, const char*)>("fdopen");
    std::FILE* stream = real(fd, mode);
    if (stream && sFault != Fault::kNone && mode && mode[0] == 'w' && TemporaryDescriptor(fd)) sWatched.insert(stream);
    return stream;
}

extern "C" size_t fwrite(const void* data, size_t size, size_t count, std::FILE* stream)
{
    static auto real = Real<size_t (*)(const void*, size_t, size_t, std::FILE*)>("fwrite");
    // A size of 0 is passed on here, before the division by size below.
    if (!Watched(stream) || sFault != Fault::kShortWrite || size == 0) return real(data, size, count, stream);
    const size_t wanted = size * count;
    if (static_cast<long>(wanted) <= sBudget) {
        sBudget -= static_cast<long>(wanted);
        return real(data, size, count, stream);
    }
    // What still fits goes out; the rest fails as on a full disk.
    real(data, 1, static_cast<size_t>(sBudget), stream);
    // Counts complete items only: with 10 bytes left and 5 items of 4 bytes, 10 bytes go out and 2
    // is returned.
    const size_t whole = static_cast<size_t>(sBudget) / size;
    sBudget = 0;
    Fail(ENOSPC);
    return whole;
}

extern "C" int fflush(std::FILE* stream)
{
    static auto real = Real<int (*)(std::FILE*)>("fflush");
    // A null stream asks for all output streams to be flushed and goes straight to the real call.
    if (stream && Watched(stream) && sFault == Fault::kFlush) {
        Fail(EIO);
        return EOF;
    }
    return real(stream);
}

extern "C" int fclose(std::FILE* stream)
{
    static auto real = Real<int (*)(std::FILE*)>("fclose");
    // Erased before the real close, because the library may give the same address to a later
    // stream that should not be watched.
    sWatched.erase(stream);
    return real(stream);
}

extern "C" int fsync(int fd)
{
    static auto real = Real<int (*)(int)>("fsync");
    if (sFault == Fault::kSync && TemporaryDescriptor(fd)) return Fail(EIO);
    return real(fd);
}

extern "C" int rename(const char* from, const char* to)
{
    static auto real = Real<int (*)(const char*, const char*)>("rename");
    // Nothing is moved, so the file at the target name keeps its old contents.
    if (sFault == Fault::kRename && IsTemporary(from)) return Fail(EIO);
    return real(from, to);
}
