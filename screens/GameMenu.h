#pragma once

#include "framework/ButtonScreen.h"

// The puzzle board's pause menu, pushed over the board. It dims the board,
// slides its five buttons in from the edges and closes again with an answer
// for the board beneath (GameMenuAnswer, framework/ScreenLinks.h): resume,
// solve or restart. Options and the level selection go through a fade;
// leaving for the level selection pops back to the board with kMenuLeave.
class GameMenu : public ButtonScreen {
public:
    enum ButtonId { kOptions = 1, kResume = 2, kRestart = 3, kSolve = 4, kLevels = 5 };
    enum MenuState { kOpen = 1, kClosing = 2 };

    GameMenu(bool canRestart, bool canSolve);
    ~GameMenu() override;

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void BackButtonPressed() override;
    void MenuButtonPressed() override;
    void FadeOutCompleted(int message) override;
    void FadeInCompleted(int message) override;
    void Popped(int message) override;

    AlphaButtonManager* Buttons() { return &mButtons; }
    int mMenuState;
    float mMenuProgress;  // 0 hidden, 1 fully shown
    int mCloseMessage;

private:
    void ButtonReleased(int id) override;
    void Close(int message);
    // Lays the buttons out for the current progress.
    void PlaceButtons();
};
