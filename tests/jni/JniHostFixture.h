#pragma once

#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <vector>

#include "JavaHost.h"
#include "framework/Board.h"
#include "framework/BoardScene.h"
#include "tests/common/AskingBoard.h"
#include "tests/common/TempFolder.h"

// The test host's VM and classes, a scene with one asking screen on top,
// and dialog callbacks that note what they hear.
class JniHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        java = JavaHost::Get(&error);
        ASSERT_NE(java, nullptr) << error;
        sink = java->hostClass("com.kelvane.KVKSink");
        ASSERT_NE(sink, nullptr);
        java->takeCalls(sink);
        sAnswers.clear();
        Board::SetBoardScene(&scene);
        scene.setBoard(screen, false);
    }
    void TearDown() override
    {
        Board::SetBoardScene(nullptr);
        if (java) {
            EXPECT_FALSE(java->exceptionPending()) << "a Java exception was left pending";
        }
    }

    static void Answer(int button) { sAnswers.push_back(button); }

    JavaHost* java = nullptr;
    jclass sink = nullptr;
    BoardScene scene;
    AskingBoard* screen = new AskingBoard();
    static std::vector<int> sAnswers;
};
