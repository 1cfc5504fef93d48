/*
 * Holds a picture in one of three forms: a texture loaded from a file through the texture cache, a
 * render texture of its own to draw into, or a piece that shares another image's texture. A grid
 * of cels and an atlas of named rectangles can divide the picture further. File names pass through
 * BuildFileName, which puts in the resolution extension, and then through Init, which picks the
 * folder. The extension and the folder switch are shared by all images, so they must be set before
 * the images they are meant for are loaded.
 */
#include "graphics/PCImage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/Board.h"
#include "graphics/BufferedGraphics.h"
#include "graphics/Graphics.h"
#include "graphics/KeyValueText.h"
#include "platform/Log.h"
#include "platform/RenderTexture.h"
#include "platform/Texture2D.h"
#include "platform/TextureCache.h"
#include "storage/s3eFile.h"

// The number of PCImage objects alive. The constructor without a source delegates to the one with
// it, so such an image is counted once.
int PCImage::sRefCount = 0;
namespace {

// No texture is larger than this; atlas numbers beyond it come from a
// damaged file and are held here, so that sizes always fit an int.
constexpr int kMaxAtlasNumber = 1 << 16;

}  // namespace

char PCImage::sResExtension[16] = "";
bool PCImage::sUseCleanResourceFolder = false;

PCImage::PCImage(const char* name, unsigned int flags, bool useResExtension) : PCImage(0, name, flags, useResExtension)
{}

PCImage::PCImage(int source, const char* name, unsigned int flags, bool useResExtension)
{
    ++sRefCount;
    char file[256];
    BuildFileName(file, sizeof file, name, useResExtension);
    Init(file, flags, source);
}

PCImage::PCImage(int width, int height)
{
    ++sRefCount;
    mHomeMade = true;
    mRenderTexture = new platform::RenderTexture();
    if (mRenderTexture->Init(width, height))
        mRenderTexture->Clear(1, 1, 1, 0.25f);
    else
        platform::Log("pcimage could not make a %dx%d render texture", width, height);
    mRealWidth = mCelWidth = width;
    mRealHeight = mCelHeight = height;
    mSource = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
}

PCImage::PCImage(PCImage* atlas, int index)
{
    ++sRefCount;
    // An index outside the atlas gives a piece that covers the whole image, since GetAtlasRect
    // falls back to that.
    MakePiece(atlas, atlas->GetAtlasRect(index));
}

PCImage::PCImage(PCImage* atlas, const char* name)
{
    ++sRefCount;
    MakePiece(atlas, atlas->GetAtlasRect(name));
}

void PCImage::MakePiece(PCImage* atlas, const Rect& rect)
{
    mParent = atlas;
    // A piece keeps its own reference, so the picture stays valid even if the
    // atlas image goes first.
    mTexture = atlas->mTexture;
    if (mTexture) mTexture->Retain();
    mSource = rect;
    mRealWidth = mCelWidth = static_cast<int>(rect.w);
    mRealHeight = mCelHeight = static_cast<int>(rect.h);
}

PCImage::~PCImage()
{
    ReleaseTexture();
    delete mRenderTexture;
    --sRefCount;
}

void PCImage::ReleaseTexture()
{
    if (!mTexture) return;
    // A piece leaves the cache alone, as the texture is its atlas image's to remove. The call
    // comes before Release, while the reference held here still keeps the texture alive.
    if (!mParent) platform::TextureCache::Shared().RemoveTexture(mTexture);
    mTexture->Release();
    mTexture = nullptr;
}

void PCImage::Clear()
{
    // Must come before mParent is reset, because ReleaseTexture reads it to tell a piece from a
    // file image.
    ReleaseTexture();
    delete mRenderTexture;
    mRenderTexture = nullptr;
    mHomeMade = mCelBorder = false;
    mAtlas.clear();
    mParent = nullptr;
    mCols = mRows = 1;
    mCelWidth = mCelHeight = mRealWidth = mRealHeight = 0;
    mSource = Rect{0, 0, 0, 0};
}

