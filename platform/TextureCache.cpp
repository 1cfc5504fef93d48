#include "platform/TextureCache.h"

#include "platform/FileUtils.h"
#include "platform/PictureFile.h"
#include "platform/PictureQueue.h"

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
    // The file is read and its header checked now; its texels are decoded
    // on the way (PictureQueue.h).
    std::vector<unsigned char> file;
    int width = 0, height = 0;
    if (!ReadPictureBytes(key.c_str(), &file) || !ReadPictureSize(file.data(), file.size(), &width, &height)) {
        ReportPictureFailure("cannot load", key.c_str());
        return nullptr;
    }
    Texture2D* texture = mPacking ? PlacePicture(key, width, height) : nullptr;
    if (!texture) texture = Texture2D::Pending(key.c_str(), width, height);
    if (!texture) return nullptr;
    mTextures[key] = texture;
    PictureQueue::Shared().Add(texture, std::move(file));
    return texture;
}

Texture2D* TextureCache::PlacePicture(const std::string& path, int width, int height)
{
    if (width > TexturePage::kLargestPicture || height > TexturePage::kLargestPicture) return nullptr;
    // The first page with room, else a new one.
    for (TexturePage* page : mPages)
        if (Texture2D* picture = page->Reserve(path.c_str(), width, height)) return picture;
    TexturePage* page = new TexturePage();
    Texture2D* picture = page->Reserve(path.c_str(), width, height);
    if (!picture) {
        delete page;
        return nullptr;
    }
    page->SetOwner(this);
    mPages.push_back(page);
    return picture;
}

void TextureCache::MakePagesReady()
{
    // Making one may add a page for pictures that did not fit.
    for (size_t i = 0; i < mPages.size(); ++i)
        if (!mPages[i]->DrawnInto()) mPages[i]->MakeStorage();
}

void TextureCache::EndFrame(long long decodeBudgetMicros)
{
    MakePagesReady();
    PictureQueue::Shared().UploadDecoded(decodeBudgetMicros);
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

void TextureCache::AdoptPage(TexturePage* page)
{
    mPages.push_back(page);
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
