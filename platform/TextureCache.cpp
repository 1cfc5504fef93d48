#include "platform/TextureCache.h"

#include "platform/FileUtils.h"

namespace platform {

TextureCache::~TextureCache() { RemoveAllTextures(); }

TextureCache& TextureCache::Shared()
{
    static TextureCache cache;
    return cache;
}

std::string TextureCache::Key(const char* path)
{
    if (!path || !*path) return std::string();
    std::string full = FileUtils::FullPathForFilename(path);
    return full.empty() ? std::string(path) : full;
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
    Texture2D* texture = Texture2D::LoadFile(key.c_str());
    if (texture) mTextures[key] = texture;
    return texture;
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

int TextureCache::ReloadAllTextures()
{
    int reloaded = 0;
    for (auto& entry : mTextures)
        if (entry.second->Reload()) ++reloaded;
    return reloaded;
}

}  // namespace platform
