/*
 * Saves the whole drawable, from corner (0, 0), as a PNG, and refuses when there is no GL context.
 */
#include "platform/Surface.h"

#include "platform/GLContext.h"
#include "platform/Screenshot.h"

namespace platform {

bool SaveSurfaceScreenshot(const Surface& surface, const char* path)
{
    if (!HasGLContext()) return false;
    return SaveFramebufferPNG(path, 0, 0, surface.PixelWidth(), surface.PixelHeight());
}

}  // namespace platform
