#include "platform/PictureFile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::string> GamePictures()
{
    std::vector<std::string> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FACETFALL_RESOURCE_DIR))
        if (entry.path().extension() == ".png" && entry.path().filename() != "contact-sheet.png")
            pictures.push_back(entry.path().string());
    return pictures;
}

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Any of the game's pictures cut short, just after the first chunk's header
// or inside it (bytes 41 and 45), or inside its pixel data, does not load:
// the decoder stops at its first fault and says why in words.
TEST(PictureFile, EveryGamePictureCutShortIsRefusedWithAReason)
{
    const std::vector<std::string> pictures = GamePictures();
    ASSERT_GT(pictures.size(), 100u);
    for (const std::string& path : pictures) {
        const std::string whole = Bytes(path);
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;
        ASSERT_TRUE(platform::DecodePicture(reinterpret_cast<const unsigned char*>(whole.data()), whole.size(), &width,
                                            &height, &rgba))
            << path;
        for (const size_t cut : {size_t{41}, size_t{45}, whole.size() / 2, whole.size() - 13}) {
            const std::string part = whole.substr(0, cut);
            EXPECT_FALSE(platform::DecodePicture(reinterpret_cast<const unsigned char*>(part.data()), part.size(),
                                                 &width, &height, &rgba))
                << path << " cut after " << cut;
            const std::string why = platform::PictureError();
            EXPECT_FALSE(why.empty()) << path << " cut after " << cut;
            for (char c : why)
                EXPECT_TRUE(std::isprint(static_cast<unsigned char>(c))) << path << ": \"" << why << "\"";
        }
    }
}
