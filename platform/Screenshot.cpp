/*
 * Copies pixels out of the framebuffer GL has bound and stores them as a PNG. SaveFramebufferPNG
 * passes one buffer through both halves: ReadFramebuffer fills it with packed RGBA rows, top row
 * first, and WritePNG encodes it in memory before opening the file. A failure in either half comes
 * back as false, and nothing is written when the read fails.
 */
#include "platform/Screenshot.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>

#include "platform/GLContext.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/StbImage.h"

namespace platform {

bool ReadFramebuffer(int x, int y, int width, int height, std::vector<unsigned char>* rgba)
{
    if (!HasGLContext() || width <= 0 || height <= 0) return false;
    if (Renderer* renderer = Renderer::Current()) renderer->Flush();

    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> bottomUp(rowBytes * height);
    // Rows must follow each other without padding: at an alignment of 8, a width of 3 (12 bytes)
    // would take 16 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    // GL hands the rows over bottom-up; pictures are stored top row first.
    rgba->resize(bottomUp.size());
    // With a height of 3, row 0 takes GL's row 2.
    for (int row = 0; row < height; ++row)
        memcpy(rgba->data() + rowBytes * row, bottomUp.data() + rowBytes * (height - 1 - row), rowBytes);
    return true;
}

bool WritePNG(const char* path, int width, int height, const unsigned char* rgba)
{
    std::vector<unsigned char> encoded;
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        const auto* bytes = static_cast<const unsigned char*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (width <= 0 || height <= 0 || !stbi_write_png_to_func(append, &encoded, width, height, 4, rgba, width * 4)) {
        Log("SCREENSHOT: cannot encode a picture of %d x %d", width, height);
        return false;
    }
    // Opening empties an existing file, so it waits until encoding has succeeded.
    std::FILE* file = std::fopen(path, "wb");
    const bool ok = file && std::fwrite(encoded.data(), 1, encoded.size(), file) == encoded.size();
    // Closing writes out what is still buffered, so a full disk may show only here.
    const bool closed = file && std::fclose(file) == 0;
    if (!ok || !closed) Log("SCREENSHOT: cannot write %s", path);
    return ok && closed;
}

bool SaveFramebufferPNG(const char* path, int x, int y, int width, int height)
{
    std::vector<unsigned char> pixels;
    if (!ReadFramebuffer(x, y, width, height, &pixels)) return false;
    return WritePNG(path, width, height, pixels.data());
}

}  // namespace platform
