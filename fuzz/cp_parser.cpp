// The comment-aware text parser over any text, in an order of calls the
// input chooses: every call keeps the position within the text, moves it
// only forwards, and copies lines within the buffer it is given.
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
    for (int step = 0; step < 1000; ++step) {
        const uint8_t op = input.Call(step);
        std::vector<char> line = input.Buffer(step);
        bool more = true;
        switch (op % 5) {
            case 0: {
                int value = -1;
                more = CP_ParseInt(&value);
                if (more) fuzz::Check(value >= 0, "digits give a value of 0 or more");
                break;
            }
            case 1:
                more = CP_ParseLine(line.data(), line.size());
                fuzz::Check(std::memchr(line.data(), '\0', line.size()) != nullptr,
                            "a line is terminated in its buffer");
                break;
            case 2:
                more = CP_SkipLine();
                break;
            case 3:
                more = CP_SkipInt();
                break;
            default:
                fuzz::Check(CP_DisposeComment(CP_Position()) <= length, "a comment ends within the text");
                break;
        }
        fuzz::Check(CP_Position() >= position && CP_Position() <= length,
                    "the position moves forwards within the text");
        position = CP_Position();
        if (!more) fuzz::Check(position == length, "only the end stops a parse");
        if (position == length) break;
    }
    return 0;
}
