// The audio engine on the device: sound files decoded into memory and mixed
// by the library's own mixer, which the host's audio track pulls from.
#include "platform/jni/DeviceAudio.h"

#include <map>
#include <string>
#include <vector>

#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/SoftwareMixer.h"
#include "platform/WaveFile.h"

namespace platform {

namespace {

// Shared by all the AudioEngine functions below. The two pause flags are kept apart so that
// ResumeAll does not wake music the game itself had paused.
struct AudioState {
    bool available = false;
    // A null sound marks a name that could not be loaded, so that a missing
    // file is not searched for (and logged) on every play.
    std::map<std::string, MixerSound> cache;
    int musicID = AudioEngine::kInvalidID;
    // Counts up and is not reset by End, so the ID of an earlier track does not match a later one.
    int nextMusicID = 1;
    bool musicPausedByGame = false;
    bool pausedByAll = false;
};

AudioState& State()
{
    static AudioState state;
    return state;
}

SoftwareMixer& Mixer()
{
    // Built on first use, so the host's audio track may pull sound before Init has run.
    static SoftwareMixer mixer(AudioEngine::kChannels);
    return mixer;
}

MixerSound LoadSound(const std::string& name)
{
    const std::string path = FileUtils::FullPathForFilename(name);
    std::vector<unsigned char> bytes;
    std::vector<int16_t> samples;
    // This text also stands for a file that was found but could not be read; DecodeWave gets the
    // chance to replace it with its own reason.
    std::string error = "no such file";
    if (!path.empty() && FileUtils::GetFileData(path, bytes) &&
        DecodeWave(bytes.data(), bytes.size(), SoftwareMixer::kSampleRate, &samples, &error))
        return std::make_shared<const std::vector<int16_t>>(std::move(samples));
    Log("AUDIO: cannot load the sound %s: %s", name.c_str(), error.c_str());
    return nullptr;
}

// Loads a name at most once while its entry stays in the cache. A failure is stored too, so
// callers must check for null, and only uncaching the name makes it look for the file again.
MixerSound CachedSound(const std::string& name)
{
    AudioState& s = State();
    auto found = s.cache.find(name);
    if (found != s.cache.end()) return found->second;
    MixerSound sound = LoadSound(name);
    s.cache[name] = sound;
    return sound;
}

bool IsCurrentMusic(int id)
{
    return id != AudioEngine::kInvalidID && id == State().musicID;
}

// Leaves pausedByAll as it is: that pause belongs to the whole engine, and PlayMusic applies it to
// the next track.
void ForgetMusic()
{
    Mixer().StopMusic();
    State().musicID = AudioEngine::kInvalidID;
    State().musicPausedByGame = false;
}

}  // namespace

namespace jni {

int DeviceAudioRate()
{
    return SoftwareMixer::kSampleRate;
}

// Goes straight to the mixer and leaves AudioState alone, which has no lock and belongs to the
// game's side.
void RenderDeviceAudio(int16_t* out, int frames)
{
    Mixer().Render(out, frames);
}

}  // namespace jni

// The host's audio track is always there to pull.
bool AudioEngine::Init()
{
    State().available = true;
    return true;
}

void AudioEngine::End()
{
    AudioState& s = State();
    if (!s.available) return;
    ForgetMusic();
    UncacheAll();
    s.available = false;
    s.pausedByAll = false;
    // Lifts a pause left by PauseAll, or effects would still be paused after a later Init. Music
    // needs no such step, as PlayMusic sets its pause anew.
    Mixer().SetEffectsPaused(false);
}

bool AudioEngine::IsAvailable()
{
    return State().available;
}

bool AudioEngine::Preload(const std::string& name)
{
    return IsAvailable() && CachedSound(name) != nullptr;
}

void AudioEngine::Uncache(const std::string& name)
{
    AudioState& s = State();
    auto found = s.cache.find(name);
    if (found == s.cache.end()) return;
    // The effects are found by their sound, so they are stopped while the entry still holds it.
    Mixer().StopEffectsOf(found->second);
    s.cache.erase(found);
}

void AudioEngine::UncacheAll()
{
    Mixer().StopAllEffects();
    State().cache.clear();
}

bool AudioEngine::IsCached(const std::string& name)
{
    auto found = State().cache.find(name);
    return found != State().cache.end() && found->second != nullptr;
}

int AudioEngine::PlayEffect(const std::string& name, float volume)
{
    AudioState& s = State();
    if (!s.available) return kInvalidID;
    MixerSound sound = CachedSound(name);
    if (!sound) return kInvalidID;
    // The mixer is told of a PauseAll in force, as an effect may be asked for in the middle of
    // one.
    const int id = Mixer().PlayEffect(sound, volume, s.pausedByAll);
    return id > 0 ? id : kInvalidID;
}

bool AudioEngine::IsEffectPlaying(int id)
{
    return IsAvailable() && id != kInvalidID && Mixer().IsEffectPlaying(id);
}

int AudioEngine::PlayingEffectCount()
{
    return IsAvailable() ? Mixer().PlayingEffectCount() : 0;
}

int AudioEngine::PlayMusic(const std::string& name, bool loop, float volume)
{
    AudioState& s = State();
    if (!s.available) return kInvalidID;
    // The old track goes before the new one is loaded, so a load that fails leaves no music at
    // all.
    ForgetMusic();
    // Music is not kept with the effects: it goes when it stops.
    MixerSound sound = LoadSound(name);
    if (!sound) return kInvalidID;
    Mixer().PlayMusic(sound, loop, volume);
    // Holds back a track started during PauseAll until ResumeAll, and otherwise clears a pause the
    // game had put on the previous track.
    Mixer().SetMusicPaused(s.pausedByAll);
    s.musicID = s.nextMusicID++;
    return s.musicID;
}

void AudioEngine::StopMusic(int id)
{
    // A late call for an old track does nothing: if PlayMusic gave 1 and then 2, StopMusic(1)
    // leaves track 2 playing.
    if (IsCurrentMusic(id)) ForgetMusic();
}

void AudioEngine::PauseMusic(int id)
{
    if (!IsCurrentMusic(id)) return;
    State().musicPausedByGame = true;
    Mixer().SetMusicPaused(true);
}

void AudioEngine::ResumeMusic(int id)
{
    AudioState& s = State();
    if (!IsCurrentMusic(id)) return;
    // During PauseAll only the flag changes. After PauseMusic, PauseAll and ResumeMusic the mixer
    // stays paused, and ResumeAll then finds the flag clear and lets the track go on.
    s.musicPausedByGame = false;
    if (!s.pausedByAll) Mixer().SetMusicPaused(false);
}

void AudioEngine::SetMusicVolume(int id, float volume)
{
    if (IsCurrentMusic(id)) Mixer().SetMusicVolume(volume);
}

int AudioEngine::CurrentMusic()
{
    return State().musicID;
}

bool AudioEngine::IsMusicPlaying()
{
    // The mixer has to be asked as well, because musicID stays set when a track that does not loop
    // runs out.
    return State().musicID != kInvalidID && Mixer().IsMusicPlaying();
}

void AudioEngine::PauseAll()
{
    AudioState& s = State();
    // Pauses do not nest: a second PauseAll changes nothing, and one ResumeAll undoes them both.
    if (!s.available || s.pausedByAll) return;
    s.pausedByAll = true;
    Mixer().SetEffectsPaused(true);
    Mixer().SetMusicPaused(true);
}

void AudioEngine::ResumeAll()
{
    AudioState& s = State();
    if (!s.available || !s.pausedByAll) return;
    s.pausedByAll = false;
    Mixer().SetEffectsPaused(false);
    if (!s.musicPausedByGame) Mixer().SetMusicPaused(false);
}

}  // namespace platform
