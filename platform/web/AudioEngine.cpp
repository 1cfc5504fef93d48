// The page's audio: Web Audio. Effects are fetched and decoded by the
// browser on their first preload (or play) and played through a gain node
// each; music is one decoded track on a source of its own. Browsers hold a
// page's audio until the player first touches it: until then the context is
// suspended, effects are skipped, and the one track waits to start. Where
// the browser has no Web Audio, every call is accepted and nothing is heard.
#include "platform/AudioEngine.h"

#include <emscripten.h>

#include "platform/Log.h"

// The state lives on the page (Module.ffAudio); ids are handed out here.
// clang-format off
EM_JS(int, ff_audio_init, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    let ctx;
    try { ctx = new Context(); } catch (e) { return 0; }
    const a = Module.ffAudio = {
        ctx: ctx, buffers: new Map(), plays: new Map(), music: null, pausedByAll: false,
        url: (name) => Module.ffResourceURL ? Module.ffResourceURL(name) : null,
    };
    // The first touch, click or key lets the audio start.
    const unlock = () => {
        if (!a.pausedByAll && ctx.state !== "running") ctx.resume().catch(() => {});
    };
    for (const kind of ["pointerdown", "touchend", "keydown", "mousedown"])
        window.addEventListener(kind, unlock, {capture: true});
    a.load = (name) => {
        if (a.buffers.has(name)) return a.buffers.get(name) !== null;
        const url = a.url(name);
        if (!url) { a.buffers.set(name, null); return false; }
        const entry = {buffer: null, waiting: []};
        a.buffers.set(name, entry);
        fetch(url).then((r) => r.ok ? r.arrayBuffer() : Promise.reject(new Error(r.status)))
            .then((bytes) => new Promise((ok, fail) => ctx.decodeAudioData(bytes, ok, fail)))
            .then((buffer) => { entry.buffer = buffer; for (const w of entry.waiting) w(buffer); entry.waiting = []; })
            .catch((e) => { console.log("AUDIO: cannot load the sound " + name); a.buffers.set(name, null); });
        return true;
    };
    a.stopPlay = (id) => {
        const p = a.plays.get(id);
        if (!p) return;
        a.plays.delete(id);
        try { p.source.stop(); } catch (e) {}
    };
    a.startMusic = () => {
        const m = a.music;
        if (!m || !m.buffer || m.source || m.pausedByGame) return;
        const source = ctx.createBufferSource();
        source.buffer = m.buffer;
        source.loop = m.loop;
        source.connect(m.gain);
        source.onended = () => { if (m.source === source && !m.loop) { m.source = null; m.ended = true; } };
        m.startedAt = ctx.currentTime - m.offset;
        source.start(0, m.offset % m.buffer.duration);
        m.source = source;
    };
    a.stopMusicSource = (keepOffset) => {
        const m = a.music;
        if (!m || !m.source) return;
        if (keepOffset) m.offset = ctx.currentTime - m.startedAt;
        const source = m.source;
        m.source = null;
        try { source.stop(); } catch (e) {}
    };
    return 1;
});

// Closing the context silences effects and music together. With Module.ffAudio null, the other
// functions return early with their empty answers.
EM_JS(void, ff_audio_end, (), {
    const a = Module.ffAudio;
    if (!a) return;
    a.ctx.close().catch(() => {});
    Module.ffAudio = null;
});

// 1 means that the sound is loaded or its fetch has begun, not that it can be heard yet. A name
// that failed stays in the map as null and gives 0, with no new fetch, until it is uncached.
EM_JS(int, ff_audio_preload, (const char* name), {
    const a = Module.ffAudio;
    return a && a.load(UTF8ToString(name)) ? 1 : 0;
});

// A playing source holds its buffer itself, so dropping the map entry alone would not silence it.
// The keys are copied first because stopPlay deletes from the map. Forgetting the name also lets a
// failed sound be fetched again.
EM_JS(void, ff_audio_uncache, (const char* name), {
    const a = Module.ffAudio;
    if (!a) return;
    const key = UTF8ToString(name);
    for (const id of Array.from(a.plays.keys())) if (a.plays.get(id).name === key) a.stopPlay(id);
    a.buffers.delete(key);
});

// Only effects are stopped. The current track keeps its own reference to its buffer and plays on.
EM_JS(void, ff_audio_uncache_all, (), {
    const a = Module.ffAudio;
    if (!a) return;
    for (const id of Array.from(a.plays.keys())) a.stopPlay(id);
    a.buffers.clear();
});

