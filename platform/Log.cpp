#include "platform/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#if defined(__ANDROID__)
#include <android/log.h>
#endif

namespace platform {

void Log(const char* format, ...)
{
    char line[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
#if defined(__ANDROID__)
    // Standard error goes nowhere on the device; the system log keeps it.
    __android_log_write(ANDROID_LOG_INFO, "Facetfall", line);
#else
    size_t length = strlen(line);
    fprintf(stderr, (length > 0 && line[length - 1] == '\n') ? "%s" : "%s\n", line);
#endif
}

}  // namespace platform
