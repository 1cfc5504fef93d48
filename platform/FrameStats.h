#pragma once

#include <cstdio>
#include <string>

namespace platform {

// What one frame cost, for the benchmarks: the draw calls it took, the CPU
// time the whole process spent on it (every thread, the GL driver's
// rasteriser threads included), the CPU time of the thread that runs the
// game until the frame is handed over to be shown (events, update, drawing
// and the driver's work on the calls it is given, without showing the
// picture and without the rasterising a phone's graphics processor does)
// and its wall-clock time.
struct FrameCost {
    long frame = 0;
    int drawCalls = 0;
    long long cpuMicros = 0;
    long long mainCpuMicros = 0;
    long long wallMicros = 0;
    // The monotonic clock when the frame was finished, in microseconds; the
    // clock a script that started the process can compare with.
    long long endMicros = 0;
    // The most resident memory the process has had so far, in kilobytes.
    long peakResidentKB = 0;
};

// The process's CPU time, the calling thread's, and the monotonic clock, in
// microseconds.
long long ProcessCpuMicros();
long long ThreadCpuMicros();
long long MonotonicMicros();
// The most resident memory the process has had, in kilobytes.
long PeakResidentKB();

// Writes one line per frame to a file as comma-separated values:
//   frame,draw_calls,cpu_us,main_cpu_us,wall_us,end_us,peak_rss_kb
// after a header line naming the columns.
class FrameStatsFile {
public:
    FrameStatsFile() = default;
    ~FrameStatsFile();
    FrameStatsFile(const FrameStatsFile&) = delete;
    FrameStatsFile& operator=(const FrameStatsFile&) = delete;

    // False (and logged) when the file cannot be made.
    bool Open(const std::string& path);
    bool IsOpen() const { return mFile != nullptr; }
    void Write(const FrameCost& cost);
    // False when a line could not be written.
    bool Close();

private:
    FILE* mFile = nullptr;
    bool mFailed = false;
};

// Times frames: Begin at the start of a frame, MarkSubmitted when it has
// been drawn and is about to be shown, End when it has been shown.
class FrameTimer {
public:
    void Begin();
    void MarkSubmitted();
    FrameCost End(long frame, int drawCalls) const;

private:
    long long mCpuStart = 0;
    long long mThreadCpuStart = 0;
    long long mThreadCpuSubmitted = -1;
    long long mWallStart = 0;
};

}  // namespace platform