void PCImage::Init(const char* path, unsigned int, int source)
{
    Clear();
    const char* folder;
    if (source == kDataFolder) {
        platform::Log("pcimage from data\n");
        folder = Board::GetDataFolder();
    } else if (source == kCacheFolder) {
        folder = Board::GetCacheFolder();
    } else {
        folder = sUseCleanResourceFolder ? Board::GetCleanResourceFolder() : Board::GetResourceFolder();
    }
    char full[1024];
    snprintf(full, sizeof full, "%s%s", folder, path ? path : "");

    platform::Texture2D* texture = platform::TextureCache::Shared().AddImage(full);
    // After a failed load the image stays as Clear left it, with no texture and a size of 0.
    if (!texture) {
        platform::Log("pcimage could not load %s\n", path ? path : "");
        return;
    }
    // Paired with the Release in ReleaseTexture.
    texture->Retain();
    mTexture = texture;
    mRealWidth = mCelWidth = static_cast<int>(texture->ContentWidth());
    mRealHeight = mCelHeight = static_cast<int>(texture->ContentHeight());
    mSource = Rect{0, 0, static_cast<float>(mRealWidth), static_cast<float>(mRealHeight)};
}

bool PCImage::IsValid() const
{
    // A file whose header was sound may still turn out not to decode.
    return mTexture && mTexture->Finish();
}

platform::Texture2D* PCImage::GetTexture() const
{
    if (mHomeMade) return mRenderTexture ? mRenderTexture->GetTexture() : nullptr;
    return mTexture;
}

// True selects the nearest filter. It is set on the texture itself, so an atlas image and its
// pieces, which share one, change together.
void PCImage::SetLinearDraw(bool nearest)
{
    if (mTexture) mTexture->SetNearestFilter(nearest);
}

// The division drops the remainder: 100 pixels in 3 columns give cels 33 wide, and 0 columns give
// a width of 0. The two flags can only switch something on; passing false leaves an earlier
// setting in place.
void PCImage::SetCols(int n, bool border, bool nearest)
{
    mCols = n;
    mCelWidth = n != 0 ? mRealWidth / n : 0;
    if (border) mCelBorder = true;
    if (nearest) SetLinearDraw(true);
}

void PCImage::SetRows(int n, bool border, bool nearest)
{
    mRows = n;
    mCelHeight = n != 0 ? mRealHeight / n : 0;
    if (border) mCelBorder = true;
    if (nearest) SetLinearDraw(true);
}

// With an atlas loaded, cel is an index into it and the grid is not used. Without one, cel plays
// no part, since the grid's cels share one size, less 4 when they have a border.
int PCImage::GetCelWidth(int cel) const
{
    if (!mAtlas.empty()) return GetAtlasWidth(cel);
    const int width = mCelBorder ? mCelWidth - 4 : mCelWidth;
    return static_cast<int>(width * Board::GetResToVirtualX());
}

int PCImage::GetCelHeight(int cel) const
{
    if (!mAtlas.empty()) return GetAtlasHeight(cel);
    const int height = mCelBorder ? mCelHeight - 4 : mCelHeight;
    return static_cast<int>(height * Board::GetResToVirtualY());
}

Rect PCImage::GetCelRect(int col, int row) const
{
    if (col < 0 || col >= mCols || row < 0 || row >= mRows)
        return Rect{0, 0, static_cast<float>(mRealWidth), static_cast<float>(mRealHeight)};
    return Rect{static_cast<float>(mCelWidth * col), static_cast<float>(mCelHeight * row),
                static_cast<float>(mCelWidth), static_cast<float>(mCelHeight)};
}

// Cels count row by row: with 4 columns, cel 6 is column 2 of row 1. A number outside the grid
// gives the whole picture, and the test of mCols also keeps the division below from a zero
// divisor.
Rect PCImage::GetCelRect(int cel) const
{
    if (mCols <= 0 || mRows <= 0 || cel < 0 || cel >= mCols * mRows)
        return Rect{0, 0, static_cast<float>(mRealWidth), static_cast<float>(mRealHeight)};
    return GetCelRect(cel % mCols, cel / mCols);
}

int PCImage::GetWidth() const
{
    return static_cast<int>(mRealWidth * Board::GetResToVirtualX());
}

int PCImage::GetHeight() const
{
    return static_cast<int>(mRealHeight * Board::GetResToVirtualY());
}

