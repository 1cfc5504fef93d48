#include "platform/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <vector>

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/desktop/SoundDecoder.h"

namespace platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
// Effects are kept in the device's format: mono, as the files are.
constexpr int kChannelsOut = 1;

// An effect of the cache: decoded, on its way (job), or neither, which marks
// a name that could not be loaded, so that a missing file is not searched
// for (and logged) on every play.
struct CachedSound {
    Mix_Chunk* chunk = nullptr;
    SoundDecoder::Handle job;
};

struct AudioState {
    bool available = false;
    std::map<std::string, CachedSound> cache;
    SoundDecoder decoder;
    // The id of the play on each channel; ids grow and are never reused.
    int channelPlay[AudioEngine::kChannels] = {};
    int nextPlayID = 1;

    Mix_Music* music = nullptr;
    int musicID = AudioEngine::kInvalidID;
    int nextMusicID = 1;
    bool musicPausedByGame = false;
    bool musicPausedByAll = false;
    bool channelsPausedByAll = false;
};

AudioState& State()
{
    static AudioState state;
    return state;
}

int MixerVolume(float volume)
{
    if (!(volume > 0)) return 0;  // also NaN
    if (volume >= 1) return MIX_MAX_VOLUME;
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

// The cache's entry of name, its decoding queued when it is new.
CachedSound& Entry(const std::string& name)
{
    AudioState& s = State();
    auto found = s.cache.find(name);
    if (found != s.cache.end()) return found->second;
    CachedSound& sound = s.cache[name];
    const std::string path = FileUtils::FullPathForFilename(name);
    if (path.empty())
        Log("AUDIO: cannot load the sound %s", name.c_str());
    else
        sound.job = s.decoder.Add(path, name);
    return sound;
}

// The chunk of the entry, waiting for its decoding; null when it cannot be
// loaded.
Mix_Chunk* Decoded(CachedSound& sound)
{
    if (sound.job) {
        sound.chunk = State().decoder.Take(sound.job);
        sound.job.reset();
    }
    return sound.chunk;
}

// The chunk goes, or its decoding is not wanted.
void Release(CachedSound& sound)
{
    if (sound.job) State().decoder.Drop(sound.job);
    if (sound.chunk) Mix_FreeChunk(sound.chunk);
    sound = CachedSound();
}

void HaltChannelsPlaying(Mix_Chunk* chunk)
{
    for (int channel = 0; channel < AudioEngine::kChannels; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
}

void FreeMusic()
{
    AudioState& s = State();
    if (s.music) {
        Mix_HaltMusic();
        Mix_FreeMusic(s.music);
        s.music = nullptr;
    }
    s.musicID = AudioEngine::kInvalidID;
    s.musicPausedByGame = false;
    s.musicPausedByAll = false;
}

bool IsCurrentMusic(int id)
{
    const AudioState& s = State();
    return s.music && id != AudioEngine::kInvalidID && id == s.musicID;
}

}  // namespace

bool AudioEngine::Init()
{
    AudioState& s = State();
    if (s.available) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log("AUDIO: no audio, the game runs silent: %s", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannelsOut, kChunkSize) != 0) {
        Log("AUDIO: no audio device, the game runs silent: %s", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // The mixer marks a paused channel with the time of the pause in
    // milliseconds; in the first millisecond that mark would read as "not
    // paused", so a pause right after start-up would be lost.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    s.available = true;
    return true;
}

void AudioEngine::End()
{
    AudioState& s = State();
    if (!s.available) return;
    Mix_HaltChannel(-1);
    FreeMusic();
    // Decoding uses the mixer's format: it ends before the mixer closes.
    s.decoder.Stop();
    UncacheAll();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.available = false;
    s.channelsPausedByAll = false;
}

bool AudioEngine::IsAvailable()
{
    return State().available;
}

bool AudioEngine::Preload(const std::string& name)
{
    if (!IsAvailable()) return false;
    const CachedSound& sound = Entry(name);
    return sound.job || sound.chunk;
}

void AudioEngine::Uncache(const std::string& name)
{
    AudioState& s = State();
    auto found = s.cache.find(name);
    if (found == s.cache.end()) return;
    // A chunk must not be freed while a channel still mixes it.
    if (found->second.chunk) HaltChannelsPlaying(found->second.chunk);
    Release(found->second);
    s.cache.erase(found);
}

void AudioEngine::UncacheAll()
{
    AudioState& s = State();
    if (s.available) Mix_HaltChannel(-1);
    for (auto& entry : s.cache) Release(entry.second);
    s.cache.clear();
}

bool AudioEngine::IsCached(const std::string& name)
{
    auto found = State().cache.find(name);
    return found != State().cache.end() && Decoded(found->second) != nullptr;
}

int AudioEngine::PlayEffect(const std::string& name, float volume)
{
    AudioState& s = State();
    if (!s.available) return kInvalidID;
    // An effect still being decoded is waited for: it is heard late rather
    // than lost.
    Mix_Chunk* chunk = Decoded(Entry(name));
    if (!chunk) return kInvalidID;

    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        // Every channel is busy: the oldest play gives way to the new one.
        int oldest = Mix_GroupOldest(-1);
        if (oldest < 0) return kInvalidID;
        channel = Mix_PlayChannel(oldest, chunk, 0);
        if (channel < 0) return kInvalidID;
    }
    Mix_Volume(channel, MixerVolume(volume));
    if (s.channelsPausedByAll) Mix_Pause(channel);
    s.channelPlay[channel] = s.nextPlayID++;
    return s.channelPlay[channel];
}

bool AudioEngine::IsEffectPlaying(int id)
{
    const AudioState& s = State();
    if (!s.available || id == kInvalidID) return false;
    for (int channel = 0; channel < kChannels; ++channel)
        if (s.channelPlay[channel] == id) return Mix_Playing(channel) != 0;
    return false;
}

int AudioEngine::PlayingEffectCount()
{
    return IsAvailable() ? Mix_Playing(-1) : 0;
}

int AudioEngine::PlayMusic(const std::string& name, bool loop, float volume)
{
    AudioState& s = State();
    if (!s.available) return kInvalidID;
    FreeMusic();
    // Music streams from its file, which must be a regular one: a pipe would
    // hold up the frame.
    std::string path = FileUtils::FullPathForFilename(name);
    Mix_Music* music = FileUtils::IsFileExist(path) ? Mix_LoadMUS(path.c_str()) : nullptr;
    if (!music) {
        Log("AUDIO: cannot load the music %s", name.c_str());
        return kInvalidID;
    }
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        Log("AUDIO: cannot play the music %s: %s", name.c_str(), Mix_GetError());
        Mix_FreeMusic(music);
        return kInvalidID;
    }
    s.music = music;
    s.musicID = s.nextMusicID++;
    if (s.channelsPausedByAll) {
        Mix_PauseMusic();
        s.musicPausedByAll = true;
    }
    return s.musicID;
}

