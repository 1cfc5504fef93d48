/*
 * Numbers GL contexts from a counter that outlives them: after context 1 is destroyed the current
 * number is 0, the next context gets 2.
 */
#include "platform/GLContext.h"

namespace platform {

namespace {
unsigned gLastGeneration = 0;
unsigned gCurrentGeneration = 0;
}  // namespace

unsigned CurrentGLGeneration()
{
    return gCurrentGeneration;
}

bool HasGLContext()
{
    return gCurrentGeneration != 0;
}

void NoteGLContextCreated()
{
    gCurrentGeneration = ++gLastGeneration;
}

void NoteGLContextDestroyed()
{
    gCurrentGeneration = 0;
}

}  // namespace platform
