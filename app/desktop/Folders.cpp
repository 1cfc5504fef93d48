#include "app/desktop/Folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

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

// The resources of an installed game: beside the program, where installing
// put them; empty when the program does not run from an installation.
std::string InstalledResources()
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return "";
    self[length] = '\0';
    std::string folder = self;
    folder = folder.substr(0, folder.rfind('/') + 1) + FACETFALL_INSTALLED_RESOURCES;
    return IsFolder(folder + "/GameResources") ? folder : "";
}

}  // namespace

bool SetUpFolders(const Options& options, std::string* error)
{
    using platform::FileUtils;
    const std::string data =
        FileUtils::AbsoluteFolder(options.dataDir.empty() ? FileUtils::DefaultWritablePath() : options.dataDir);
    const std::string cache =
        FileUtils::AbsoluteFolder(options.cacheDir.empty() ? platform::DefaultCachePath() : options.cacheDir);
    for (const auto& [what, folder] : {std::pair<const char*, const std::string&>{"data", data}, {"cache", cache}}) {
        if (FileUtils::FolderFits(folder)) continue;
        *error = std::string("the ") + what + " folder " + folder + " is " + std::to_string(folder.size()) +
                 " bytes long: the paths of its files would not fit; choose one of at most " +
                 std::to_string(FileUtils::kLongestFolder) + " bytes";
        return false;
    }

    // The folder named on the command line, else the installed one, else
    // the build's own.
    std::string resources = options.resources;
    if (resources.empty()) resources = InstalledResources();
    if (resources.empty()) resources = FACETFALL_DEFAULT_RESOURCES;
    if (!IsFolder(resources)) platform::Log("FOLDERS: the resource folder %s is missing", resources.c_str());
    FileUtils::SetSearchPath(resources);

    FileUtils::SetWritablePath(data);
    CheckWritable("data", FileUtils::GetWritablePath(), "the game will run but save nothing");
    platform::SetCachePath(cache);
    CheckWritable("cache", platform::GetCachePath(), "downloaded pictures will not be kept");
    return true;
}

}  // namespace app
