/*
 * Keeps a fixed table of start-up steps, each stamped with the clock, CPU time and peak memory as
 * it is noted, and writes it out as CSV on request.
 */
#include "platform/StartupTimeline.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/FrameStats.h"
#include "platform/Log.h"

namespace platform {

namespace {

struct Step {
    const char* name;
    long long endMicros;
    long long cpuMicros;
    long peakResidentKB;
};

constexpr int kMaxSteps = 48;
Step sSteps[kMaxSteps];
int sCount = 0;

}  // namespace

void NoteStartupStep(const char* name)
{
    if (sCount == kMaxSteps) return;
    sSteps[sCount++] = Step{name, MonotonicMicros(), ProcessCpuMicros(), PeakResidentKB()};
}

bool WriteStartupTimeline(const std::string& path)
{
    FILE* file = fopen(path.c_str(), "w");
    if (!file) {
        Log("TIMELINE: cannot write %s: %s", path.c_str(), strerror(errno));
        return false;
    }
    bool ok = fputs("step,end_us,cpu_us,peak_rss_kb\n", file) >= 0;
    for (int i = 0; i < sCount; ++i)
        ok = fprintf(file, "%s,%lld,%lld,%ld\n", sSteps[i].name, sSteps[i].endMicros, sSteps[i].cpuMicros,
                     sSteps[i].peakResidentKB) >= 0 &&
             ok;
    // fclose stands first in the condition so that the file is closed even after a failed write;
    // buffered lines may reach the disk only here, so its result counts too.
    ok = fclose(file) == 0 && ok;
    if (!ok) Log("TIMELINE: %s could not be written whole", path.c_str());
    return ok;
}

void ClearStartupTimeline()
{
    sCount = 0;
}

}  // namespace platform
