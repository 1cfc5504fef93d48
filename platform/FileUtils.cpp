/*
 * Resolves the game's paths, reads whole files within a bound and saves them by way of a
 * temporary. Relative names pass through PathForFilename, and a resource source gets one chance to
 * supply a missing file. A save runs OpenTemporary, the caller's writes, then CommitTemporary or
 * DiscardTemporary, either of which closes the stream. The folders and the two hooks are
 * process-wide state.
 */
#include "platform/FileUtils.h"

#include <dirent.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

namespace platform {

namespace {

std::string sWritablePath;
bool sWritablePathSet = false;
std::string sSearchPath;
FileUtils::SavedHook sSavedHook = nullptr;
FileUtils::ResourceSource sResourceSource = nullptr;

// An empty string stays empty, so that an unset folder does not turn into the root.
std::string WithTrailingSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string MadeAbsolute(const std::string& path)
{
    if (path.empty() || path[0] == '/') return path;
    char cwd[4096];
    // When the working directory cannot be had, the path stays relative.
    if (!getcwd(cwd, sizeof cwd)) return path;
    return WithTrailingSlash(cwd) + path;
}

bool IsRegularFile(const std::string& path)
{
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// For "/a/b" this is "/a", for "/a" it is "/", and for a bare "a" it is ".".
std::string FolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

const std::string& FileUtils::GetWritablePath()
{
    if (!sWritablePathSet) SetWritablePath(DefaultWritablePath());
    return sWritablePath;
}

void FileUtils::SetWritablePath(const std::string& folder)
{
    sWritablePath = AbsoluteFolder(folder);
    sWritablePathSet = true;
    CreateDirectories(sWritablePath);
}

std::string FileUtils::DefaultWritablePath()
{
    return UserFolder("XDG_DATA_HOME", ".local/share/", "facetfall-data/");
}

std::string FileUtils::AbsoluteFolder(const std::string& folder)
{
    return WithTrailingSlash(MadeAbsolute(folder));
}

std::string FileUtils::UserFolder(const char* variable, const char* homeFolder, const char* lastResort)
{
    const char* base = std::getenv(variable);
    // A relative value is passed over as if unset. With XDG_DATA_HOME at "/data" the writable
    // folder becomes "/data/facetfall/".
    if (base && base[0] == '/') return WithTrailingSlash(base) + "facetfall/";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return WithTrailingSlash(home) + homeFolder + "facetfall/";
    return AbsoluteFolder(lastResort);
}

const std::string& FileUtils::GetSearchPath()
{
    return sSearchPath;
}

void FileUtils::SetSearchPath(const std::string& folder)
{
    sSearchPath = WithTrailingSlash(folder);
}

std::string FileUtils::PathForFilename(const std::string& name)
{
    if (name.empty()) return "";
    if (name[0] == '/') return name;
    return sSearchPath.empty() ? "" : sSearchPath + name;
}

std::string FileUtils::FullPathForFilename(const std::string& name)
{
    if (!name.empty() && name[0] == '/') return name;
    std::string candidate = PathForFilename(name);
    if (candidate.empty()) return "";
    if (IsRegularFile(candidate)) return candidate;
    // The source's word is not enough: the file is looked for again after it reports success.
    if (sResourceSource && sResourceSource(candidate) && IsRegularFile(candidate)) return candidate;
    return "";
}

bool FileUtils::IsFileExist(const std::string& name)
{
    return IsRegularFile(FullPathForFilename(name));
}

FileUtils::ReadResult FileUtils::ReadFile(const std::string& fullPath, size_t largest, std::vector<unsigned char>& out)
{
    out.clear();
    struct stat info;
    if (fullPath.empty() || stat(fullPath.c_str(), &info) != 0)
        return errno == EACCES ? ReadResult::kUnreadable : ReadResult::kMissing;
    if (!S_ISREG(info.st_mode)) return ReadResult::kNotAFile;
    // Not blocking: what was a file a moment ago may be a pipe by now.
    const int file = open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return errno == ENOENT ? ReadResult::kMissing : ReadResult::kUnreadable;
    // The check is repeated on the open descriptor, because the path may have come to name
    // something else since stat.
    if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(file);
        return ReadResult::kNotAFile;
    }

    // Read up to the real end instead of trusting the size taken above (the
    // file may change meanwhile), and one byte past the bound to tell a file
    // that is too large.
    ReadResult result = ReadResult::kRead;
    unsigned char chunk[16384];
    for (;;) {
        // The extra byte keeps room above zero until the bound is passed. With largest 10 and 10
        // bytes held, room is 1: a read of 0 means the file fits exactly, a read of 1 makes 11 and
        // gives kTooLarge.
        const size_t room = largest - out.size() + 1;
        const ssize_t got = read(file, chunk, room < sizeof chunk ? room : sizeof chunk);
        // A signal interrupted the read before any data came; try again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result = ReadResult::kUnreadable;
            break;
        }
        if (got == 0) break;
        out.insert(out.end(), chunk, chunk + got);
        if (out.size() > largest) {
            result = ReadResult::kTooLarge;
            break;
        }
    }
    close(file);
    // Drops a partial read, so that callers cannot take it for the file.
    if (result != ReadResult::kRead) out.clear();
    return result;
}

bool FileUtils::GetFileData(const std::string& fullPath, std::vector<unsigned char>& out)
{
    return ReadFile(fullPath, kLargestFile, out) == ReadResult::kRead;
}

std::vector<std::string> FileUtils::FileNamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* listing = opendir(folder.c_str());
    if (!listing) return names;
    // The regular-file test also leaves out "." and ".." and subfolders. It follows links, so a
    // link to a regular file is listed.
    while (const dirent* entry = readdir(listing))
        if (IsRegularFile(WithTrailingSlash(folder) + entry->d_name)) names.push_back(entry->d_name);
    closedir(listing);
    return names;
}

