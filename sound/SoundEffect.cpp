/*
 * Ties an object to one file path: the constructor builds and preloads it, Play and the destructor
 * use it again, and an empty path makes both do nothing.
 */
#include "sound/SoundEffect.h"

#include <cstdio>

#include "framework/Board.h"
#include "platform/AudioEngine.h"

SoundEffect::SoundEffect() : mVolume(1.0f), mPath{} {}

SoundEffect::SoundEffect(const char* name) : mVolume(1.0f), mPath{}
{
    std::snprintf(mPath, sizeof mPath, "%s%s%s", Board::GetResourceFolder(), name ? name : "", ".wav");
    platform::AudioEngine::Preload(mPath);
}

SoundEffect::~SoundEffect()
{
    if (mPath[0]) platform::AudioEngine::Uncache(mPath);
}

void SoundEffect::Play(float volume, float, float)
{
    // The factors multiply: 0.5 on an effect set to 0.5 plays at 0.25.
    if (mPath[0]) platform::AudioEngine::PlayEffect(mPath, volume * mVolume);
}
