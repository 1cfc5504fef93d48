/*
 * Carries drawn pictures across the loss of a GL context. KeepDrawnPictures copies their texels
 * into the registry while the old context is current, and RestoreDrawnPictures writes them back
 * once the context generation has changed. Both work on one registry of listed pictures, which it
 * does not own.
 */
#include "platform/DrawnPictures.h"

#include <GLES2/gl2.h>

#include <map>
#include <vector>

#include "platform/GLContext.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Texture2D.h"

namespace platform {

namespace {

// A picture's texels as the framebuffer holds them, its first row at y = 0.
struct KeptCopy {
    // The context generation the texels were read in; a different current one means the picture
    // must be made again.
    unsigned generation = 0;
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

struct Registry {
    std::vector<DrawnPicture*> pictures;
    std::map<DrawnPicture*, KeptCopy> kept;
};

Registry& Pictures()
{
    static Registry registry;
    return registry;
}

// Gives false for a picture with no framebuffer or texture, and the caller then keeps nothing for
// it. The previous framebuffer binding is put back after the read.
bool ReadBack(DrawnPicture* picture, KeptCopy* copy)
{
    const unsigned framebuffer = picture->LiveFramebuffer();
    const Texture2D* texture = picture->DrawnTexture();
    if (framebuffer == 0 || !texture) return false;
    copy->generation = CurrentGLGeneration();
    copy->width = texture->PixelWidth();
    copy->height = texture->PixelHeight();
    // Four bytes a texel: 256 by 128 takes 131072 bytes. The cast comes first so that the product
    // is formed in size_t.
    copy->rgba.assign(static_cast<size_t>(copy->width) * copy->height * 4, 0);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, copy->width, copy->height, GL_RGBA, GL_UNSIGNED_BYTE, copy->rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return glGetError() == GL_NO_ERROR;
}

}  // namespace

void AddDrawnPicture(DrawnPicture* picture)
{
    std::vector<DrawnPicture*>& pictures = Pictures().pictures;
    for (DrawnPicture* listed : pictures)
        if (listed == picture) return;
    pictures.push_back(picture);
}

void RemoveDrawnPicture(DrawnPicture* picture)
{
    Registry& r = Pictures();
    for (auto it = r.pictures.begin(); it != r.pictures.end(); ++it)
        if (*it == picture) {
            r.pictures.erase(it);
            break;
        }
    // A copy left behind would have RestoreDrawnPictures call into a picture that is gone.
    r.kept.erase(picture);
}

void KeepDrawnPictures()
{
    Registry& r = Pictures();
    // Old copies go even when there is no context to read new ones from.
    r.kept.clear();
    if (!HasGLContext()) return;
    Renderer* renderer = Renderer::Current();
    // What the renderer still holds belongs in the pictures.
    if (renderer) renderer->Flush();
    for (DrawnPicture* picture : r.pictures) {
        KeptCopy copy;
        if (ReadBack(picture, &copy)) r.kept[picture] = std::move(copy);
    }
    // ReadBack calls GL directly, so the renderer must not rely on the state it remembers.
    if (renderer) renderer->ForgetGLState();
}

bool HasKeptDrawnPictures()
{
    return !Pictures().kept.empty();
}

int RestoreDrawnPictures()
{
    Registry& r = Pictures();
    // Without a context the copies wait for one.
    if (!HasGLContext()) return 0;
    int written = 0;
    for (auto& entry : r.kept) {
        const KeptCopy& copy = entry.second;
        if (copy.generation == CurrentGLGeneration()) continue;
        DrawnPicture* picture = entry.first;
        // MakeLive comes before DrawnTexture because it may create the texture. The size is then
        // compared, since the copy's rows only fit a texture of the same dimensions.
        const bool live = picture->MakeLive();
        Texture2D* texture = picture->DrawnTexture();
        const bool fits = texture && texture->PixelWidth() == copy.width && texture->PixelHeight() == copy.height;
        if (live && fits && texture->WriteRect(0, 0, copy.width, copy.height, copy.rgba.data()))
            ++written;
        else
            Log("PICTURES: a %dx%d picture drawn into could not be made again", copy.width, copy.height);
    }
    r.kept.clear();
    return written;
}

}  // namespace platform
