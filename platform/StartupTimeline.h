#pragma once

#include <string>

namespace platform {

// The steps of the start-up, for the benchmarks: each step is named when it
// ends, with the monotonic clock (the clock FrameStats' end_us uses, which a
// script that started the process can compare with), the process's CPU
// time and its peak resident memory at that moment. Steps that come after
// the capacity is used up are not kept. Main thread only.
//
// name must live as long as the process (a string literal).
void NoteStartupStep(const char* name);

// Writes the steps noted so far, one line each after a header line:
//   step,end_us,cpu_us,peak_rss_kb
// False (and logged) when the file cannot be written.
bool WriteStartupTimeline(const std::string& path);

// Forgets every step (for tests).
void ClearStartupTimeline();

}  // namespace platform
