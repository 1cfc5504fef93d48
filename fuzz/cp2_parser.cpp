// The whitespace parser (downloaded text, header lines) over any text, in an
// order of calls the input chooses: the position stays within the text and
// moves forwards, and lines and strings are copied within their buffers.
#include "fuzz/FuzzSupport.h"
#include "storage/TextParser.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::ParserPlan input(data, size);
    CP_InitWithChars(input.text, input.length);
    const uint64_t length = input.length;

    uint64_t position = 0;
    int stuck = 0;
    for (int step = 0; step < 1000 && stuck < 16; ++step) {
        const uint8_t op = input.Call(step);
        std::vector<char> line = input.Buffer(step);
        switch (op % 5) {
            case 0: {
                int value = -1;
                if (CP2_ParseInt(&value)) fuzz::Check(value >= 0, "digits give a value of 0 or more");
                break;
            }
            case 1:
                CP2_ParseLine(line.data(), line.size());
                fuzz::Check(std::memchr(line.data(), '\0', line.size()) != nullptr,
                            "a line is terminated in its buffer");
                break;
            case 2:
            case 3:
                CP2_ParseString(line.data(), line.size(), op % 5 == 3);
                fuzz::Check(std::memchr(line.data(), '\0', line.size()) != nullptr,
                            "a string is terminated in its buffer");
                break;
            default:
                CP2_SkipLine();
                break;
        }
        fuzz::Check(CP_Position() >= position && CP_Position() <= length,
                    "the position moves forwards within the text");
        stuck = CP_Position() == position ? stuck + 1 : 0;
        position = CP_Position();
        if (position == length) break;
    }
    return 0;
}
