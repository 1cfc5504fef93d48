#include "app/desktop/Folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "app/desktop/Options.h"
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

// A folder the game cannot keep its files in does not stop it: it runs, says
// so once here, and every save simply fails and leaves what is there alone.
void CheckWritable(const char* what, const std::string& folder, const char* consequence)
{
    if (!IsFolder(folder))
        platform::Log("FOLDERS: cannot make the %s folder %s; %s", what, folder.c_str(), consequence);
    else if (access(folder.c_str(), W_OK | X_OK) != 0)
        platform::Log("FOLDERS: cannot write to the %s folder %s; %s", what, folder.c_str(), consequence);
}

}  // namespace

void SetUpFolders(const Options& options)
{
    const std::string resources = options.resources.empty() ? FACETFALL_DEFAULT_RESOURCES : options.resources;
    if (!IsFolder(resources)) platform::Log("FOLDERS: the resource folder %s is missing", resources.c_str());
    platform::FileUtils::SetSearchPath(resources);

    platform::FileUtils::SetWritablePath(options.dataDir.empty() ? platform::FileUtils::DefaultWritablePath()
                                                                 : options.dataDir);
    CheckWritable("data", platform::FileUtils::GetWritablePath(), "the game will run but save nothing");
    platform::SetCachePath(options.cacheDir.empty() ? platform::DefaultCachePath() : options.cacheDir);
    CheckWritable("cache", platform::GetCachePath(), "downloaded pictures will not be kept");
}

}  // namespace app
