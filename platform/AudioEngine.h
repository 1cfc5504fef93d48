#pragma once

#include <string>

namespace platform {

// The engine's audio: sound effects preloaded into a cache and played on the
// mixer's free channels, and one music track streamed from its file.
//
// Names are resolved like every resource name (FileUtils: absolute as given,
// relative along the search path). Without an audio device, or before Init,
// every call is accepted, nothing is heard and plays answer kInvalidID, so
// the game runs the same, only silent.
class AudioEngine {
public:
    static constexpr int kInvalidID = -1;
    // Channels mixed at once; a play beyond them takes the oldest channel.
    static constexpr int kChannels = 16;

    // Opens the audio device (44.1 kHz, 16-bit, one channel: the game's
    // effects are mono and nothing is panned, so a second channel would
    // only double the memory the effects take). False, with one log line,
    // when there is none.
    static bool Init();
    // Stops everything, empties the cache and closes the device.
    static void End();
    static bool IsAvailable();

    // Effects. Preload loads the file into the cache (false when it cannot be
    // loaded); a port may decode it away from the main thread, and then
    // answers false only for a file it cannot find, and a play or IsCached
    // that comes before the decoding has ended waits for it. Uncache drops
    // it, stopping any play of it first.
    static bool Preload(const std::string& name);
    static void Uncache(const std::string& name);
    static void UncacheAll();
    static bool IsCached(const std::string& name);

    // Plays the effect once at volume 0..1, loading it first when it is not
    // cached. Several plays of one effect overlap. Returns the play's id.
    static int PlayEffect(const std::string& name, float volume);
    static bool IsEffectPlaying(int id);
    // Effects that play now (paused ones included).
    static int PlayingEffectCount();

    // Music: one track at a time; a new track stops the old one. Operations
    // on an id that is not the current track do nothing.
    static int PlayMusic(const std::string& name, bool loop, float volume);
    static void StopMusic(int id);
    static void PauseMusic(int id);
    static void ResumeMusic(int id);
    static void SetMusicVolume(int id, float volume);
    static int CurrentMusic();
    // Playing and not paused.
    static bool IsMusicPlaying();

    // Going to the background and back. ResumeAll resumes only what PauseAll
    // paused: music the game paused itself stays paused.
    static void PauseAll();
    static void ResumeAll();
};

}  // namespace platform
