#include "platform/TextureCache.h"

namespace platform {

TextureCache::~TextureCache() { RemoveAllTextures(); }

TextureCache& TextureCache::Shared()
{
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::AddImage(const char* path)
{
    if (!path) return nullptr;
    if (Texture2D* found = Find(path)) return found;
    Texture2D* texture = Texture2D::LoadFile(path);
    if (texture) mTextures[path] = texture;
    return texture;
}

Texture2D* TextureCache::Find(const char* path) const
{
    auto it = mTextures.find(path);
    return it == mTextures.end() ? nullptr : it->second;
}

void TextureCache::RemoveTextureForKey(const char* path)
{
    auto it = mTextures.find(path);
    if (it == mTextures.end()) return;
    it->second->Release();
    mTextures.erase(it);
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
