#pragma once

// A headless window whose pixels are the drawing context's units: a canvas
// of the window's size, y down from the top left, coordinate and display
// scale 1, and the resources looked up in a temporary folder the test fills.

#include <initializer_list>
#include <memory>
#include <string>

#include "framework/Board.h"
#include "framework/BoardScene.h"
#include "framework/VirtualScreen.h"
#include "graphics/Graphics.h"
#include "graphics/PCImage.h"
#include "platform/FileUtils.h"
#include "tests/common/GLTestWindow.h"

namespace testing_gl {

class GraphicsTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        if (HasFatalFailure()) return;
        Board::SetRealSize(width, height);
        Board::SetSize(width, height);
        Board::SetResToVirtual(1, 1);
        Board::SetResourceFolder("");
        platform::FileUtils::SetSearchPath(searchPath.empty() ? folder.Path() : searchPath);
        g = std::make_unique<Graphics>(width, height);
        g->SetInvertY(true);
        g->SetCoordinateScale(1, 1);
        g->SetDisplayScale(1, 1);
    }

    void TearDown() override
    {
        g.reset();
        platform::FileUtils::SetSearchPath("");
    }

    // A PNG in the resource folder, loaded as a game image with nearest
    // filtering so that every texel lands whole.
    template <typename F>
    std::unique_ptr<PCImage> MakeImage(const std::string& name, int w, int h, F colour)
    {
        testing_gl::WritePNG(folder, name, w, h, colour);
        auto image = std::make_unique<PCImage>(name.c_str(), 0, false);
        image->SetLinearDraw(true);
        return image;
    }

    std::unique_ptr<PCImage> SolidImage(const std::string& name, int w, int h, Rgba c)
    {
        return MakeImage(name, w, h, [c](int, int) { return c; });
    }

    // Pixels of the picture and the colours they must have.
    struct Probe {
        int x, y;
        Rgba want;
    };
    void ExpectPixels(std::initializer_list<Probe> probes)
    {
        for (const Probe& p : probes)
            EXPECT_TRUE(Near(Pixel(p.x, p.y), p.want)) << "pixel (" << p.x << ", " << p.y << ")";
    }

    TempFolder folder;
    // Where resources are looked up, when not in the folder the test fills.
    std::string searchPath;
    std::unique_ptr<Graphics> g;
};

// The same at the game's 960 x 640, with a scene host for boards and
// dialogs.
class SceneGraphicsTest : public GraphicsTest {
protected:
    SceneGraphicsTest()
    {
        width = kVirtualWidth;
        height = kVirtualHeight;
    }

    void SetUp() override
    {
        GraphicsTest::SetUp();
        if (HasFatalFailure()) return;
        scene.setWindowSize(kVirtualWidth, kVirtualHeight);
        Board::SetBoardScene(&scene);
    }

    void TearDown() override
    {
        Board::PopAllBoards(true);
        scene.safeDeleteBoards();
        Board::SetBoardScene(nullptr);
        GraphicsTest::TearDown();
    }

    BoardScene scene;
};

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

}  // namespace testing_gl
