/*
 * Makes the folders above a file: "a/b/c.json" needs "a/b", a bare name needs none.
 */
#include "app/Paths.h"

#include "platform/FileUtils.h"

namespace app {

bool MakeParentFolder(const std::string& file)
{
    size_t slash = file.rfind('/');
    if (slash == std::string::npos || slash == 0) return true;
    return platform::FileUtils::CreateDirectories(file.substr(0, slash));
}

}  // namespace app
