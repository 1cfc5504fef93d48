#pragma once

// The build's generated resources seen from a folder of the test's own:
// every picture, font and sound linked in, and the level folder left for
// the test to make.

#include <filesystem>
#include <string>

#include "storage/PlayerProfile.h"  // kLevelDataFolder

namespace testing_resources {

// Links everything the asset generator made into folder, all but the level
// folder (GameResources/data). The folder must exist.
inline void LinkGeneratedResources(const std::string& folder)
{
    namespace fs = std::filesystem;
    const fs::path built(FACETFALL_RESOURCE_DIR);
    const fs::path into(folder);
    const fs::path levels = fs::path(kLevelDataFolder).parent_path();  // GameResources/data
    std::error_code ignored;
    fs::create_directories(into / levels.parent_path(), ignored);
    for (const fs::directory_entry& e : fs::directory_iterator(built, ignored))
        if (e.path().filename() != levels.parent_path())
            fs::create_symlink(e.path(), into / e.path().filename(), ignored);
    for (const fs::directory_entry& e : fs::directory_iterator(built / levels.parent_path(), ignored))
        if (e.path().filename() != levels.filename())
            fs::create_symlink(e.path(), into / levels.parent_path() / e.path().filename(), ignored);
}

}  // namespace testing_resources
