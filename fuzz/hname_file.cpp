// hname.bin as any bytes: the stored name is at most 15 bytes, makes a
// submission address that stays below its limit with every value encoded,
// and stores and loads back the same.
#include "fuzz/FuzzSupport.h"
#include "services/HighScores.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Folders::Get().Write(fuzz::Folders::Get().Data() + "hname.bin", data, size);

    char name[kHighScoreNameSize];
    std::memset(name, 'x', sizeof name);
    LoadHighScoreName(name);
    fuzz::Check(std::memchr(name, '\0', sizeof name) != nullptr, "the name ends within its field");

    char url[kHighScoreURLSize];
    if (HighScoreSubmitURL(url, "0123456789abcdef", 12345, name, "DE")) {
        fuzz::Check(std::strlen(url) < kHighScoreURLSize, "the address stays below its limit");
        fuzz::Check(std::strpbrk(url + std::strlen("https://"), " \r\n#") == nullptr,
                    "the address holds no raw separators");
    }

    fuzz::Check(SaveHighScoreName(name), "the name is stored");
    char again[kHighScoreNameSize];
    LoadHighScoreName(again);
    char expected[kHighScoreNameSize];
    CopyHighScoreName(expected, name);
    fuzz::Check(std::strcmp(again, expected) == 0, "a stored name loads back the same");
    return 0;
}
