#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Board.h"
#include "framework/BoardScene.h"
#include "framework/FadeTransition.h"
#include "framework/ResourceSets.h"
#include "graphics/Graphics.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/FileUtils.h"
#include "services/DeviceBridge.h"
#include "tests/common/GLTestWindow.h"
#include "tests/services/RecordingOpener.h"

// A screen under test, as the game runs it: a hidden 960 x 640 window with
// its drawing context, the generated resources, the scene host with its
// fade, a board beneath the screen (which hears Popped), fresh data and
// cache folders, a desktop host answered by the test as a script would, and
// a URL opener that writes down what it is asked to open.
class ScreenTest : public testing_gl::GLTest {
protected:
    // The screen beneath: notes the messages it is popped back with.
    class BeneathBoard : public Board {
    public:
        explicit BeneathBoard(std::vector<int>* popped) : mPopped(popped) {}
        void Popped(int message) override { mPopped->push_back(message); }
        std::vector<int>* mPopped;
    };

    ScreenTest()
    {
        width = 960;
        height = 640;
    }

    void SetUp() override
    {
        testing_gl::GLTest::SetUp();
        mPreviousSearchPath = platform::FileUtils::GetSearchPath();
        platform::FileUtils::SetSearchPath(FACETFALL_RESOURCE_DIR);
        Board::SetDataFolder(folder.Path().c_str());
        Board::SetCacheFolder(cache.Path().c_str());
        Board::SetUniqueID("dev 7&x");
        Board::SetCountryCode("GB");
        Board::SetSize(960, 640);
        Board::SetRealSize(960, 640);
        platform::SetHost(&host);
        InitKSink();

        scene.setWindowSize(960, 640);
        scene.setTransition(fade);
        Board::SetBoardScene(&scene);
        LoadResources(false);
        LoadButtonsResources(false);
        graphics = new Graphics(960, 640);
        graphics->SetInvertY(true);
        scene.setBoard(new BeneathBoard(&popped), false);
    }

    void TearDown() override
    {
        scene.popAllBoards(true);
        scene.safeDeleteBoards();
        delete graphics;
        DeleteButtonsResources(false);
        DeleteResources(false);
        Board::SetBoardScene(nullptr);
        platform::SetHost(nullptr);
        platform::FileUtils::SetSearchPath(mPreviousSearchPath);
    }

    // Pushes the screen over the one beneath, as the options screen does.
    template <typename B>
    B* Push(B* screen)
    {
        scene.pushBoard();
        scene.setBoard(screen, false);
        return screen;
    }

    // Frames at 60 a second: the update (downloads, boards, fade), then the
    // drawing, which the fade needs before a fade-out completes.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            scene.updatef(1.0f / 60);
            BeginFrame();
            graphics->ResetDraw();
            scene.drawBoards(graphics);
            renderer.Flush();
        }
    }

    void Tap(Board* b, int x, int y)
    {
        b->TouchBegan(x, y, 1);
        b->TouchEnded(x, y, 1);
    }

    TempFolder folder;
    TempFolder cache;
    platform::DesktopHost host{platform::DesktopHostSettings{true, ""}};
    RecordingOpener opener{folder.Path()};
    FadeTransition* fade = new FadeTransition();
    BoardScene scene;
    Graphics* graphics = nullptr;
    std::vector<int> popped;

private:
    std::string mPreviousSearchPath;
};
