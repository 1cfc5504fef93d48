#include "app/Paths.h"

#include <sys/stat.h>

#include "app/Options.h"
#include "platform/CachePath.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace app {

namespace {

bool IsFolder(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool MakeParentFolder(const std::string& file)
{
    size_t slash = file.rfind('/');
    if (slash == std::string::npos || slash == 0) return true;
    return platform::FileUtils::CreateDirectories(file.substr(0, slash));
}

bool SetUpFolders(const Options& options, std::string* error)
{
    const std::string resources = options.resources.empty() ? FACETFALL_DEFAULT_RESOURCES : options.resources;
    if (!IsFolder(resources)) platform::Log("FOLDERS: the resource folder %s is missing", resources.c_str());
    platform::FileUtils::SetSearchPath(resources);

    platform::FileUtils::SetWritablePath(options.dataDir.empty() ? platform::FileUtils::DefaultWritablePath()
                                                                 : options.dataDir);
    if (!IsFolder(platform::FileUtils::GetWritablePath())) {
        *error = "cannot make the data folder " + platform::FileUtils::GetWritablePath();
        return false;
    }
    platform::SetCachePath(options.cacheDir.empty() ? platform::DefaultCachePath() : options.cacheDir);
    if (!IsFolder(platform::GetCachePath())) {
        *error = "cannot make the cache folder " + platform::GetCachePath();
        return false;
    }
    return true;
}

}  // namespace app
