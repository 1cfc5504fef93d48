#include "platform/cpphost/HostId.h"
#include "platform/web/PageFacts.h"
#include "platform/web/PageInput.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"

namespace {

TEST(PageInput, DomKeysBecomePlatformKeys)
{
    struct Case {
        const char* dom;
        int key;
    };
    const Case cases[] = {
        {"Escape", platform::kKeyEscape},
        {"Backspace", platform::kKeyBackspace},
        {"GoBack", platform::kKeyDeviceBack},
        {"BrowserBack", platform::kKeyDeviceBack},
        {"ContextMenu", platform::kKeyMenuKey},
        {"F1", platform::kKeyF1},
        {"ArrowLeft", platform::kKeyLeft},
        {"PageDown", platform::kKeyPageDown},
        {"Enter", platform::kKeyEnter},
        {" ", platform::kKeySpace},
        {"a", 'A'},
        {"Z", 'Z'},
        {"7", '7'},
        // Left to the browser: its own keys, characters the game has no
        // use for, and nothing at all.
        {"F5", platform::kKeyNone},
        {"Shift", platform::kKeyNone},
        {"é", platform::kKeyNone},
        {"+", platform::kKeyNone},
        {"", platform::kKeyNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dom);
        EXPECT_EQ(platform::KeyFromDom(c.dom), c.key);
    }
    EXPECT_EQ(platform::KeyFromDom(nullptr), platform::kKeyNone);
    // The back and menu keys reach the scene as the engine's codes.
    EXPECT_EQ(platform::EngineKeyCode(platform::KeyFromDom("GoBack")), platform::kKeyBack);
    EXPECT_EQ(platform::EngineKeyCode(platform::KeyFromDom("ContextMenu")), platform::kKeyMenu);
}

TEST(PageInput, PagePointsBecomeSurfacePixelsFromTheBottomLeft)
{
    float x = 0, y = 0;
    // A canvas of 480 x 320 CSS pixels shown with twice as many pixels.
    platform::PageToSurface(0, 0, 480, 320, 960, 640, &x, &y);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 640);
    platform::PageToSurface(480, 320, 480, 320, 960, 640, &x, &y);
    EXPECT_FLOAT_EQ(x, 960);
    EXPECT_FLOAT_EQ(y, 0);
    platform::PageToSurface(100.5, 20, 480, 320, 960, 640, &x, &y);
    EXPECT_FLOAT_EQ(x, 201);
    EXPECT_FLOAT_EQ(y, 600);
    // A canvas with no size yet passes points as they come.
    platform::PageToSurface(10, 10, 0, 0, 0, 0, &x, &y);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FLOAT_EQ(y, -10);
}

TEST(PageInput, CanvasPixelsFollowTheDevicePixelRatio)
{
    struct Case {
        double width, height, ratio;
        int pixelWidth, pixelHeight;
    };
    const Case cases[] = {
        {960, 640, 1, 960, 640},
        {412, 915, 2.625, 1082, 2402},  // a phone, rounded to the nearest pixel
        {1280.4, 719.6, 1, 1280, 720},
        {800, 600, 0, 800, 600},  // a ratio the browser does not give counts as 1
        {0, 0, 2, 1, 1},          // never an empty canvas
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        int w = 0, h = 0;
        platform::CanvasPixels(c.width, c.height, c.ratio, &w, &h);
        EXPECT_EQ(w, c.pixelWidth);
        EXPECT_EQ(h, c.pixelHeight);
    }
}

TEST(PageFacts, LanguageTagsGiveLanguageAndCountry)
{
    struct Case {
        const char* tag;
        const char* language;
        const char* country;
    };
    const Case cases[] = {
        {"de-AT", "de", "AT"},   {"en", "en", ""},      {"pt-br", "pt", "BR"}, {"zh-Hant-TW", "zh", "TW"},
        {"es-419", "es", "419"}, {"sr-Latn", "sr", ""}, {"", "", ""},          {"EN_gb", "en", "GB"},
        {"x1-US", "", "US"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(platform::LanguageFromTag(c.tag), c.language);
        EXPECT_EQ(platform::CountryFromTag(c.tag), c.country);
    }
}

TEST(PageFacts, HostIdsAreThirtyTwoHexDigits)
{
    EXPECT_TRUE(platform::IsHostId("0123456789abcdefABCDEF0123456789"));
    EXPECT_FALSE(platform::IsHostId("0123456789abcdef0123456789abcde"));
    EXPECT_FALSE(platform::IsHostId("0123456789abcdef0123456789abcdeg"));
    EXPECT_FALSE(platform::IsHostId(""));
}

}  // namespace
