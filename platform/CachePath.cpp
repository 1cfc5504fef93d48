/*
 * Holds the process-wide cache folder, settled on first request unless SetCachePath came earlier;
 * a later call changes the string behind references already handed out.
 */
#include "platform/CachePath.h"

#include "platform/FileUtils.h"

namespace platform {

namespace {

std::string sCachePath;
bool sCachePathSet = false;

}  // namespace

const std::string& GetCachePath()
{
    if (!sCachePathSet) SetCachePath(DefaultCachePath());
    return sCachePath;
}

void SetCachePath(const std::string& folder)
{
    sCachePath = FileUtils::AbsoluteFolder(folder);
    sCachePathSet = true;
    FileUtils::CreateDirectories(sCachePath);
}

std::string DefaultCachePath()
{
    // The last name applies when neither variable is usable.
    return FileUtils::UserFolder("XDG_CACHE_HOME", ".cache/", "facetfall-cache/");
}

}  // namespace platform
