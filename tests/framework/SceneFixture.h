#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProbeBoard.h"
#include "framework/Board.h"
#include "framework/BoardScene.h"
#include "framework/FadeTransition.h"
#include "tests/common/TempFolder.h"

// A scene host without window or drawing context: the stack, the frame
// update, input routing and the transition, as the game runs them.
class SceneTest : public ::testing::Test {
protected:
    SceneTest()
    {
        Board::SetSize(960, 640);
        scene.setWindowSize(960, 640);
        scene.setTransition(fade);
        Board::SetBoardScene(&scene);
        // Going to the background saves the rating prompt's file.
        Board::SetDataFolder(dataFolder.Path().c_str());
    }
    ~SceneTest() override
    {
        Board::SetBoardScene(nullptr);
        Board::SetDataFolder("");
    }

    ProbeBoard* Probe(const char* name, int id = 0, bool seeThrough = false)
    {
        return new ProbeBoard(&journal, name, id, seeThrough);
    }

    // The journal since the last call, emptied.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(journal);
        return taken;
    }

    bool Logged(const std::string& entry) const
    {
        return std::find(journal.begin(), journal.end(), entry) != journal.end();
    }

    int Position(const std::string& entry) const
    {
        auto it = std::find(journal.begin(), journal.end(), entry);
        return it == journal.end() ? -1 : static_cast<int>(it - journal.begin());
    }

    // Virtual units to the platform's window pixels (origin bottom-left) at
    // the 960 x 640 window of the fixture.
    void Down(int x, int y) { scene.onTouchBegan(static_cast<float>(x), static_cast<float>(640 - y)); }
    void Move(int x, int y) { scene.onTouchMoved(static_cast<float>(x), static_cast<float>(640 - y)); }
    void Up(int x, int y) { scene.onTouchEnded(static_cast<float>(x), static_cast<float>(640 - y)); }

    // Frames at the normal 60 a second, step 1.67.
    void Frames(int n, float dt = 1.0f / 60)
    {
        for (int i = 0; i < n; ++i) scene.updatef(dt);
    }

    std::vector<std::string> journal;
    TempFolder dataFolder;
    FadeTransition* fade = new FadeTransition();
    BoardScene scene;
};
