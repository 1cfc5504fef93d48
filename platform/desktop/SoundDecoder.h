#pragma once

#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// Reads and decodes sound effects on a worker thread, so that asking for the
// game's sounds at start-up costs the main thread no more than finding their
// files. A sound wanted before its turn is decoded by the thread that wants
// it; one the worker has begun is waited for.
//
// The worker uses the open mixer's format: Stop it before the mixer closes.
class SoundDecoder {
public:
    struct Job;
    using Handle = std::shared_ptr<Job>;

    SoundDecoder() = default;
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;
    ~SoundDecoder();

    // Queues the sound in the file at fullPath; name is the one logged when
    // it cannot be loaded.
    Handle Add(const std::string& fullPath, const std::string& name);
    // The sound's chunk, once decoded (here, when the worker has not begun
    // it); null when it could not be loaded. The caller owns the chunk; a
    // second Take answers null.
    Mix_Chunk* Take(const Handle& job);
    // The sound is not wanted any more: it is freed, or never decoded.
    void Drop(const Handle& job);
    // Ends the worker after the sound at hand (for quitting): sounds still
    // queued are never decoded, and Take answers null for them. Add starts
    // a worker again.
    void Stop();

    // Sounds queued or being decoded.
    int Count() const;

private:
    void Work();

    mutable std::mutex mMutex;
    std::condition_variable mDone;
    std::deque<Handle> mQueue;
    std::thread mWorker;
    bool mWorking = false;
    bool mStopping = false;
    int mCount = 0;
};

}  // namespace platform
