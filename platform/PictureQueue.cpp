#include "platform/PictureQueue.h"

#include <algorithm>
#include <system_error>
#include <thread>

#include "platform/FrameStats.h"
#include "platform/Log.h"
#include "platform/Texture2D.h"

namespace platform {

namespace {

// A page built without threads has none to start.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasThreads = false;
#else
constexpr bool kHasThreads = true;
#endif

// One core is left to the main thread, which uploads and draws.
int DefaultWorkers()
{
    if (!kHasThreads) return 0;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, PictureQueue::kMaxWorkers);
}

}  // namespace

PictureQueue& PictureQueue::Shared()
{
    // Never destroyed: a worker may still be decoding while the process
    // ends, and touches nothing but the queue.
    static PictureQueue* queue = new PictureQueue();
    return *queue;
}

PictureQueue::PictureQueue() : mWorkers(DefaultWorkers()) {}

void PictureQueue::Add(Texture2D* texture, std::vector<unsigned char> file)
{
    if (!texture) return;
    std::lock_guard<std::mutex> lock(mMutex);
    mJobs.emplace_back();
    mJobs.back().texture = texture;
    mJobs.back().file = std::move(file);
    if (mRunning < mWorkers) StartWorker();
}

void PictureQueue::StartWorker()
{
    if (!kHasThreads) return;
    ++mRunning;
    // The worker ends by itself when there is nothing left to decode.
    try {
        std::thread(&PictureQueue::Work, this).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the main thread decodes from now on.
        --mRunning;
        mWorkers = 0;
    }
}

void PictureQueue::Work()
{
    std::unique_lock<std::mutex> lock(mMutex);
    for (;;) {
        const Jobs::iterator job = NextWaiting();
        if (job == mJobs.end() || mRunning > mWorkers) break;
        if (mWaitingBytes >= kMaxWaitingBytes) {
            mRoom.wait(lock);
            continue;
        }
        job->state = State::kDecoding;
        lock.unlock();
        Decode(&*job);
        lock.lock();
        job->state = State::kDecoded;
        if (job->texture)
            mWaitingBytes += job->pixels.Bytes();
        else
            mJobs.erase(job);  // its texture went meanwhile
        mDecoded.notify_all();
    }
    --mRunning;
}

PictureQueue::Jobs::iterator PictureQueue::FindJob(const Texture2D* texture)
{
    return std::find_if(mJobs.begin(), mJobs.end(), [texture](const Job& j) { return j.texture == texture; });
}

PictureQueue::Jobs::iterator PictureQueue::NextWaiting()
{
    return std::find_if(mJobs.begin(), mJobs.end(), [](const Job& j) { return j.state == State::kWaiting; });
}

void PictureQueue::Decode(Job* job)
{
    job->decoded = DecodePicture(job->file.data(), job->file.size(), &job->pixels);
    if (!job->decoded) job->error = PictureError();
    // The file's bytes are not needed any more.
    std::vector<unsigned char>().swap(job->file);
}

PictureQueue::Job PictureQueue::TakeDecoded(Jobs::iterator job)
{
    Job taken = std::move(*job);
    mJobs.erase(job);
    mWaitingBytes -= std::min(mWaitingBytes, taken.pixels.Bytes());
    mRoom.notify_all();
    return taken;
}

void PictureQueue::Hand(Job& job)
{
    if (!job.decoded) ReportPictureFailure("cannot load", job.texture->Path().c_str(), job.error.c_str());
    job.texture->Receive(job.decoded ? &job.pixels : nullptr);
    job.pixels.Reset();
}

void PictureQueue::DecodeHere(std::unique_lock<std::mutex>& lock, Jobs::iterator job)
{
    job->state = State::kDecoding;
    lock.unlock();
    Decode(&*job);
    lock.lock();
    job->state = State::kDecoded;
    // Not counted as waiting: it is handed over at once.
    Job taken = std::move(*job);
    mJobs.erase(job);
    mRoom.notify_all();
    lock.unlock();
    Hand(taken);
    lock.lock();
}

void PictureQueue::Finish(const Texture2D* texture)
{
    std::unique_lock<std::mutex> lock(mMutex);
    Jobs::iterator job = FindJob(texture);
    if (job == mJobs.end()) return;
    if (job->state == State::kWaiting) {
        DecodeHere(lock, job);
        return;
    }
    // A worker has it; the job stays in the list (its texture is alive).
    mDecoded.wait(lock, [&job] { return job->state == State::kDecoded; });
    Job taken = TakeDecoded(job);
    lock.unlock();
    Hand(taken);
}

void PictureQueue::UploadDecoded(long long budgetMicros)
{
    std::vector<Job> ready;
    std::unique_lock<std::mutex> lock(mMutex);
    for (Jobs::iterator job = mJobs.begin(); job != mJobs.end();) {
        const Jobs::iterator next = std::next(job);
        if (job->state == State::kDecoded) ready.push_back(TakeDecoded(job));
        job = next;
    }
    if (mRunning == 0 && mWorkers == 0) {
        const long long end = MonotonicMicros() + budgetMicros;
        do {
            const Jobs::iterator job = NextWaiting();
            if (job == mJobs.end()) break;
            DecodeHere(lock, job);
        } while (MonotonicMicros() < end);
    }
    lock.unlock();
    for (Job& job : ready) Hand(job);
}

void PictureQueue::FinishAll()
{
    for (;;) {
        UploadDecoded(0);
        std::unique_lock<std::mutex> lock(mMutex);
        if (mJobs.empty()) return;
        const Jobs::iterator job = NextWaiting();
        if (job != mJobs.end())
            DecodeHere(lock, job);
        else
            mDecoded.wait(lock);
    }
}

void PictureQueue::Cancel(const Texture2D* texture)
{
    std::lock_guard<std::mutex> lock(mMutex);
    const Jobs::iterator job = FindJob(texture);
    if (job == mJobs.end()) return;
    switch (job->state) {
        case State::kWaiting:
            mJobs.erase(job);
            break;
        case State::kDecoding:
            job->texture = nullptr;  // the worker drops it when it is done
            break;
        case State::kDecoded:
            TakeDecoded(job);
            break;
    }
    mRoom.notify_all();
}

int PictureQueue::Count() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return static_cast<int>(std::count_if(mJobs.begin(), mJobs.end(), [](const Job& j) { return j.texture; }));
}

void PictureQueue::SetWorkers(int count)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mWorkers = kHasThreads ? std::clamp(count, 0, kMaxWorkers) : 0;
    // Workers beyond the count end after their picture.
    mRoom.notify_all();
    const int waiting = static_cast<int>(
        std::count_if(mJobs.begin(), mJobs.end(), [](const Job& j) { return j.state == State::kWaiting; }));
    while (mRunning < std::min(mWorkers, waiting)) StartWorker();
}

int PictureQueue::Workers() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mWorkers;
}

}  // namespace platform
