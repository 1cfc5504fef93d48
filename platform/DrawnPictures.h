#pragma once

namespace platform {

class Texture2D;

// Pictures the game draws into live only in the GL context, and a phone
// takes the context from an app it sends to the background. So before the
// app leaves, every such picture is read back into memory; once a new
// context exists, the copies are written into the pictures made again.
//
// A picture drawn into is a framebuffer with the texture it draws into: a
// render texture of its own, or a page of pictures (RenderTexture.h,
// TexturePage.h). Each lists itself here while it lives.
class DrawnPicture {
public:
    virtual ~DrawnPicture() = default;
    // The framebuffer that draws into the texture in the current context;
    // 0 when it has none (never made, or made in a context that has gone).
    virtual unsigned LiveFramebuffer() const = 0;
    // The texture it draws into; null when it has none.
    virtual Texture2D* DrawnTexture() const = 0;
    // Makes the texture and framebuffer in the current context, transparent.
    virtual bool MakeLive() = 0;
};

void AddDrawnPicture(DrawnPicture* picture);
// Also drops the picture's kept copy.
void RemoveDrawnPicture(DrawnPicture* picture);

// Reads every live picture back into memory (the context they live in is
// current), replacing copies kept before.
void KeepDrawnPictures();
bool HasKeptDrawnPictures();
// Writes the kept copies into their pictures, made again, when the context
// they were read from has gone since; when it is still there the pictures
// are intact and the copies are only dropped. Either way no copy is kept
// afterwards. Returns how many pictures were written.
int RestoreDrawnPictures();

}  // namespace platform
