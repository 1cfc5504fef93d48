#include "platform/TextureCache.h"

#include "platform/FileUtils.h"
#include "platform/PictureFile.h"

namespace platform {

TextureCache::~TextureCache()
{
    RemoveAllTextures();
    // Pictures still held elsewhere keep their pages; those no longer have
    // a list to leave.
    for (TexturePage* page : mPages) page->SetOwner(nullptr);
}

TextureCache& TextureCache::Shared()
{
    static TextureCache cache;
    return cache;
}

// Where the picture's file is (brought by the port if it brings resources),
// or would be: a picture missing from the resource folder is never looked for
// anywhere else.
std::string TextureCache::Key(const char* path)
{
    if (!path || !*path) return std::string();
    const std::string found = FileUtils::FullPathForFilename(path);
    return found.empty() ? FileUtils::PathForFilename(path) : found;
}

Texture2D* TextureCache::AddImage(const char* path)
{
    const std::string key = Key(path);
    if (key.empty()) return nullptr;
    if (Texture2D* found = Find(key.c_str())) {
        // A texture from a context that has gone comes back on its next use.
        if (!found->IsLive()) found->Reload();
        return found;
    }
    Texture2D* texture = mPacking ? LoadPacked(key) : Texture2D::LoadFile(key.c_str());
    if (texture) mTextures[key] = texture;
    return texture;
}

Texture2D* TextureCache::LoadPacked(const std::string& path)
{
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    if (!ReadPictureFile(path.c_str(), &width, &height, &rgba)) {
        ReportPictureFailure("cannot load", path.c_str());
        return nullptr;
    }
    if (width > TexturePage::kLargestPicture || height > TexturePage::kLargestPicture)
        return Texture2D::LoadFile(path.c_str());
    // The first page with room, else a new one.
    for (TexturePage* page : mPages)
        if (Texture2D* picture = page->Place(path.c_str(), width, height, rgba.data())) return picture;
    TexturePage* page = new TexturePage();
    Texture2D* picture = page->Place(path.c_str(), width, height, rgba.data());
    if (!picture) {
        delete page;
        return Texture2D::LoadFile(path.c_str());
    }
    page->SetOwner(this);
    mPages.push_back(page);
    return picture;
}

Texture2D* TextureCache::PlaceRenderTarget(int width, int height)
{
    if (!mPacking) return nullptr;
    for (TexturePage* page : mPages)
        if (Texture2D* picture = page->PlaceTarget(width, height)) return picture;
    TexturePage* page = new TexturePage(TexturePage::kRenderSize, true);
    Texture2D* picture = page->PlaceTarget(width, height);
    if (!picture) {
        delete page;
        return nullptr;
    }
    page->SetOwner(this);
    mPages.push_back(page);
    return picture;
}

void TextureCache::ForgetPage(TexturePage* page)
{
    for (auto it = mPages.begin(); it != mPages.end(); ++it)
        if (*it == page) {
            mPages.erase(it);
            return;
        }
}

Texture2D* TextureCache::Find(const char* path) const
{
    auto it = mTextures.find(Key(path));
    return it == mTextures.end() ? nullptr : it->second;
}

void TextureCache::RemoveTextureForKey(const char* path)
{
    auto it = mTextures.find(Key(path));
    if (it == mTextures.end()) return;
    it->second->Release();
    mTextures.erase(it);
}

void TextureCache::RemoveTexture(const Texture2D* texture)
{
    for (auto it = mTextures.begin(); it != mTextures.end(); ++it)
        if (it->second == texture) {
            it->second->Release();
            mTextures.erase(it);
            return;
        }
}

void TextureCache::RemoveAllTextures()
{
    for (auto& entry : mTextures) entry.second->Release();
    mTextures.clear();
}

int TextureCache::RemoveUnusedTextures()
{
    int removed = 0;
    for (auto it = mTextures.begin(); it != mTextures.end();) {
        if (it->second->RefCount() > 1) {
            ++it;
            continue;
        }
        it->second->Release();
        it = mTextures.erase(it);
        ++removed;
    }
    return removed;
}

int TextureCache::ReloadAllTextures()
{
    int reloaded = 0;
    for (auto& entry : mTextures)
        if (entry.second->Reload()) ++reloaded;
    return reloaded;
}

}  // namespace platform