// Unknown, failed and still loading sounds all give 0; only a decoded buffer counts.
EM_JS(int, ff_audio_is_cached, (const char* name), {
    const a = Module.ffAudio;
    if (!a) return 0;
    const entry = a.buffers.get(UTF8ToString(name));
    return entry && entry.buffer ? 1 : 0;
});

// The load comes before the checks that skip a play, so even a skipped one starts the fetch and a
// later one can sound. A Map keeps its insertion order, so the first key is the oldest play: with
// 4 channels and plays 7 to 10 running, play 11 stops 7. That happens only once the new play is
// certain to start.
EM_JS(int, ff_audio_play_effect, (const char* name, float volume, int id, int channels), {
    const a = Module.ffAudio;
    if (!a) return 0;
    const key = UTF8ToString(name);
    if (!a.load(key)) return 0;
    // Before the first touch (or while paused) a play would only pile up.
    if (a.ctx.state !== "running") return 0;
    const entry = a.buffers.get(key);
    if (!entry || !entry.buffer) return 0;  // still on its way: this play is skipped
    if (a.plays.size >= channels) a.stopPlay(a.plays.keys().next().value);
    const gain = a.ctx.createGain();
    gain.gain.value = volume;
    gain.connect(a.ctx.destination);
    const source = a.ctx.createBufferSource();
    source.buffer = entry.buffer;
    source.connect(gain);
    source.onended = () => { a.plays.delete(id); };
    a.plays.set(id, {source: source, name: key});
    source.start();
    return 1;
});

// A play leaves the map when its source ends or is stopped, so being in the map is what counts as
// playing.
EM_JS(int, ff_audio_effect_playing, (int id), {
    const a = Module.ffAudio;
    return a && a.plays.has(id) ? 1 : 0;
});

EM_JS(int, ff_audio_effect_count, (), {
    const a = Module.ffAudio;
    return a ? a.plays.size : 0;
});

// The old track is stopped before the new name is tried, so a failure leaves no music at all. When
// the sound is still loading, begin waits in the entry's list; it compares a.music with its own m,
// so a track replaced in the meantime does not start late. On a suspended context the source may
// be started already, since its clock stands still until the context resumes.
EM_JS(int, ff_audio_play_music, (const char* name, int loop, float volume, int id), {
    const a = Module.ffAudio;
    if (!a) return 0;
    a.stopMusicSource(false);
    a.music = null;
    const key = UTF8ToString(name);
    if (!a.load(key)) return 0;
    const gain = a.ctx.createGain();
    gain.gain.value = volume;
    gain.connect(a.ctx.destination);
    const m = a.music = {id: id, buffer: null, source: null, gain: gain, loop: !!loop, offset: 0,
                         startedAt: 0, pausedByGame: false, ended: false};
    const entry = a.buffers.get(key);
    const begin = (buffer) => { if (a.music === m) { m.buffer = buffer; a.startMusic(); } };
    if (entry.buffer) begin(entry.buffer); else entry.waiting.push(begin);
    return 1;
});

// The id has to be the current track's, so a call with the id of a replaced track changes nothing.
// The codes are 0 stop, 1 pause, 2 resume and 3 volume. Pausing stores the position, because a
// source can be started only once and resuming makes a new one: started at 10 and paused at 25,
// the offset is 15, and a 6 second loop continues at second 3.
EM_JS(void, ff_audio_music, (int id, int what, float volume), {
    const a = Module.ffAudio;
    const m = a && a.music;
    if (!m || m.id !== id) return;
    if (what === 0) { a.stopMusicSource(false); a.music = null; }
    else if (what === 1) { m.pausedByGame = true; a.stopMusicSource(true); }
    else if (what === 2) { m.pausedByGame = false; a.startMusic(); }
    else if (what === 3) { m.gain.gain.value = volume; }
});

// A track still being fetched already counts as playing once the context runs, because its buffer
// is not looked at.
EM_JS(int, ff_audio_music_playing, (), {
    const a = Module.ffAudio;
    const m = a && a.music;
    return m && !m.pausedByGame && !m.ended && !a.pausedByAll && a.ctx.state === "running" ? 1 : 0;
});

// A track that ended by itself stays current, and its id is returned until it is stopped or
// replaced.
EM_JS(int, ff_audio_current_music, (), {
    const a = Module.ffAudio;
    return a && a.music ? a.music.id : -1;
});

