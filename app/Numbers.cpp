#include "app/Numbers.h"

#include <cerrno>
#include <cstdlib>

namespace app {

bool ParseWholeNumber(const std::string& text, long min, long max, long* out)
{
    if (text.empty() || !(text[0] >= '0' && text[0] <= '9')) return false;
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < min || value > max) return false;
    *out = static_cast<long>(value);
    return true;
}

}  // namespace app
