/*
 * Mixes effects and one music track, held as interleaved 16-bit stereo, into a single output
 * buffer. The public calls change or read voices under mLock, and Render holds the same lock while
 * MixVoice adds each voice to 32-bit sums and moves it on. A voice ends by its frame reaching the
 * end of its sound; nothing clears it, and PlayEffect takes such a channel for the next effect.
 */
#include "platform/SoftwareMixer.h"

#include <algorithm>
#include <cstdint>

namespace platform {

// At least one channel must exist, because PlayEffect dereferences the smallest element when none
// is idle.
SoftwareMixer::SoftwareMixer(int channels) : mChannels(static_cast<size_t>(std::max(channels, 1))) {}

// A paused voice still counts as playing, so it keeps its channel.
bool SoftwareMixer::Voice::Playing() const
{
    return sound && frame < sound->size() / 2;
}

// Values of 1 and above give kUnity, so a voice is never made louder than its samples.
int SoftwareMixer::VolumeOf(float volume)
{
    if (!(volume > 0)) return 0;  // also NaN
    if (volume >= 1) return kUnity;
    return static_cast<int>(volume * kUnity + 0.5f);
}

int SoftwareMixer::PlayEffect(const MixerSound& sound, float volume, bool paused)
{
    if (!sound) return 0;
    std::lock_guard<std::mutex> guard(mLock);
    Voice* channel = nullptr;
    for (Voice& v : mChannels)
        if (!v.Playing()) {
            channel = &v;
            break;
        }
    // With every channel busy the oldest effect is cut off, paused or not; its id then matches no
    // channel and IsEffectPlaying reports false.
    if (!channel) {
        // Ids grow with every play: the smallest is the oldest.
        channel = &*std::min_element(mChannels.begin(), mChannels.end(),
                                     [](const Voice& a, const Voice& b) { return a.id < b.id; });
    }
    *channel = Voice();
    channel->sound = sound;
    channel->volume = VolumeOf(volume);
    channel->paused = paused;
    channel->id = mNextID++;
    return channel->id;
}

bool SoftwareMixer::IsEffectPlaying(int id) const
{
    std::lock_guard<std::mutex> guard(mLock);
    for (const Voice& v : mChannels)
        if (v.id == id) return v.Playing();
    return false;
}

int SoftwareMixer::PlayingEffectCount() const
{
    std::lock_guard<std::mutex> guard(mLock);
    return static_cast<int>(
        std::count_if(mChannels.begin(), mChannels.end(), [](const Voice& v) { return v.Playing(); }));
}

void SoftwareMixer::StopEffectsOf(const MixerSound& sound)
{
    std::lock_guard<std::mutex> guard(mLock);
    for (Voice& v : mChannels)
        if (v.sound == sound) v = Voice();
}

void SoftwareMixer::StopAllEffects()
{
    std::lock_guard<std::mutex> guard(mLock);
    for (Voice& v : mChannels) v = Voice();
}

// This reaches the effects present now; a later one goes by the argument given to PlayEffect.
void SoftwareMixer::SetEffectsPaused(bool paused)
{
    std::lock_guard<std::mutex> guard(mLock);
    for (Voice& v : mChannels) v.paused = paused;
}

void SoftwareMixer::PlayMusic(const MixerSound& sound, bool loop, float volume)
{
    std::lock_guard<std::mutex> guard(mLock);
    mMusic = Voice();
    mMusic.sound = sound;
    mMusic.loop = loop;
    mMusic.volume = VolumeOf(volume);
}

void SoftwareMixer::StopMusic()
{
    std::lock_guard<std::mutex> guard(mLock);
    mMusic = Voice();
}

void SoftwareMixer::SetMusicPaused(bool paused)
{
    std::lock_guard<std::mutex> guard(mLock);
    mMusic.paused = paused;
}

void SoftwareMixer::SetMusicVolume(float volume)
{
    std::lock_guard<std::mutex> guard(mLock);
    mMusic.volume = VolumeOf(volume);
}

bool SoftwareMixer::IsMusicPlaying() const
{
    std::lock_guard<std::mutex> guard(mLock);
    // Unlike for effects, a paused track does not count as playing.
    return mMusic.Playing() && !mMusic.paused;
}

// The caller holds mLock. A loop wraps inside the buffer: at frame 90 of 100, 30 frames play the
// last 10, then the first 20. Without looping the voice stays at its end and adds nothing more.
void SoftwareMixer::MixVoice(Voice& voice, int32_t* sums, int frames)
{
    if (!voice.Playing() || voice.paused) return;
    const std::vector<int16_t>& samples = *voice.sound;
    const size_t length = samples.size() / 2;
    for (int i = 0; i < frames && voice.frame < length; ++i) {
        // Multiplying comes first, since dividing first would turn samples smaller than kUnity
        // into 0.
        sums[2 * i] += samples[2 * voice.frame] * voice.volume / kUnity;
        sums[2 * i + 1] += samples[2 * voice.frame + 1] * voice.volume / kUnity;
        // A looping track never stands at its end.
        if (++voice.frame == length && voice.loop) voice.frame = 0;
    }
}

void SoftwareMixer::Render(int16_t* out, int frames)
{
    if (!out || frames <= 0) return;
    std::lock_guard<std::mutex> guard(mLock);
    mSums.assign(static_cast<size_t>(frames) * 2, 0);
    for (Voice& v : mChannels) MixVoice(v, mSums.data(), frames);
    MixVoice(mMusic, mSums.data(), frames);
    // Clamping waits until all voices are in: two at 30000 make 60000, stored as 32767, where a
    // bare cast would wrap to -5536.
    for (size_t i = 0; i < mSums.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp<int32_t>(mSums[i], INT16_MIN, INT16_MAX));
}

}  // namespace platform
