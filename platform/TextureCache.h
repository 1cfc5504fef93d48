#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Texture2D.h"
#include "platform/TexturePage.h"

namespace platform {

// Shares textures by full path: the first request loads the file, later ones
// get the same texture until the path is dropped. A relative name is looked
// up along the file utilities' search path first, so a name and its full path
// share one texture. The cache keeps one reference of its own on every
// texture it holds.
//
// With packing on (the default) a picture that is not too large is placed
// in a page that many pictures share (TexturePage.h) instead of a texture
// of its own; what it hands out behaves the same either way, and draws the
// same texels. Pictures one after another then draw with one draw call.
//
// A texture it hands out is pending until the picture queue has decoded its
// file (PictureQueue.h): the file has been read and its size is known, and
// drawing it waits for its texels.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The process-wide cache the game loads its images through.
    static TextureCache& Shared();

    // The texture of the path, loaded on first use; null when the file
    // cannot be read or its header is not that of a PNG picture of a size
    // the game can hold. The pointer is the cache's: retain it to keep it
    // past a drop.
    Texture2D* AddImage(const char* path);
    Texture2D* Find(const char* path) const;

    // Drops the cache's reference; holders that retained it keep theirs.
    void RemoveTextureForKey(const char* path);
    void RemoveTexture(const Texture2D* texture);
    void RemoveAllTextures();
    // Drops the textures that only the cache holds (the device is short of
    // memory); returns how many went.
    int RemoveUnusedTextures();
    int Count() const { return static_cast<int>(mTextures.size()); }

    // After the GL context was lost and made again: every texture the cache
    // holds is loaded from its file again. Returns how many reloaded.
    int ReloadAllTextures();

    // A width x height picture that the game draws into (RenderTexture.h),
    // in a page with a framebuffer that such pictures share; null with
    // packing off or when it is too large for a page. Reference count 1, the
    // caller's; the cache does not list it by any path.
    Texture2D* PlaceRenderTarget(int width, int height);

    // Once a frame, at its end: the pages whose pictures were asked for get
    // their textures, sized to them, and the pictures decoded meanwhile are
    // written; without threads to decode on, the main thread decodes more
    // for up to the budget first.
    void EndFrame(long long decodeBudgetMicros);
    // Every page of pictures from files gets its texture.
    void MakePagesReady();

    // Whether pictures loaded from now on go into shared pages.
    void SetPacking(bool on) { mPacking = on; }
    bool Packing() const { return mPacking; }
    // The shared pages that hold pictures now.
    int PageCount() const { return static_cast<int>(mPages.size()); }

    // A page that goes takes itself off the list; one made for pictures
    // that did not fit another is put on it.
    void ForgetPage(TexturePage* page);
    void AdoptPage(TexturePage* page);

private:
    static std::string Key(const char* path);
    // A place in a page for a picture of that size; null when it is too
    // large for one.
    Texture2D* PlacePicture(const std::string& path, int width, int height);

    std::map<std::string, Texture2D*> mTextures;
    std::vector<TexturePage*> mPages;  // kept alive by their pictures
    bool mPacking = true;
};

}  // namespace platform
