#pragma once

// A screen under test as the game runs it: a hidden 960 x 640 window with
// its drawing context, the scene host with its fade, fresh data and cache
// folders, the desktop host answered by the test as a script would, and a
// URL opener that writes down what it is asked to open. The pictures,
// fonts and sounds are the generated ones; a fixture that needs a resource
// folder of its own sets searchPath before SetUp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Board.h"
#include "framework/BoardScene.h"
#include "framework/FadeTransition.h"
#include "framework/ResourceSets.h"
#include "framework/VirtualScreen.h"
#include "graphics/Graphics.h"
#include "platform/FileUtils.h"
#include "platform/TextureCache.h"
#include "platform/desktop/DesktopHost.h"
#include "services/DeviceBridge.h"
#include "tests/common/GLTestWindow.h"
#include "tests/common/RecordingOpener.h"
#include "tests/common/TempFolder.h"

// A board that stands beneath a screen under test and notes the messages it
// is popped back with (outside any namespace: tests name the board
// on top by its class).
class BeneathBoard : public Board {
public:
    BeneathBoard(std::vector<int>* popped, int id = 0) : mPopped(popped) { mBoardID = id; }
    void Popped(int message) override { mPopped->push_back(message); }
    std::vector<int>* mPopped;
};

namespace testing_screens {

class ScreenFixture : public testing_gl::GLTest {
protected:
    ScreenFixture()
    {
        width = kVirtualWidth;
        height = kVirtualHeight;
    }

    void SetUp() override
    {
        testing_gl::GLTest::SetUp();
        mPreviousSearchPath = platform::FileUtils::GetSearchPath();
        platform::FileUtils::SetSearchPath(searchPath);
        Board::SetDataFolder(data.Path().c_str());
        Board::SetCacheFolder(cache.Path().c_str());
        Board::SetSize(kVirtualWidth, kVirtualHeight);
        platform::SetHost(&host);
        InitKSink();
        scene.setWindowSize(kVirtualWidth, kVirtualHeight);
        scene.setTransition(fade);
        Board::SetBoardScene(&scene);
        graphics = new Graphics(kVirtualWidth, kVirtualHeight);
        graphics->SetInvertY(true);
    }

    void TearDown() override
    {
        scene.popAllBoards(true);
        if (scene.topBoard()) scene.silentPopBoard(true);
        scene.safeDeleteBoards();
        delete graphics;
        ReleaseAllSets();
        Board::SetBoardScene(nullptr);
        platform::SetHost(nullptr);
        platform::FileUtils::SetSearchPath(mPreviousSearchPath);
        Board::SetDataFolder("");
    }

    // Puts a board beneath the screens under test; id 1 stands for the
    // puzzle board.
    BeneathBoard* PutBeneath(int id = 0)
    {
        BeneathBoard* b = new BeneathBoard(&popped, id);
        scene.setBoard(b, false);
        return b;
    }
    template <typename B>
    B* Show(B* screen)
    {
        scene.setBoard(screen, false);
        return screen;
    }
    // Pushes the screen over the one beneath, as the options screen does.
    template <typename B>
    B* Push(B* screen)
    {
        scene.pushBoard();
        scene.setBoard(screen, false);
        return screen;
    }

    // Frames at 60 a second (steps of 1.67) or of the given length: the
    // update (downloads, boards, fade), then the drawing, which a fade-out
    // needs before it completes.
    void Frames(int n, float dt = 1.0f / 60)
    {
        for (int i = 0; i < n; ++i) {
            scene.updatef(dt);
            DrawOnce();
            // As the application ends a frame: pictures decoded meanwhile go in.
            platform::TextureCache::Shared().EndFrame(0);
        }
    }
    void DrawOnce()
    {
        BeginFrame();
        graphics->ResetDraw();
        scene.drawBoards(graphics);
        renderer.Flush();
    }

    std::string searchPath = FACETFALL_RESOURCE_DIR;
    TempFolder data;
    TempFolder cache;
    platform::DesktopHost host{platform::DesktopHostSettings{true, ""}};
    RecordingOpener opener{data.Path()};
    FadeTransition* fade = new FadeTransition();
    BoardScene scene;
    Graphics* graphics = nullptr;
    std::vector<int> popped;

private:
    // Every set a screen may have loaded, however often.
    static void ReleaseAllSets()
    {
        while (MainMenuResourcesLoaded()) DeleteMainMenuResources(false);
        while (LevelBoardResourcesLoaded()) DeleteLevelBoardResources(false);
        while (GameBoardResourcesLoaded()) DeleteGameBoardResources(false);
        while (MosaicGameBoardResourcesLoaded()) DeleteMosaicGameBoardResources(false);
        while (OtherResourcesLoaded()) DeleteOtherResources(false);
        while (HelpResourcesLoaded()) DeleteHelpResources(false);
        while (CreditsResourcesLoaded()) DeleteCreditsResources(false);
        while (HighScoresResourcesLoaded()) DeleteHighScoresResources(false);
        while (ButtonsResourcesLoaded()) DeleteButtonsResources(false);
        while (ResourcesLoaded()) DeleteResources(false);
    }

    std::string mPreviousSearchPath;
};

}  // namespace testing_screens
