/*
 * Turns browser key names, page points and canvas sizes into the game's own units. The functions
 * keep no state and call nothing of the browser, so the same arguments give the same results.
 * Sizes of zero or less are tolerated in place of being divided by or passed on.
 */
#include "platform/web/PageInput.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "platform/Keys.h"

namespace platform {

namespace {

struct NamedKey {
    const char* name;
    int key;
};

// "GoBack" and "BrowserBack" are a phone's or a keyboard's back key;
// "ContextMenu" is the menu key.
constexpr NamedKey kNamedKeys[] = {
    {"Escape", kKeyEscape},       {"Esc", kKeyEscape},        {"Backspace", kKeyBackspace},
    {"Enter", kKeyEnter},         {"Tab", kKeyTab},           {" ", kKeySpace},
    {"ArrowLeft", kKeyLeft},      {"ArrowRight", kKeyRight},  {"ArrowUp", kKeyUp},
    {"ArrowDown", kKeyDown},      {"PageUp", kKeyPageUp},     {"PageDown", kKeyPageDown},
    {"Home", kKeyHome},           {"End", kKeyEnd},           {"F1", kKeyF1},
    {"ContextMenu", kKeyMenuKey}, {"GoBack", kKeyDeviceBack}, {"BrowserBack", kKeyDeviceBack},
};

}  // namespace

int KeyFromDom(const char* key)
{
    if (!key || !key[0]) return kKeyNone;
    for (const NamedKey& named : kNamedKeys)
        if (std::strcmp(named.name, key) == 0) return named.key;
    const unsigned char c = static_cast<unsigned char>(key[0]);
    // Only a single byte passes: "a" gives 'A', while "F5" or an accented letter, two bytes in
    // UTF-8, gives kKeyNone.
    if (key[1] == '\0' && std::isalnum(c)) return std::toupper(c);
    return kKeyNone;
}

void PageToSurface(double x, double y, double cssWidth, double cssHeight, int pixelWidth, int pixelHeight, float* px,
                   float* py)
{
    // On a 400 x 300 canvas shown with 800 x 600 pixels both scales are 2, so the point (100, 50)
    // becomes (200, 500) once y is flipped.
    const double sx = cssWidth > 0 ? pixelWidth / cssWidth : 1;
    const double sy = cssHeight > 0 ? pixelHeight / cssHeight : 1;
    *px = static_cast<float>(x * sx);
    *py = static_cast<float>(pixelHeight - y * sy);
}

void CanvasPixels(double cssWidth, double cssHeight, double devicePixelRatio, int* width, int* height)
{
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    *width = static_cast<int>(std::lround(cssWidth * ratio));
    *height = static_cast<int>(std::lround(cssHeight * ratio));
    // A canvas not laid out yet measures 0 and would round to 0 pixels.
    if (*width < 1) *width = 1;
    if (*height < 1) *height = 1;
}

}  // namespace platform
