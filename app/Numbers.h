#pragma once

#include <string>

namespace app {

// A whole decimal number from min to max with nothing around it (no sign,
// no blanks); false otherwise.
bool ParseWholeNumber(const std::string& text, long min, long max, long* out);

// Parses "e:3", "n:12", "x:1" into a difficulty (0, 1, 2) and a level (1-based).
bool ParseLevel(const std::string& text, int* difficulty, int* level);

}  // namespace app
