#pragma once

#include "base/LinkedList.h"

class SoundEffect;

// Loads effects, keeps the effects that wait to be played after a delay, and
// drives one music track. Static only. Screens play effects through
// Board::PlaySound and Board::PlaySoundDelayed, never through this class.
class SoundManager {
public:
    struct DelayedSound {
        SoundEffect* effect;  // not owned
        float volume;
        float pan;    // stored, not used when playing
        float pitch;  // stored, not used when playing
        float delay;  // time left, in update steps (hundredths of a second)
    };

    // Empties the waiting list. Called when the scene starts.
    static void Init();
    // Deletes every waiting sound. Called when the scene is destroyed.
    static void Terminate();

    // A new effect from a name without ending; the caller owns it.
    static SoundEffect* LoadSound(const char* name);

    // The effect plays once the delay has run out in UpdateF; a delay of 0
    // or less plays on the next update, not at once.
    static void PlaySoundDelayed(SoundEffect* effect, float delay, float volume, float pan, float pitch);
    // Once per frame with the frame's step.
    static void UpdateF(float step);

    // The path is used exactly as given. A track that plays is stopped first.
    static void PlayMusic(const char* path, bool loop);
    static void StopMusic();
    static void PauseMusic();
    static void UnpauseMusic();
    // Stored for the next track, and applied at once to the one that plays.
    static void SetMusicVolume(float v);
    // Whether another application plays music: never on this platform.
    static bool IsOtherMusicPlaying();
    static void StopAllSounds();

    static LinkedList<DelayedSound*> sDelayedSounds;
    static int sMusicAudioID;
    static float sMusicAudioVolume;
};
