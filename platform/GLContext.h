#pragma once

namespace platform {

// Every GL object belongs to the context it was made in. Each context the
// window creates gets a new generation number, so a texture or buffer can tell
// that its name died with an older context (a lost context on a phone, a
// recreated one here) and must be made again instead of deleted or used.
// Generation 0 means no context exists.
unsigned CurrentGLGeneration();
bool HasGLContext();

// Called by the window when it makes or destroys its context.
void NoteGLContextCreated();
void NoteGLContextDestroyed();

}  // namespace platform
