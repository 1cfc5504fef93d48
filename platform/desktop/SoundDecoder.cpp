/*
 * Decodes sound files on a worker thread that Add starts when needed and that ends once the queue
 * is empty. A job moves from queued to decoding to done, and whoever moves it out of queued, the
 * worker or Take, does the decoding. The mutex guards the queue, the flags and the jobs' changing
 * fields, and is released while a file is decoded.
 */
#include "platform/desktop/SoundDecoder.h"

#include <vector>

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/desktop/SoundFile.h"

namespace platform {

// The job owns its chunk until Take hands it out or Drop frees it.
struct SoundDecoder::Job {
    enum class State { kQueued, kDecoding, kDone };
    std::string path, name;
    State state = State::kQueued;
    bool dropped = false;
    Mix_Chunk* chunk = nullptr;
};

namespace {

Mix_Chunk* DecodeFile(const std::string& path, const std::string& name)
{
    std::vector<unsigned char> bytes;
    Mix_Chunk* chunk = FileUtils::GetFileData(path, bytes) ? DecodeWavSound(bytes.data(), bytes.size()) : nullptr;
    if (!chunk) Log("AUDIO: cannot load the sound %s", name.c_str());
    return chunk;
}

}  // namespace

SoundDecoder::~SoundDecoder()
{
    Stop();
}

SoundDecoder::Handle SoundDecoder::Add(const std::string& fullPath, const std::string& name)
{
    Handle job = std::make_shared<Job>();
    job->path = fullPath;
    job->name = name;
    std::lock_guard<std::mutex> lock(mMutex);
    mQueue.push_back(job);
    ++mCount;
    // Joining with the mutex held cannot deadlock: the worker clears mWorking as its last step
    // under the mutex and needs it no more.
    if (!mWorking) {
        // A worker that found nothing left has ended, or is about to.
        if (mWorker.joinable()) mWorker.join();
        mWorking = true;
        mStopping = false;
        mWorker = std::thread(&SoundDecoder::Work, this);
    }
    return job;
}

void SoundDecoder::Work()
{
    std::unique_lock<std::mutex> lock(mMutex);
    while (!mStopping && !mQueue.empty()) {
        Handle job = mQueue.front();
        mQueue.pop_front();
        // Take has claimed this job and lowers the count itself.
        if (job->state != Job::State::kQueued) continue;  // taken meanwhile
        if (job->dropped) {
            job->state = Job::State::kDone;
            --mCount;
            continue;
        }
        job->state = Job::State::kDecoding;
        lock.unlock();
        Mix_Chunk* chunk = DecodeFile(job->path, job->name);
        lock.lock();
        // Drop came during the decoding and found no chunk to free, so it is freed here.
        if (job->dropped) {
            Mix_FreeChunk(chunk);  // null is accepted
            chunk = nullptr;
        }
        job->chunk = chunk;
        job->state = Job::State::kDone;
        --mCount;
        mDone.notify_all();
    }
    // Cleared under the same lock that saw the queue empty, so Add cannot queue a job between the
    // two and leave it without a worker.
    mWorking = false;
}

Mix_Chunk* SoundDecoder::Take(const Handle& job)
{
    if (!job) return nullptr;
    std::unique_lock<std::mutex> lock(mMutex);
    if (job->state == Job::State::kQueued) {
        // Still in the queue: the worker skips it when its turn comes.
        job->state = Job::State::kDecoding;
        lock.unlock();
        Mix_Chunk* chunk = DecodeFile(job->path, job->name);
        lock.lock();
        job->chunk = chunk;
        job->state = Job::State::kDone;
        --mCount;
    }
    mDone.wait(lock, [&] { return job->state == Job::State::kDone; });
    Mix_Chunk* chunk = job->chunk;
    job->chunk = nullptr;
    return chunk;
}

void SoundDecoder::Drop(const Handle& job)
{
    if (!job) return;
    std::lock_guard<std::mutex> lock(mMutex);
    job->dropped = true;
    if (job->state == Job::State::kDone && job->chunk) {
        Mix_FreeChunk(job->chunk);
        job->chunk = nullptr;
    }
}

void SoundDecoder::Stop()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mStopping = true;
    }
    // Joined without the mutex, which the worker needs to finish its job.
    if (mWorker.joinable()) mWorker.join();
    std::lock_guard<std::mutex> lock(mMutex);
    // Done without a chunk makes a later Take answer null instead of decoding.
    for (const Handle& job : mQueue)
        if (job->state == Job::State::kQueued) job->state = Job::State::kDone;
    mQueue.clear();
    mCount = 0;
    mWorking = false;
    mStopping = false;
}

int SoundDecoder::Count() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mCount;
}

}  // namespace platform
