#pragma once

// The menu screens as the game runs them: a hidden 960 x 640 window with the
// scene host and its fade, the generated pictures, fonts and sounds, level
// files written by the test, fresh data and cache folders, the desktop host
// answered by the test as a script would, and a URL opener that writes down
// what it is asked to open.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/Board.h"
#include "framework/BoardScene.h"
#include "framework/FadeTransition.h"
#include "framework/ResourceSets.h"
#include "graphics/Graphics.h"
#include "platform/AudioEngine.h"
#include "platform/Automation.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/TextureCache.h"
#include "services/DeviceBridge.h"
#include "services/UMPManager.h"
#include "sound/SoundManager.h"
#include "storage/PlayerProfile.h"
#include "tests/common/GLTestWindow.h"
#include "tests/puzzle/LevelSketch.h"
#include "tests/services/RecordingOpener.h"

// A board that stands beneath a screen under test and notes the messages it
// is popped back with.
class BeneathBoard : public Board {
public:
    BeneathBoard(std::vector<int>* popped, int id) : mPopped(popped) { mBoardID = id; }
    void Popped(int message) override { mPopped->push_back(message); }
    std::vector<int>* mPopped;
};

class ScreensTest : public testing_gl::GLTest {
protected:
    ScreensTest()
    {
        width = 960;
        height = 640;
    }

    void SetUp() override
    {
        testing_gl::GLTest::SetUp();
        MakeResourceFolder();
        mPreviousSearchPath = platform::FileUtils::GetSearchPath();
        platform::FileUtils::SetSearchPath(resources.Path());
        Board::SetResourceFolder("");
        Board::SetDataFolder(data.Path().c_str());
        Board::SetCacheFolder(cache.Path().c_str());
        Board::SetSize(960, 640);
        platform::SetHost(&host);
        InitKSink();
        UMPManager::sAge = 0;
        UMPManager::sConsentFinished = false;
        platform::AudioEngine::Init();
        SoundManager::Init();

        scene.setWindowSize(960, 640);
        scene.setTransition(fade);
        Board::SetBoardScene(&scene);
        graphics = new Graphics(960, 640);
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
        SoundManager::Terminate();
        platform::AudioEngine::End();
        Board::SetSoundDisabled(false);
        platform::Director::Get().Reset();
        platform::SetHost(nullptr);
        platform::FileUtils::SetSearchPath(mPreviousSearchPath);
        Board::SetDataFolder("");
    }

    // count easy (e), normal (n) or hard (x) levels, each with one target
    // cell, the last ones stepping along the grid so they differ.
    void WriteLevels(char letter, int count)
    {
        for (int n = 0; n < count; ++n) {
            LevelSketch level;
            level.pieces = {"A......."};
            level.defs = {{'A', n % 6, 0}};
            std::string targets(8, '.');
            targets[n % 8] = static_cast<char>('0' + n % 6);
            level.targets = {targets};
            WriteLevel(letter, n, level);
        }
    }
    void WriteLevel(char letter, int n, const LevelSketch& level)
    {
        resources.Write(std::string(kLevelDataFolder) + letter + "_level" + std::to_string(n) + ".txt",
                        LevelText(level));
    }

    // What the loader does before the first screen: the profile (from the
    // level files written so far) and the base and button sets.
    void StartGame()
    {
        gPlayerProfile.Load();
        LoadResources(false);
        LoadButtonsResources(false);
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
    template <typename B>
    B* Push(B* screen)
    {
        scene.pushBoard();
        scene.setBoard(screen, false);
        return screen;
    }

    // Frames at 60 a second (steps of 1.67) or of the given length: the
    // update, then the drawing (which a fade-out needs before it completes).
    void Frames(int n, float dt = 1.0f / 60)
    {
        for (int i = 0; i < n; ++i) {
            scene.updatef(dt);
            BeginFrame();
            graphics->ResetDraw();
            scene.drawBoards(graphics);
            renderer.Flush();
            // As the application ends a frame: pictures decoded meanwhile go in.
            platform::TextureCache::Shared().EndFrame(0);
        }
    }
    // Frames until the fade is idle (at most n).
    void SettleFade(int n = 120)
    {
        Frames(1);
        for (int i = 0; i < n && fade->GetState() != Transition::kIdle; ++i) Frames(1);
    }
    void DrawOnce()
    {
        BeginFrame();
        graphics->ResetDraw();
        scene.drawBoards(graphics);
        renderer.Flush();
    }

    // Touches through the scene, in virtual units.
    void Down(int x, int y) { scene.onTouchBegan(static_cast<float>(x), static_cast<float>(640 - y)); }
    void Move(int x, int y) { scene.onTouchMoved(static_cast<float>(x), static_cast<float>(640 - y)); }
    void Up(int x, int y) { scene.onTouchEnded(static_cast<float>(x), static_cast<float>(640 - y)); }
    void Tap(int x, int y)
    {
        Down(x, y);
        Up(x, y);
    }
    void Drag(int x0, int y0, int x1, int y1, int moves)
    {
        Down(x0, y0);
        for (int i = 1; i <= moves; ++i) {
            Move(x0 + (x1 - x0) * i / moves, y0 + (y1 - y0) * i / moves);
            Frames(1);
        }
        Up(x1, y1);
    }
    void Key(int code) { scene.onKeyReleased(code); }

    // Sound effects playing now. They play in real time, so a test that
    // counts the sounds of an action waits for silence first.
    static int Playing() { return platform::AudioEngine::PlayingEffectCount(); }
    static void WaitForSilence()
    {
        for (int i = 0; i < 300 && Playing() > 0; ++i) SDL_Delay(10);
    }

    // The class names of the top board and of the stack, nearest first.
    std::string Top() const { return Name(scene.topBoard()); }
    std::vector<std::string> Stack() const
    {
        std::vector<std::string> names;
        scene.boardStack().ForEach([&](Board* b) { names.push_back(Name(b)); });
        return names;
    }
    static std::string Name(const Board* b);

    TempFolder data;
    TempFolder cache;
    TempFolder resources;
    platform::DesktopHost host{platform::DesktopHostSettings{true, ""}};
    RecordingOpener opener{data.Path()};
    FadeTransition* fade = new FadeTransition();
    BoardScene scene;
    Graphics* graphics = nullptr;
    std::vector<int> popped;

private:
    // The generated resources, seen through links, with a level folder of
    // the test's own.
    void MakeResourceFolder()
    {
        namespace fs = std::filesystem;
        const fs::path generated(FACETFALL_RESOURCE_DIR);
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(generated, ignored)) {
            if (entry.path().filename() == "GameResources") continue;
            fs::create_symlink(entry.path(), resources.Path() + entry.path().filename().string(), ignored);
        }
        fs::create_directories(resources.Path() + kLevelDataFolder, ignored);
        for (const char* folder : {"images", "fonts", "soundfx"})
            fs::create_directory_symlink(generated / "GameResources" / folder,
                                         resources.Path() + "GameResources/" + folder, ignored);
    }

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
