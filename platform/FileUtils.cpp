#include "platform/FileUtils.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string sWritablePath;
bool sWritablePathSet = false;
std::string sSearchPath;
FileUtils::SavedHook sSavedHook = nullptr;
FileUtils::ResourceSource sResourceSource = nullptr;

std::string WithTrailingSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string MadeAbsolute(const std::string& path)
{
    if (path.empty() || path[0] == '/') return path;
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) return path;
    return WithTrailingSlash(cwd) + path;
}

bool IsRegularFile(const std::string& path)
{
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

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

std::string FileUtils::AbsoluteFolder(const std::string& folder) { return WithTrailingSlash(MadeAbsolute(folder)); }

std::string FileUtils::UserFolder(const char* variable, const char* homeFolder, const char* lastResort)
{
    const char* base = std::getenv(variable);
    if (base && base[0] == '/') return WithTrailingSlash(base) + "facetfall/";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return WithTrailingSlash(home) + homeFolder + "facetfall/";
    return AbsoluteFolder(lastResort);
}

const std::string& FileUtils::GetSearchPath() { return sSearchPath; }

void FileUtils::SetSearchPath(const std::string& folder) { sSearchPath = WithTrailingSlash(folder); }

std::string FileUtils::FullPathForFilename(const std::string& name)
{
    if (name.empty()) return "";
    if (name[0] == '/') return name;
    std::string candidate = sSearchPath + name;
    if (IsRegularFile(candidate)) return candidate;
    if (sResourceSource && sResourceSource(candidate) && IsRegularFile(candidate)) return candidate;
    return "";
}

bool FileUtils::IsFileExist(const std::string& name) { return IsRegularFile(FullPathForFilename(name)); }

bool FileUtils::GetFileData(const std::string& fullPath, std::vector<unsigned char>& out)
{
    out.clear();
    if (!IsRegularFile(fullPath)) return false;
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (!file) return false;

    // Read in chunks up to the real end instead of trusting a size taken
    // beforehand: the file may change between the two.
    bool ok = true;
    unsigned char chunk[16384];
    for (;;) {
        size_t got = std::fread(chunk, 1, sizeof chunk, file);
        out.insert(out.end(), chunk, chunk + got);
        if (got < sizeof chunk) {
            ok = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    if (!ok) out.clear();
    return ok;
}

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
    struct stat info;
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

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
    int folder = open(FolderOf(to).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    if (sSavedHook) sSavedHook(to);
    return true;
}

void FileUtils::SetSavedHook(SavedHook hook) { sSavedHook = hook; }

void FileUtils::SetResourceSource(ResourceSource source) { sResourceSource = source; }

}  // namespace platform
