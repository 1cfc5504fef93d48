#pragma once

namespace platform {

// Makes a framebuffer that draws into the texture and clears it to
// transparent, whatever the driver left in new memory. The framebuffer bound
// before stays bound; the renderer's queued drawing stays queued.
// Returns true when the framebuffer is complete; otherwise it is deleted and
// *framebuffer is 0. The status is logged under `owner` on failure.
bool MakeClearedFramebuffer(unsigned texture, int width, int height, const char* owner, unsigned* framebuffer);

}  // namespace platform
