#include "platform/TextureFramebuffer.h"

#include <GLES2/gl2.h>

#include "platform/Log.h"
#include "platform/Renderer.h"

namespace platform {

bool MakeClearedFramebuffer(unsigned texture, int width, int height, const char* owner, unsigned* framebuffer)
{
    // Drawing the renderer holds back binds its own framebuffer when it is
    // drawn, and reads no texture made here: it need not be drawn first.
    Renderer* renderer = Renderer::Current();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint made = 0;
    glGenFramebuffers(1, &made);
    glBindFramebuffer(GL_FRAMEBUFFER, made);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (renderer) renderer->ForgetGLState();
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log("%s: framebuffer of %dx%d is incomplete (0x%x)", owner, width, height, status);
        glDeleteFramebuffers(1, &made);
        made = 0;
    }
    *framebuffer = made;
    return made != 0;
}

}  // namespace platform
