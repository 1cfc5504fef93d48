// Any bytes as a picture file, read the way every picture of the game is:
// a picture that loads is one the game can use, with every texel there; one
// that does not says why in words. The decoder stops at the first fault.
#include "fuzz/FuzzSupport.h"
#include "platform/PictureFile.h"

#include <cctype>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::Folders::Get().Data() + "newsb7.png";
    fuzz::Folders::Get().Write(path, data, size);

    int width = -1, height = -1;
    std::vector<unsigned char> rgba;
    if (platform::ReadPictureFile(path.c_str(), &width, &height, &rgba)) {
        fuzz::Check(platform::PictureFitsTheGame(width, height), "a picture that loads is one the game can use");
        fuzz::Check(rgba.size() == static_cast<size_t>(width) * height * 4, "every texel of it is there");
    } else {
        const std::string why = platform::PictureError();
        bool words = !why.empty();
        for (char c : why) words = words && std::isprint(static_cast<unsigned char>(c));
        fuzz::Check(words, "a refusal says why in words");
        fuzz::Check(rgba.empty() && width == -1 && height == -1, "a refused picture gives nothing");
    }
    return 0;
}