// Makes each prefix in turn, parents first. For "/a/b/" the empty prefix before the first slash is
// skipped, then "/a", "/a/b" and "/a/b/" are tried, the last already existing.
bool FileUtils::CreateDirectories(const std::string& folder)
{
    if (folder.empty()) return false;
    std::string path;
    size_t start = 0;
    while (start <= folder.size()) {
        size_t slash = folder.find('/', start);
        if (slash == std::string::npos) slash = folder.size();
        path = folder.substr(0, slash);
        if (!path.empty() && mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return false;
        start = slash + 1;
    }
    // EEXIST is also what mkdir reports for a plain file of that name, so the final check settles
    // whether a folder is there.
    struct stat info;
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Being in the target's own folder lets the later rename stay within one file system, which rename
// requires.
std::string FileUtils::TemporaryPath(const std::string& path)
{
    return path + ".tmp";
}

std::FILE* FileUtils::OpenTemporary(const std::string& path)
{
    if (path.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    const std::string temporary = TemporaryPath(path);
    // unlink removes a link itself, never what it points to.
    if (unlink(temporary.c_str()) != 0 && errno != ENOENT) return nullptr;
    // O_EXCL makes open fail if the name has been taken again since the unlink.
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0) return nullptr;
    std::FILE* stream = fdopen(file, "wb");
    if (!stream) {
        // close and unlink may change errno, and the caller needs fdopen's reason.
        const int error = errno;
        close(file);
        unlink(temporary.c_str());
        errno = error;
    }
    return stream;
}

// The order matters: data reaches the disk before the rename, so the target's name does not come
// to point at contents still unwritten. The stream is closed even when the flush fails, and errno
// keeps the first failure. The caller must not use the stream afterwards.
bool FileUtils::CommitTemporary(std::FILE* stream, const std::string& path)
{
    if (!stream) return false;
    const std::string temporary = TemporaryPath(path);
    bool ok = FlushToDisk(stream);
    int error = errno;
    if (std::fclose(stream) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && !ReplaceFile(temporary, path)) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(temporary.c_str());
        errno = error;
    }
    return ok;
}

// Keeps errno as it was, so a failed write's reason outlasts the cleanup.
void FileUtils::DiscardTemporary(std::FILE* stream, const std::string& path)
{
    const int error = errno;
    if (stream) std::fclose(stream);
    unlink(TemporaryPath(path).c_str());
    errno = error;
}

bool FileUtils::WriteFileSafely(const std::string& path, const void* data, size_t size)
{
    std::FILE* stream = OpenTemporary(path);
    if (!stream) return false;
    // Size 0 skips the write and saves an empty file; data may then be null.
    if (size > 0 && std::fwrite(data, 1, size, stream) != size) {
        DiscardTemporary(stream, path);
        return false;
    }
    return CommitTemporary(stream, path);
}

// fflush empties the stream's buffer into the system and fsync pushes that on to the disk, so
// neither is enough alone.
bool FileUtils::FlushToDisk(std::FILE* stream)
{
    if (!stream) return false;
    if (std::fflush(stream) != 0) return false;
    return fsync(fileno(stream)) == 0;
}

bool FileUtils::ReplaceFile(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    // The rename lives in the folder's entry; sync the folder so that it
    // survives a power cut too. Failing to is not a failed save.
    int folder = open(FolderOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    // Runs only after a successful rename, when the new file is already in place under its final
    // name.
    if (sSavedHook) sSavedHook(to);
    return true;
}

void FileUtils::SetSavedHook(SavedHook hook)
{
    sSavedHook = hook;
}

void FileUtils::SetResourceSource(ResourceSource source)
{
    sResourceSource = source;
}

}  // namespace platform
