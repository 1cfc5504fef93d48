/*
 * Keeps a list of sounds that wait for their delay, and the id of one music track.
 * PlaySoundDelayed appends an entry, and UpdateF counts it down, plays it and frees it; Init and
 * Terminate free what still waits. A negative sMusicAudioID stands for no track, and stopping,
 * pausing and resuming then do nothing.
 */
#include "sound/SoundManager.h"

#include "platform/AudioEngine.h"
#include "sound/SoundEffect.h"

LinkedList<SoundManager::DelayedSound*> SoundManager::sDelayedSounds;
int SoundManager::sMusicAudioID = platform::AudioEngine::kInvalidID;
float SoundManager::sMusicAudioVolume = 1.0f;

namespace {

void DeleteDelayedSounds()
{
    // The list holds plain pointers, so each entry is deleted as it is popped; the effects belong
    // to others and stay.
    SoundManager::DelayedSound* entry = nullptr;
    while (SoundManager::sDelayedSounds.PopFirst(&entry)) delete entry;
}

}  // namespace

void SoundManager::Init()
{
    DeleteDelayedSounds();
}

void SoundManager::Terminate()
{
    DeleteDelayedSounds();
}

SoundEffect* SoundManager::LoadSound(const char* name)
{
    return new SoundEffect(name);
}

void SoundManager::PlaySoundDelayed(SoundEffect* effect, float delay, float volume, float pan, float pitch)
{
    // The values follow the struct's order, where delay comes last, not the parameters' order.
    sDelayedSounds.Append(new DelayedSound{effect, volume, pan, pitch, delay});
}

void SoundManager::UpdateF(float step)
{
    if (sDelayedSounds.IsEmpty()) return;

    // Play in list order while walking, and unlink afterwards, so that the
    // walk never stands on a node that has gone.
    LinkedList<DelayedSound*> due;
    for (Traverser<DelayedSound*> t(sDelayedSounds); t.Valid(); t.Next()) {
        DelayedSound* entry = t.Value();
        // With a step of 1, a delay of 2.5 goes to 1.5, 0.5 and -0.5, so the sound plays on the
        // third update.
        entry->delay -= step;
        if (entry->delay > 0) continue;
        // An entry without an effect plays nothing but still joins due, so it is freed as well.
        if (entry->effect) entry->effect->Play(entry->volume, entry->pan, entry->pitch);
        due.Append(entry);
    }
    DelayedSound* entry = nullptr;
    while (due.PopFirst(&entry)) {
        sDelayedSounds.Remove(entry);
        delete entry;
    }
}

void SoundManager::PlayMusic(const char* path, bool loop)
{
    // Stopped first because the new id replaces the old one, after which the old track could no
    // longer be reached.
    if (sMusicAudioID >= 0) StopMusic();
    sMusicAudioID = platform::AudioEngine::PlayMusic(path ? path : "", loop, sMusicAudioVolume);
}

void SoundManager::StopMusic()
{
    if (sMusicAudioID < 0) return;
    platform::AudioEngine::StopMusic(sMusicAudioID);
    sMusicAudioID = platform::AudioEngine::kInvalidID;
}

void SoundManager::PauseMusic()
{
    if (sMusicAudioID >= 0) platform::AudioEngine::PauseMusic(sMusicAudioID);
}

void SoundManager::UnpauseMusic()
{
    if (sMusicAudioID >= 0) platform::AudioEngine::ResumeMusic(sMusicAudioID);
}

void SoundManager::SetMusicVolume(float v)
{
    // Kept even without a track, since PlayMusic hands it to the next one.
    sMusicAudioVolume = v;
    if (sMusicAudioID >= 0) platform::AudioEngine::SetMusicVolume(sMusicAudioID, v);
}

bool SoundManager::IsOtherMusicPlaying()
{
    return false;
}

void SoundManager::StopAllSounds() {}
