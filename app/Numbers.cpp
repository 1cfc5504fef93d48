/*
 * Parses numbers and level names strictly: the whole text must fit, and the outputs are written
 * only on success.
 */
#include "app/Numbers.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace app {

bool ParseWholeNumber(const std::string& text, long min, long max, long* out)
{
    // strtoll would skip leading blanks and take a sign, so the first character must be a digit.
    if (text.empty() || !(text[0] >= '0' && text[0] <= '9')) return false;
    // strtoll sets errno on overflow but does not clear it on success.
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < min || value > max) return false;
    *out = static_cast<long>(value);
    return true;
}

bool ParseLevel(const std::string& text, int* difficulty, int* level)
{
    static const char kLetters[] = {'e', 'n', 'x'};
    if (text.size() < 3 || text[1] != ':') return false;
    int which = -1;
    for (int i = 0; i < 3; ++i)
        if (text[0] == kLetters[i]) which = i;
    long number = 0;
    // "n:12" gives difficulty 1 and level 12; the INT_MAX limit keeps the cast to int exact.
    if (which < 0 || !ParseWholeNumber(text.substr(2), 1, INT_MAX, &number)) return false;
    *difficulty = which;
    *level = static_cast<int>(number);
    return true;
}

}  // namespace app
