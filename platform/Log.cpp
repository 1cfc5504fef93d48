#include "platform/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace platform {

void Log(const char* format, ...)
{
    char line[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    size_t length = strlen(line);
    fprintf(stderr, (length > 0 && line[length - 1] == '\n') ? "%s" : "%s\n", line);
}

}  // namespace platform
