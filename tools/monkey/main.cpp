// Prints a seeded random script for the headless game:
//   monkey --seed 7 --frames 200000 [--state-every 5000 --state-dir DIR/] > run.txt
#include "tools/monkey/MonkeyScript.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Accepts a text only when strtol reads it to the end, so "12x" fails. The empty text needs its
// own test, because there the end pointer already stands on the terminator. Negative values fail
// too, and *out is written only on success.
bool Number(const char* text, long* out)
{
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (!text[0] || *end || value < 0) return false;
    *out = value;
    return true;
}

int Usage()
{
    std::fputs("usage: monkey [--seed N] [--frames N] [--state-every N --state-dir DIR/]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    monkey::Settings settings;
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc) return Usage();
        long value = 0;
        // Parsed before the option is known, since --state-dir takes plain text. A numeric option
        // with a bad value matches no branch and ends in the usage message.
        const bool number = Number(argv[i + 1], &value);
        if (std::strcmp(argv[i], "--seed") == 0 && number) {
            settings.seed = static_cast<unsigned>(value);
        } else if (std::strcmp(argv[i], "--frames") == 0 && number && value > 1) {
            settings.frames = value;
        } else if (std::strcmp(argv[i], "--state-every") == 0 && number) {
            settings.stateEvery = value;
        } else if (std::strcmp(argv[i], "--state-dir") == 0) {
            settings.stateFolder = argv[i + 1];
        } else {
            return Usage();
        }
    }
    std::fputs(monkey::Script(settings).c_str(), stdout);
    return 0;
}
