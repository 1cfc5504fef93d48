// The tutorial balloons are dismissed by a tap strictly inside their tap
// areas, which the board places apart from the pictures; every solid part of
// a balloon must lie where a tap on it counts.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <string>

#include "ResourceFiles.h"

TEST(Balloons, EverySolidPixelLiesInTheTapArea)
{
    IMG_Init(IMG_INIT_PNG);
    const std::string images = std::string(FACETFALL_RESOURCE_DIR) + "/GameResources/images/";
    Picture first = loadPicture(images + "tutorial1.png");
    ASSERT_TRUE(first.ok());
    struct Case {
        int file;        // tutorialN.png
        int x, y;        // where the board draws it
        int tapX, tapY;  // the tap area's origin
        int tapW, tapH;  // its size: of this picture, or of the first one
    } cases[] = {
        {1, 381, 40, 465, 51, 0, 0},
        {2, 168, 72, 167, 87, 0, 0},
        {4, 331, 395, 416, 406, 0, 0},
        {5, 241, 241, 251, 251, 0, 0},
        {6, 381, 40, 465, 51, first.width, first.height},
    };
    for (const Case& c : cases) {
        Picture p = loadPicture(images + "tutorial" + std::to_string(c.file) + ".png");
        ASSERT_TRUE(p.ok()) << c.file;
        int w = c.tapW ? c.tapW : p.width, h = c.tapH ? c.tapH : p.height;
        int outside = 0, solid = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                if (p.at(x, y).a < 200) continue;
                ++solid;
                int sx = c.x + x, sy = c.y + y;
                if (!(sx > c.tapX && sx < c.tapX + w && sy > c.tapY && sy < c.tapY + h)) ++outside;
            }
        EXPECT_GT(solid, p.width * p.height / 4) << "tutorial" << c.file << " is mostly empty";
        EXPECT_EQ(outside, 0) << "tutorial" << c.file;
    }
    IMG_Quit();
}
