#pragma once

// A screen of the services under test (tests/common/ScreenFixture.h), with
// the base and button sets loaded, the device's identity set, and a board
// beneath it from the start.

#include "framework/Board.h"
#include "framework/ResourceSets.h"
#include "tests/common/ScreenFixture.h"

class ScreenTest : public testing_screens::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        Board::SetUniqueID("dev 7&x");
        Board::SetCountryCode("GB");
        Board::SetRealSize(960, 640);
        LoadResources(false);
        LoadButtonsResources(false);
        PutBeneath();
    }

    void Tap(Board* b, int x, int y)
    {
        b->TouchBegan(x, y, 1);
        b->TouchEnded(x, y, 1);
    }
};
