#pragma once

// One sound effect: a WAV file preloaded into the audio engine's cache, with
// its own volume factor. Effects are made once at start-up (the SOUND_
// globals) and live for the whole run; screens play them through
// Board::PlaySound, which applies the global volume and the sound switch.
class SoundEffect {
public:
    // An effect without a file; playing it is silent.
    SoundEffect();
    // The file is the resource folder, the name and ".wav".
    explicit SoundEffect(const char* name);
    // Drops the file from the audio engine's cache.
    ~SoundEffect();
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;

    // Starts the file once at volume times the effect's own volume. Pan and
    // pitch are accepted and not used. Several plays overlap.
    void Play(float volume, float pan, float pitch);

    void SetVolume(float v) { mVolume = v; }
    float GetVolume() const { return mVolume; }
    const char* GetPath() const { return mPath; }

private:
    float mVolume;
    char mPath[512];
};
