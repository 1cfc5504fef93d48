#pragma once

// The puzzle screen in a scene host with a hidden GL window, the game's
// generated pictures and sketched levels: frames, touches and keys go
// through the scene as in the game.

#include "framework/BoardScene.h"
#include "framework/FadeTransition.h"
#include "framework/ResourceSets.h"
#include "platform/FileUtils.h"
#include "puzzle/GameBoard.h"
#include "storage/PlayerProfile.h"
#include "tests/common/GLTestWindow.h"
#include "tests/common/GeneratedResources.h"
#include "tests/common/Sketches.h"

#include <string>

class BoardTest : public testing_gl::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        LinkGeneratedResources();
        Board::SetSize(960, 640);
        scene.setWindowSize(960, 640);
        scene.setTransition(fade);
        Board::SetBoardScene(&scene);
        LoadResources(false);
        LoadButtonsResources(false);
    }
    void TearDown() override
    {
        scene.popAllBoards(true);
        scene.safeDeleteBoards();
        Board::SetBoardScene(nullptr);
        DeleteButtonsResources(false);
        DeleteResources(false);
        GLTest::TearDown();
    }

    // Adds the sketches as easy levels 0, 1, ... and loads the profile.
    void Levels(std::initializer_list<LevelSketch> levels, const std::string& stars = "")
    {
        int n = 0;
        for (const LevelSketch& level : levels) folders.AddLevel('e', n++, level);
        if (!stars.empty()) folders.SetStars(stars);
        gPlayerProfile.Load();
        gPlayerProfile.SetHasSeenTutorial(true);
        gPlayerProfile.SetHasSeenFreeHintTutorial(true);
        gPlayerProfile.SetDifficulty(0);
    }

    // A board on easy level n, on top of the scene.
    GameBoard* Start(int n, bool replay = false)
    {
        gPlayerProfile.SetLevel(n);
        board = new GameBoard(replay, false, false);
        scene.setBoard(board, true);
        return board;
    }

    void Frames(int n, float dt = 1.0f / 60)
    {
        for (int i = 0; i < n; ++i) scene.updatef(dt);
    }
    // Frames until the board's state is `state`, at most `limit`; the
    // frames it took, or -1.
    int FramesUntil(int state, int limit = 2000)
    {
        for (int i = 1; i <= limit; ++i) {
            scene.updatef(1.0f / 60);
            if (board->mState == state) return i;
        }
        return -1;
    }

    void Tap(int x, int y)
    {
        scene.onTouchBegan(static_cast<float>(x), static_cast<float>(640 - y));
        scene.onTouchEnded(static_cast<float>(x), static_cast<float>(640 - y));
    }
    void Key(int code) { scene.onKeyReleased(code); }

    // The levels' resource folder gets the generated pictures, fonts and
    // sounds beside them, and becomes the search path too.
    void LinkGeneratedResources()
    {
        testing_resources::LinkGeneratedResources(Board::GetResourceFolder());
        platform::FileUtils::SetSearchPath(Board::GetResourceFolder());
    }

    GameFolders folders;
    FadeTransition* fade = new FadeTransition();
    BoardScene scene;
    GameBoard* board = nullptr;
};

using sketches::TwoMoves;
