#pragma once

// The menu screens as the game runs them (tests/common/ScreenFixture.h),
// with level files written by the test beside the generated pictures,
// fonts and sounds, and the sound engine running.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/Board.h"
#include "framework/Transition.h"
#include "platform/AudioEngine.h"
#include "platform/Director.h"
#include "services/UMPManager.h"
#include "sound/SoundManager.h"
#include "storage/PlayerProfile.h"
#include "tests/common/GeneratedResources.h"
#include "tests/common/LevelSketch.h"
#include "tests/common/ScreenFixture.h"

class ScreensTest : public testing_screens::ScreenFixture {
protected:
    void SetUp() override
    {
        testing_resources::LinkGeneratedResources(resources.Path());
        std::filesystem::create_directories(resources.File(kLevelDataFolder));
        searchPath = resources.Path();
        ScreenFixture::SetUp();
        Board::SetResourceFolder("");
        UMPManager::sAge = 0;
        UMPManager::sConsentFinished = false;
        platform::AudioEngine::Init();
        SoundManager::Init();
    }

    void TearDown() override
    {
        ScreenFixture::TearDown();
        SoundManager::Terminate();
        platform::AudioEngine::End();
        Board::SetSoundDisabled(false);
        platform::Director::Get().Reset();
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

    // Frames until the fade is idle (at most n).
    void SettleFade(int n = 120)
    {
        Frames(1);
        for (int i = 0; i < n && fade->GetState() != Transition::kIdle; ++i) Frames(1);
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

    TempFolder resources;
};
