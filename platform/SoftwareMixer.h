#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// A sound as the mixer plays it: 16-bit stereo frames at the mixer's rate,
// left and right interleaved (WaveFile.h), shared by every play of it.
using MixerSound = std::shared_ptr<const std::vector<int16_t>>;

// Mixes sound effects on a fixed number of channels and one music track
// into 16-bit stereo, for an audio output that pulls frames as it needs
// them (a phone's audio track). Everything may be called from any thread:
// the game starts and stops sounds on its own while the output pulls on
// another.
class SoftwareMixer {
public:
    static constexpr int kSampleRate = 44100;

    explicit SoftwareMixer(int channels);
    SoftwareMixer(const SoftwareMixer&) = delete;
    SoftwareMixer& operator=(const SoftwareMixer&) = delete;

    // Plays the sound once at volume 0..1 on a free channel; when none is
    // free the oldest play gives way. Started paused when paused is set.
    // Returns the play's id, counting up from 1; 0 for no sound.
    int PlayEffect(const MixerSound& sound, float volume, bool paused);
    // Playing or paused, and not yet played to its end.
    bool IsEffectPlaying(int id) const;
    int PlayingEffectCount() const;
    // Stops every play of the sound.
    void StopEffectsOf(const MixerSound& sound);
    void StopAllEffects();
    // Pauses or resumes every effect that plays.
    void SetEffectsPaused(bool paused);

    // The music track: a new one replaces the old.
    void PlayMusic(const MixerSound& sound, bool loop, float volume);
    void StopMusic();
    void SetMusicPaused(bool paused);
    void SetMusicVolume(float volume);
    // There, not played to its end, not paused.
    bool IsMusicPlaying() const;

    // Mixes the next `frames` stereo frames of everything that plays into
    // out (2 x frames samples); silence where nothing does. Loud moments
    // are clipped.
    void Render(int16_t* out, int frames);

private:
    struct Voice {
        MixerSound sound;
        size_t frame = 0;  // the next frame to play
        int volume = 0;    // 0..kUnity
        bool paused = false;
        bool loop = false;
        int id = 0;
        bool Playing() const;
    };
    static constexpr int kUnity = 1 << 15;
    static int VolumeOf(float volume);
    void MixVoice(Voice& voice, int32_t* sums, int frames);

    mutable std::mutex mLock;
    std::vector<Voice> mChannels;
    Voice mMusic;
    int mNextID = 1;
    std::vector<int32_t> mSums;
};

}  // namespace platform
