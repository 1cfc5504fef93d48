/*
 * Fits a rectangle of a wanted aspect into a surface: it cuts one side to the aspect and centres
 * it, and gives the whole surface when no aspect is set or the surface is empty.
 */
#include "platform/Viewport.h"

#include <cmath>

namespace platform {

Viewport FitViewport(int surfaceWidth, int surfaceHeight, int aspectWidth, int aspectHeight)
{
    Viewport v;
    v.width = surfaceWidth > 0 ? surfaceWidth : 0;
    v.height = surfaceHeight > 0 ? surfaceHeight : 0;
    if (aspectWidth <= 0 || aspectHeight <= 0 || v.width == 0 || v.height == 0) return v;
    // Compare in integers so that a surface of exactly the aspect has no bars.
    const long long wide = static_cast<long long>(v.width) * aspectHeight;
    const long long tall = static_cast<long long>(v.height) * aspectWidth;
    // A 1920 x 1080 surface at 4:3 gives 5760 against 4320, so width becomes 1440 and x 240.
    if (wide > tall) {
        const int width = static_cast<int>(std::lround(static_cast<double>(v.height) * aspectWidth / aspectHeight));
        v.x = (v.width - width) / 2;
        v.width = width;
    } else if (tall > wide) {
        const int height = static_cast<int>(std::lround(static_cast<double>(v.width) * aspectHeight / aspectWidth));
        v.y = (v.height - height) / 2;
        v.height = height;
    }
    return v;
}

}  // namespace platform
