// The sound and music helpers of Board: they apply the global effect volume
// and the sound switch, and keep the music's file, volume and fade.

#include <cstdio>
#include <cstring>

#include "framework/Board.h"
#include "sound/SoundEffect.h"
#include "sound/SoundManager.h"

namespace {

float Clamped01(float v)
{
    // The test is negated because each comparison with NaN is false: v <= 0 would let NaN through.
    if (!(v > 0)) return 0;  // also NaN
    return v > 1 ? 1 : v;
}

}  // namespace

void Board::PlaySound(SoundEffect* e, float volume, float pan, float pitch)
{
    if (!e || sSoundDisabled) return;
    e->Play(volume * sSoundVolume, pan, pitch);
}

// The switch and the volume are read now, not when the delay runs out, so later changes to them do
// not alter this request.
void Board::PlaySoundDelayed(SoundEffect* e, float delay, float volume, float pan, float pitch)
{
    if (!e || sSoundDisabled) return;
    SoundManager::PlaySoundDelayed(e, delay, volume * sSoundVolume, pan, pitch);
}

void Board::SetSoundVolume(float v)
{
    sSoundVolume = Clamped01(v);
}
float Board::GetSoundVolume()
{
    return sSoundVolume;
}

// The music gets the product of volume and fade, so either can change without losing the other.
void Board::SetMusicVolume(float v)
{
    sMusicVolume = Clamped01(v);
    SoundManager::SetMusicVolume(sMusicVolume * sMusicFade);
}
float Board::GetMusicVolume()
{
    return sMusicVolume;
}

void Board::SetMusicFade(float f)
{
    sMusicFade = Clamped01(f);
    SoundManager::SetMusicVolume(sMusicVolume * sMusicFade);
}
float Board::GetMusicFade()
{
    return sMusicFade;
}

void Board::PlayMusic(const char* file, float fade, bool loop)
{
    // Asking for the active file again changes nothing, not even fade or loop. StopMusic empties
    // the name, so the file can then be started anew.
    if (!file || std::strcmp(file, sActiveMusicFile) == 0) return;
    sMusicFade = Clamped01(fade);
    SoundManager::SetMusicVolume(sMusicFade * sMusicVolume);
    std::snprintf(sActiveMusicFile, sizeof sActiveMusicFile, "%s", file);
    SoundManager::PlayMusic(file, loop);
    sPlayingMusic = true;
}

void Board::StopMusic()
{
    SoundManager::StopMusic();
    sActiveMusicFile[0] = '\0';
    sPlayingMusic = false;
}

// Pausing leaves sPlayingMusic true, which is what lets UnpauseMusic work.
void Board::PauseMusic()
{
    if (sPlayingMusic) SoundManager::PauseMusic();
}

void Board::UnpauseMusic()
{
    if (sPlayingMusic) SoundManager::UnpauseMusic();
}

bool Board::IsPlayingMusic()
{
    return sPlayingMusic;
}

void Board::SetSoundDisabled(bool disabled)
{
    sSoundDisabled = disabled;
}
bool Board::SoundDisabled()
{
    return sSoundDisabled;
}