bool PCImage::LoadAtlas(const char* name, bool useResExtension)
{
    char file[256];
    BuildFileName(file, sizeof file, name, useResExtension);
    s3eFile* in = s3eFileOpen(file, "r");
    if (!in) {
        printf("COULD NOT LOAD ATLAS %s", file);
        fflush(stdout);
        return false;
    }
    // Entries are gathered apart and replace the atlas at the end, so a file that cannot be opened
    // leaves the earlier atlas in place.
    std::vector<AtlasPiece> entries;
    char line[256];
    while (s3eFileReadString(line, sizeof line, in)) {
        if (!ContainsString(line, "name")) continue;
        char value[256] = "";
        GetValueByName(line, "name", value, true);
        // "gem.png" is stored as "gem", so lookups by name must leave the ending out.
        if (char* dot = strchr(value, '.')) *dot = '\0';

        float numbers[4];
        const char* keys[4] = {"x", "y", "width", "height"};
        for (int i = 0; i < 4; ++i) {
            char number[256] = "";
            GetValueByName(line, keys[i], number, true);
            // A missing number is still an empty text here and becomes 0.
            numbers[i] = static_cast<float>(std::clamp(atoi(number), -kMaxAtlasNumber, kMaxAtlasNumber));
        }
        AtlasPiece entry;
        entry.SetName(value);
        entry.SetRect(Rect{numbers[0], numbers[1], numbers[2], numbers[3]});
        entries.push_back(entry);
    }
    s3eFileClose(in);
    mAtlas = entries;
    return !mAtlas.empty();
}

// The pointer leads into mAtlas, so it must not be kept across a LoadAtlas or Clear.
const AtlasPiece* PCImage::GetAtlasPiece(int index) const
{
    return index >= 0 && index < GetAtlasCount() ? &mAtlas[index] : nullptr;
}

Rect PCImage::GetAtlasRect(int index) const
{
    if (const AtlasPiece* piece = GetAtlasPiece(index)) return piece->mRect;
    return Rect{0, 0, static_cast<float>(mRealWidth), static_cast<float>(mRealHeight)};
}

Rect PCImage::GetAtlasRect(const char* name) const
{
    // An unknown name has index -1 and so gets the whole picture; HasAtlasRect tells the two cases
    // apart.
    return GetAtlasRect(GetAtlasIndex(name));
}

bool PCImage::HasAtlasRect(const char* name) const
{
    return GetAtlasIndex(name) >= 0;
}

int PCImage::GetAtlasIndex(const char* name) const
{
    if (!name) return -1;
    for (int i = 0; i < GetAtlasCount(); ++i)
        if (strcmp(mAtlas[i].mName, name) == 0) return i;
    return -1;
}

int PCImage::GetAtlasWidth(int index) const
{
    if (const AtlasPiece* piece = GetAtlasPiece(index)) return static_cast<int>(piece->mRect.w);
    return mRealWidth;
}

int PCImage::GetAtlasHeight(int index) const
{
    if (const AtlasPiece* piece = GetAtlasPiece(index)) return static_cast<int>(piece->mRect.h);
    return mRealHeight;
}

BufferedGraphics* PCImage::GetGraphics()
{
    return new BufferedGraphics(this);
}

void PCImage::BeginDraw(Graphics* g)
{
    if (!mHomeMade || !mRenderTexture) return;
    // The size of g is saved before it is replaced, and EndDraw puts it back, so the two calls
    // must be paired. There is room for one saved size, so pairs on the same image cannot nest.
    mSavedWidth = g->GetWidth();
    mSavedHeight = g->GetHeight();
    g->SetSize(mRealWidth, mRealHeight);
    g->ResetDraw();
    mRenderTexture->Begin();
}

void PCImage::EndDraw(Graphics* g)
{
    if (!mHomeMade || !mRenderTexture) return;
    mRenderTexture->End();
    g->SetSize(mSavedWidth, mSavedHeight);
    g->ResetDraw();
}

bool PCImage::SaveToCache(const char*)
{
    return false;
}

void PCImage::SetUseCleanResourceFolder(bool on)
{
    sUseCleanResourceFolder = on;
}

void PCImage::SetResolutionExtension(const char* extension)
{
    // A longer extension is cut to 15 characters.
    snprintf(sResExtension, sizeof sResExtension, "%s", extension ? extension : "");
    printf("SETTING RESOLUTION EXTENSION TO %s\n", sResExtension);
}

const char* PCImage::GetResolutionExtension()
{
    return sResExtension;
}

void PCImage::BuildFileName(char* out, int outSize, const char* name, bool useResExtension)
{
    if (!out || outSize <= 0) return;
    if (!name) name = "";
    // The extension goes in front of the last dot: "ui/gem.png" with "-hd" becomes
    // "ui/gem-hd.png". A name without a dot is copied as it is, with no extension.
    const char* dot = strrchr(name, '.');
    if (!dot) {
        snprintf(out, outSize, "%s", name);
        return;
    }
    const int baseLength = static_cast<int>(dot - name);
    snprintf(out, outSize, "%.*s%s%s", baseLength, name, useResExtension ? sResExtension : "", dot);
}