// This flag is separate from the track's pausedByGame, so resuming everything does not restart a
// track the game paused. Suspending freezes the context's clock, and effects and music go on from
// where they were. Before the player's first touch the context is not resumed here where the
// browser can tell; the unlock listener does it later.
EM_JS(void, ff_audio_pause_all, (int pause), {
    const a = Module.ffAudio;
    if (!a || a.pausedByAll === !!pause) return;
    a.pausedByAll = !!pause;
    if (pause) a.ctx.suspend().catch(() => {});
    else if (navigator.userActivation === undefined || navigator.userActivation.hasBeenActive)
        a.ctx.resume().catch(() => {});
});
// clang-format on

namespace platform {

namespace {

// True between a successful Init and End. Each method tests it before calling into the page.
bool sAvailable = false;
// Effects and music count separately, so an effect and a track may share a number. End does not
// reset the counters, so ids from before it are not handed out again.
int sNextPlayID = 1;
int sNextMusicID = 1;

float Clamped(float volume)
{
    // Every comparison with NaN is false, so the negated test catches it: NaN and -0.5 give 0, 0.4
    // stays, and 1.7 gives 1.
    if (!(volume > 0)) return 0;  // also NaN
    return volume > 1 ? 1 : volume;
}

}  // namespace

// Calling it again while the audio is up changes nothing, which keeps the page's listeners and
// state from being made twice. After a failure the next call tries again.
bool AudioEngine::Init()
{
    if (sAvailable) return true;
    sAvailable = ff_audio_init() != 0;
    if (!sAvailable) Log("AUDIO: no Web Audio in this browser, the game runs silent");
    return sAvailable;
}

void AudioEngine::End()
{
    if (!sAvailable) return;
    ff_audio_end();
    sAvailable = false;
}

bool AudioEngine::IsAvailable()
{
    return sAvailable;
}

bool AudioEngine::Preload(const std::string& name)
{
    return sAvailable && ff_audio_preload(name.c_str()) != 0;
}

void AudioEngine::Uncache(const std::string& name)
{
    if (sAvailable) ff_audio_uncache(name.c_str());
}

void AudioEngine::UncacheAll()
{
    if (sAvailable) ff_audio_uncache_all();
}

bool AudioEngine::IsCached(const std::string& name)
{
    return sAvailable && ff_audio_is_cached(name.c_str()) != 0;
}

int AudioEngine::PlayEffect(const std::string& name, float volume)
{
    if (!sAvailable) return kInvalidID;
    const int id = sNextPlayID;
    // The number is used up only when the play starts; after a skipped play the next attempt gets
    // the same id.
    if (!ff_audio_play_effect(name.c_str(), Clamped(volume), id, kChannels)) return kInvalidID;
    ++sNextPlayID;
    return id;
}

bool AudioEngine::IsEffectPlaying(int id)
{
    return sAvailable && id != kInvalidID && ff_audio_effect_playing(id);
}

int AudioEngine::PlayingEffectCount()
{
    return sAvailable ? ff_audio_effect_count() : 0;
}

int AudioEngine::PlayMusic(const std::string& name, bool loop, float volume)
{
    if (!sAvailable) return kInvalidID;
    const int id = sNextMusicID;
    // This reports only a name that fails at once. A fetch or decode that fails later is logged by
    // the page, after the id has been returned.
    if (!ff_audio_play_music(name.c_str(), loop ? 1 : 0, Clamped(volume), id)) {
        Log("AUDIO: cannot load the music %s", name.c_str());
        return kInvalidID;
    }
    ++sNextMusicID;
    return id;
}

void AudioEngine::StopMusic(int id)
{
    // The volume is read only for code 3, so the 0 passed here and by pause and resume has no
    // effect.
    if (sAvailable) ff_audio_music(id, 0, 0);
}

void AudioEngine::PauseMusic(int id)
{
    if (sAvailable) ff_audio_music(id, 1, 0);
}

void AudioEngine::ResumeMusic(int id)
{
    if (sAvailable) ff_audio_music(id, 2, 0);
}

void AudioEngine::SetMusicVolume(int id, float volume)
{
    // The gain node belongs to the track and not to its source, so a volume set while the track is
    // paused or loading holds when it starts.
    if (sAvailable) ff_audio_music(id, 3, Clamped(volume));
}

int AudioEngine::CurrentMusic()
{
    return sAvailable ? ff_audio_current_music() : kInvalidID;
}

bool AudioEngine::IsMusicPlaying()
{
    return sAvailable && ff_audio_music_playing() != 0;
}

void AudioEngine::PauseAll()
{
    // A pause before Init is not remembered: the page state does not exist yet, and it starts out
    // unpaused.
    if (sAvailable) ff_audio_pause_all(1);
}

void AudioEngine::ResumeAll()
{
    if (sAvailable) ff_audio_pause_all(0);
}

}  // namespace platform
