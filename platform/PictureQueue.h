#pragma once

#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>
#include <string>
#include <vector>

#include "platform/PictureFile.h"

namespace platform {

class Texture2D;

// Decodes the pictures of the textures the cache hands out (TextureCache::
// AddImage) away from the main thread, so that asking for a screen's
// pictures costs little more than reading their files, and a frame waits
// only for the pictures it draws. Until its texels arrive a texture is
// pending (Texture2D::IsPending): its size is known from the file's header.
//
// Decoded texels go into their textures on the main thread, which owns the
// GL context: when a pending texture is drawn or asked whether it loaded
// (Finish), and at the end of every frame (UploadDecoded). They are kept
// only until then, and decoding stops for a while when too many wait.
//
// Where the platform has threads, a few workers decode; they end when there
// is nothing left to decode. Without threads (a page built without them, or
// a single core) the main thread decodes: within a time budget at the end
// of each frame, and a picture that is needed at once.
class PictureQueue {
public:
    static constexpr int kMaxWorkers = 3;
    // Decoded texels waiting for the main thread are held to about this
    // many bytes; beyond it the workers wait.
    static constexpr size_t kMaxWaitingBytes = 1u << 20;

    static PictureQueue& Shared();

    // The texture's picture, from its PNG file's bytes.
    void Add(Texture2D* texture, std::vector<unsigned char> file);
    // Hands the texture its picture now: decoded by whoever has begun, or
    // here. Nothing happens for a texture that is not on its way.
    void Finish(const Texture2D* texture);
    // Hands every decoded picture to its texture; without workers, decodes
    // first for up to budgetMicros (and at least one picture).
    void UploadDecoded(long long budgetMicros);
    // Hands every picture on its way to its texture.
    void FinishAll();
    // The texture goes: its picture is not wanted any more.
    void Cancel(const Texture2D* texture);

    // Pictures on their way.
    int Count() const;
    // How many threads may decode; 0 decodes on the main thread. Pictures
    // already being decoded are finished either way.
    void SetWorkers(int count);
    int Workers() const;

private:
    PictureQueue();
    PictureQueue(const PictureQueue&) = delete;
    PictureQueue& operator=(const PictureQueue&) = delete;

    enum class State { kWaiting, kDecoding, kDecoded };
    struct Job {
        Texture2D* texture = nullptr;  // null once the texture has gone
        std::vector<unsigned char> file;
        State state = State::kWaiting;
        bool decoded = false;
        PicturePixels pixels;
        std::string error;
    };
    using Jobs = std::list<Job>;

    // With the lock held.
    Jobs::iterator FindJob(const Texture2D* texture);
    Jobs::iterator NextWaiting();
    void StartWorker();
    // The job's texels are taken out of the list; their bytes no longer wait.
    Job TakeDecoded(Jobs::iterator job);

    // Without the lock: the job is the caller's alone while it decodes.
    static void Decode(Job* job);
    // Main thread, without the lock.
    static void Hand(Job& job);
    // Decodes a waiting job on the main thread and hands it over; the lock
    // is given up meanwhile.
    void DecodeHere(std::unique_lock<std::mutex>& lock, Jobs::iterator job);

    void Work();

    mutable std::mutex mMutex;
    std::condition_variable mDecoded;  // a job was decoded
    std::condition_variable mRoom;     // decoded texels were taken, or a job went
    Jobs mJobs;
    size_t mWaitingBytes = 0;
    int mWorkers = 0;  // may run
    int mRunning = 0;  // run now
};

}  // namespace platform
