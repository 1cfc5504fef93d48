#include "platform/CachePath.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/FileUtils.h"

namespace platform {

namespace {

std::string sCachePath;
bool sCachePathSet = false;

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

}  // namespace

const std::string& GetCachePath()
{
    if (!sCachePathSet) SetCachePath(DefaultCachePath());
    return sCachePath;
}

void SetCachePath(const std::string& folder)
{
    sCachePath = WithTrailingSlash(MadeAbsolute(folder));
    sCachePathSet = true;
    FileUtils::CreateDirectories(sCachePath);
}

std::string DefaultCachePath()
{
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && cacheHome[0] == '/') return WithTrailingSlash(cacheHome) + "facetfall/";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return WithTrailingSlash(home) + ".cache/facetfall/";
    return MadeAbsolute("facetfall-cache/");
}

}  // namespace platform
