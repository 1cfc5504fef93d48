#pragma once

#include <vector>

#include "base/Rect.h"
#include "graphics/AtlasPiece.h"

namespace platform {
class RenderTexture;
class Texture2D;
}  // namespace platform

class BufferedGraphics;
class Graphics;

// The game's image: a texture (or a render texture the game draws into) and
// what drawing needs to cut it up: its real size in texels, the source
// rectangle it shows inside the texture, a grid of equal cels and, for atlas
// images, a list of named rectangles.
//
// Sizes: the real size is in texels; the logical size (GetWidth, GetHeight)
// is the real size times the resolution-to-virtual factors of the screen.
class PCImage {
public:
    // Where Init finds a file.
    enum Source { kResourceFolder = 0, kCacheFolder = 1, kDataFolder = 2 };

    // A resource image; with useResExtension the resolution extension goes
    // before the file ending. The unsigned argument is not used.
    PCImage(const char* name, unsigned int flags, bool useResExtension);
    PCImage(int source, const char* name, unsigned int flags, bool useResExtension);
    // An image the game draws into: a render texture of width x height,
    // starting white at a quarter opacity.
    PCImage(int width, int height);
    // A piece of an atlas image: entry index (the whole atlas if there is no
    // such entry), or the entry of that name.
    PCImage(PCImage* atlas, int index);
    PCImage(PCImage* atlas, const char* name);
    ~PCImage();
    PCImage(const PCImage&) = delete;
    PCImage& operator=(const PCImage&) = delete;

    // Loads path from the folder of the source through the shared texture
    // cache. A file that does not load leaves the image invalid.
    void Init(const char* path, unsigned int flags, int source);

    // Waits for a picture that is still being decoded.
    bool IsValid() const;
    bool IsHomeMade() const { return mHomeMade; }
    // The texture drawing uses: the render texture's for home-made images.
    platform::Texture2D* GetTexture() const;
    // false: smooth filtering; true: nearest texel. Needs a texture.
    void SetLinearDraw(bool nearest);

    // Cels.
    void SetCols(int n, bool border, bool nearest);
    void SetRows(int n, bool border, bool nearest);
    int GetCols() const { return mCols; }
    int GetRows() const { return mRows; }
    bool HasCelBorder() const { return mCelBorder; }
    int GetCelWidth(int cel) const;
    int GetCelHeight(int cel) const;
    Rect GetCelRect(int col, int row) const;
    Rect GetCelRect(int cel) const;

    int GetWidth() const;
    int GetHeight() const;
    int GetRealWidth() const { return mRealWidth; }
    int GetRealHeight() const { return mRealHeight; }
    const Rect& GetSourceRect() const { return mSource; }

    // Atlases.
    bool LoadAtlas(const char* name, bool useResExtension);
    int GetAtlasCount() const { return static_cast<int>(mAtlas.size()); }
    const AtlasPiece* GetAtlasPiece(int index) const;
    Rect GetAtlasRect(int index) const;
    Rect GetAtlasRect(const char* name) const;
    bool HasAtlasRect(const char* name) const;
    int GetAtlasIndex(const char* name) const;
    int GetAtlasWidth(int index) const;
    int GetAtlasHeight(int index) const;
    PCImage* GetParent() const { return mParent; }

    // Drawing into a home-made image.
    BufferedGraphics* GetGraphics();
    void BeginDraw(Graphics* g);
    void EndDraw(Graphics* g);
    platform::RenderTexture* GetRenderTexture() const { return mRenderTexture; }

    bool SaveToCache(const char* name);

    static void SetUseCleanResourceFolder(bool on);
    static void SetResolutionExtension(const char* extension);
    static const char* GetResolutionExtension();
    // name with the resolution extension before its ending (when asked and
    // set); into out of outSize bytes.
    static void BuildFileName(char* out, int outSize, const char* name, bool useResExtension);

    static int sRefCount;
    static char sResExtension[16];
    static bool sUseCleanResourceFolder;

private:
    void Clear();
    void ReleaseTexture();
    void MakePiece(PCImage* atlas, const Rect& rect);

    bool mHomeMade = false;
    bool mCelBorder = false;
    platform::Texture2D* mTexture = nullptr;
    platform::RenderTexture* mRenderTexture = nullptr;
    int mSavedWidth = 0, mSavedHeight = 0;
    int mCols = 1, mRows = 1;
    int mCelWidth = 0, mCelHeight = 0;
    std::vector<AtlasPiece> mAtlas;
    PCImage* mParent = nullptr;
    int mRealWidth = 0, mRealHeight = 0;
    Rect mSource{0, 0, 0, 0};
};
