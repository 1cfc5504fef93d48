/*
 * Measures what a frame costs as differences between clock readings and writes the figures as CSV
 * lines. FrameTimer keeps the readings from Begin and MarkSubmitted, and End subtracts them into a
 * FrameCost that FrameStatsFile::Write prints. A write error is remembered in mFailed, so the
 * result of Close covers the header and the lines since Open.
 */
#include "platform/FrameStats.h"

#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/Log.h"

namespace platform {

namespace {

long long Micros(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    // Nanoseconds are cut, not rounded: 2 s and 345678901 ns give 2345678.
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

}  // namespace

long long ProcessCpuMicros()
{
    return Micros(CLOCK_PROCESS_CPUTIME_ID);
}

long long ThreadCpuMicros()
{
    return Micros(CLOCK_THREAD_CPUTIME_ID);
}

long long MonotonicMicros()
{
    return Micros(CLOCK_MONOTONIC);
}

long PeakResidentKB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

FrameStatsFile::~FrameStatsFile()
{
    Close();
}

bool FrameStatsFile::Open(const std::string& path)
{
    Close();
    mFile = fopen(path.c_str(), "w");
    if (!mFile) {
        Log("STATS: cannot write %s: %s", path.c_str(), strerror(errno));
        return false;
    }
    mFailed = fputs("frame,draw_calls,cpu_us,main_cpu_us,wall_us,end_us,peak_rss_kb\n", mFile) < 0;
    return true;
}

void FrameStatsFile::Write(const FrameCost& c)
{
    if (!mFile) return;
    if (fprintf(mFile, "%ld,%d,%lld,%lld,%lld,%lld,%ld\n", c.frame, c.drawCalls, c.cpuMicros, c.mainCpuMicros,
                c.wallMicros, c.endMicros, c.peakResidentKB) < 0)
        mFailed = true;
}

bool FrameStatsFile::Close()
{
    if (!mFile) return !mFailed;
    // fclose flushes what stdio still buffers, so a full disk may show up only here.
    if (fclose(mFile) != 0) mFailed = true;
    mFile = nullptr;
    return !mFailed;
}

void FrameTimer::Begin()
{
    mCpuStart = ProcessCpuMicros();
    mThreadCpuStart = ThreadCpuMicros();
    mWallStart = MonotonicMicros();
}

void FrameTimer::MarkSubmitted()
{
    mThreadCpuSubmitted = ThreadCpuMicros();
}

FrameCost FrameTimer::End(long frame, int drawCalls) const
{
    FrameCost cost;
    cost.frame = frame;
    cost.drawCalls = drawCalls;
    cost.cpuMicros = ProcessCpuMicros() - mCpuStart;
    // A negative mark means MarkSubmitted was not called; the thread's time then runs up to this
    // point.
    cost.mainCpuMicros = (mThreadCpuSubmitted >= 0 ? mThreadCpuSubmitted : ThreadCpuMicros()) - mThreadCpuStart;
    // Read once, so that endMicros and wallMicros describe the same instant.
    cost.endMicros = MonotonicMicros();
    cost.wallMicros = cost.endMicros - mWallStart;
    cost.peakResidentKB = PeakResidentKB();
    return cost;
}

}  // namespace platform