void AudioEngine::StopMusic(int id)
{
    if (IsCurrentMusic(id)) FreeMusic();
}

void AudioEngine::PauseMusic(int id)
{
    if (!IsCurrentMusic(id)) return;
    State().musicPausedByGame = true;
    Mix_PauseMusic();
}

void AudioEngine::ResumeMusic(int id)
{
    AudioState& s = State();
    if (!IsCurrentMusic(id)) return;
    s.musicPausedByGame = false;
    if (!s.musicPausedByAll) Mix_ResumeMusic();
}

void AudioEngine::SetMusicVolume(int id, float volume)
{
    if (IsCurrentMusic(id)) Mix_VolumeMusic(MixerVolume(volume));
}

int AudioEngine::CurrentMusic()
{
    return State().music ? State().musicID : kInvalidID;
}

bool AudioEngine::IsMusicPlaying()
{
    const AudioState& s = State();
    return s.music && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void AudioEngine::PauseAll()
{
    AudioState& s = State();
    if (!s.available || s.channelsPausedByAll) return;
    Mix_Pause(-1);
    s.channelsPausedByAll = true;
    if (s.music && !s.musicPausedByGame) {
        Mix_PauseMusic();
        s.musicPausedByAll = true;
    }
}

void AudioEngine::ResumeAll()
{
    AudioState& s = State();
    if (!s.available || !s.channelsPausedByAll) return;
    Mix_Resume(-1);
    s.channelsPausedByAll = false;
    if (s.musicPausedByAll) {
        s.musicPausedByAll = false;
        if (!s.musicPausedByGame) Mix_ResumeMusic();
    }
}

}  // namespace platform
