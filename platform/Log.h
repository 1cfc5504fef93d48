#pragma once

namespace platform {

// The engine's log: one printf-style line to standard error. A line that does
// not end in a newline gets one.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace platform
