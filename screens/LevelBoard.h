#pragma once

#include <vector>

#include "framework/Board.h"
#include "widgets/AlphaButtonManager.h"

class AlphaButton;
class PCImage;

// The level selection: the levels of the current difficulty as buttons,
// eight to a page, on pages that the player sweeps sideways or turns with
// the two scroll buttons; three radio buttons switch the difficulty and one
// leads back to the main menu. Each button shows a small picture of the
// level's target and the player's result (the number with its star, or a
// bulb when the computer solved it). An unlocked level starts the puzzle.
class LevelBoard : public Board {
public:
    enum ButtonID {
        kEasyButton = -20,
        kNormalButton = -19,
        kHardButton = -18,
        kScrollLeftButton = -17,
        kScrollRightButton = -16,
        kMainMenuButton = -15,
    };
    // Fade-out messages.
    static constexpr int kStartLevelMessage = 1;
    static constexpr int kMainMenuMessage = -15;

    static constexpr int kLevelsPerPage = 8;
    static constexpr int kButtonsPerRow = 4;
    static constexpr int kPageWidth = 960;
    // Picture slots made at once; a difficulty with more levels gets more.
    static constexpr int kLevelSlots = 40;
    static constexpr int kPictureWidth = 164;
    static constexpr int kPictureHeight = 128;

    LevelBoard();
    ~LevelBoard() override;

    // (Re)builds the level buttons and the pages of the current difficulty.
    void InitLevelButtons();

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void TouchBegan(int x, int y, unsigned int count) override;
    void TouchMoved(int x, int y, unsigned int count) override;
    void TouchEnded(int x, int y, unsigned int count) override;
    // The keyboard (LevelBoardKeys.cpp).
    bool KeyPressed(int key, unsigned modifiers, bool repeat) override;
    void KeyTargets(KeyTargetList& targets) override;
    void BackButtonPressed() override;
    void MenuButtonPressed() override;
    bool SweepBegan() override;
    void SweepEnded() override;
    void FadeOutCompleted(int message) override;
    void FadeInCompleted(int message) override;
    void WillTerminate() override;
    void Popped(int message) override;

    // The pictures, one per level of the shown difficulty (slot j: level j + 1).
    std::vector<PCImage*> mLevelImages;
    AlphaButtonManager mFixedButtons;
    AlphaButtonManager mLevelButtons;
    AlphaButton* mDifficultyButtons[3];
    AlphaButton* mScrollLeft;
    AlphaButton* mScrollRight;
    AlphaButton* mMainMenuButton;
    // The profile's level and difficulty when the screen was made.
    int mStartLevel;
    int mStartDifficulty;
    bool mLevelHasStars;
    bool mNewsPending;

    // A locked level answers a tap with a short shake and a thud
    // (LevelBoardShake.cpp). Level-button coordinates.
    AlphaButton* LockedLevelAt(int x, int y) const;
    void ShakeLevel(AlphaButton* button);
    void UpdateShake(float step);
    AlphaButton* mLockedTouched = nullptr;  // the locked level a touch began on
    AlphaButton* mShaking = nullptr;
    float mShakeTime = 0;  // steps since the shake began

private:
    void CreateFixedButtons();
    void CheckDifficultyButton();
    void ChooseDifficulty(int difficulty);
    // Slot j's picture of level j: the target map and the caption.
    void DrawLevelPicture(int j);
    void DrawPageDots(Graphics* g);
    void SetButtonsEnabled(bool enabled);
    void Leave(int message);
    // Level-button coordinates of a screen x.
    int SweepOffset() const;
    // The level (1-based) of the focused level button, 0 when the focus
    // is elsewhere.
    int FocusedLevel();
    // The page in view, or the one a page turn is going to.
    int ShownPage() const;
    // Focuses a level's button and turns to its page.
    void FocusLevel(int level);
    // Focuses a level of the page; false when the page has none.
    bool FocusLevelOnPage(int page);
    // Page Up and Page Down: the focus keeps its place on the page.
    void TurnPageByKey(int direction);
};
