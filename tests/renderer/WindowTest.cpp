/*
 * Checks the desktop window's GL context, its screenshots and its resizing, on the window,
 * renderer and size constants that the shared GL fixture provides.
 */
#include "platform/desktop/Window.h"

#include <GLES2/gl2.h>

#include "platform/Renderer.h"
#include "tests/common/GLTestWindow.h"

using platform::Color4F;

using WindowTest = testing_gl::GLTest;

TEST_F(WindowTest, ContextHasTheAskedForBuffers)
{
    // The last two start at -1 because 0 is the value expected of them, and a query that wrote
    // nothing must not pass.
    GLint depth = 0, stencil = 0, alpha = -1, samples = -1;
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    glGetIntegerv(GL_ALPHA_BITS, &alpha);
    glGetIntegerv(GL_SAMPLES, &samples);
    EXPECT_EQ(depth, 24);
    EXPECT_EQ(stencil, 8);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(samples, 0);
    EXPECT_EQ(window.PixelWidth(), kWidth);
    EXPECT_EQ(window.PixelHeight(), kHeight);
}

TEST_F(WindowTest, ScreenshotIsWrittenTopRowFirst)
{
    renderer.DrawSolidRect(0, 32, 64, 64, Color4F{1, 0, 0, 1});  // upper half in GL's y-up space
    TempFolder folder;
    const std::string path = folder.File("shot.png");
    ASSERT_TRUE(window.SaveScreenshot(path.c_str()));

    const testing_pictures::Picture shot = testing_pictures::Picture::Load(path);
    ASSERT_TRUE(shot.Ok());
    EXPECT_EQ(shot.width, kWidth);
    EXPECT_EQ(shot.height, kHeight);
    EXPECT_EQ(shot.At(0, 0).r, 255);  // top row is red
    EXPECT_EQ(shot.At(0, 63).r, 0);   // bottom row is not
}

TEST_F(WindowTest, ResizingChangesTheDrawableSize)
{
    // Width and height differ, so a mix-up of the two would show.
    window.SetSize(80, 48);
    EXPECT_EQ(window.PixelWidth(), 80);
    EXPECT_EQ(window.PixelHeight(), 48);
}
