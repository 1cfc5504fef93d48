#pragma once

#include <string>

namespace app {

// Makes the folder a file is to be written into, when it is missing.
bool MakeParentFolder(const std::string& file);

}  // namespace app
