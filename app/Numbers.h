#pragma once

#include <string>

namespace app {

// A whole decimal number from min to max with nothing around it (no sign,
// no blanks); false otherwise.
bool ParseWholeNumber(const std::string& text, long min, long max, long* out);

}  // namespace app
