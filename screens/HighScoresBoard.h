#pragma once

#include "framework/ButtonScreen.h"
#include "services/HighScores.h"

// The online high scores: the player's total score counting up, the name
// it goes under, and two buttons that open the service's pages in the
// browser (submitting the score, and the list). Pushed by the options
// screen; it fades out and pops itself with the back button.
class HighScoresBoard : public ButtonScreen {
public:
    enum ButtonID { kSubmitButton = 1, kViewButton = 2, kNameField = 3, kBackButton = 4 };
    // The fade-out message of the back button.
    static constexpr int kLeaveMessage = 4;
    static constexpr int kNameInputID = 1;

    HighScoresBoard();
    ~HighScoresBoard() override;

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void BackButtonPressed() override;
    void MenuButtonPressed() override;
    void InputEnded(int id, const char* text) override;
    void FadeOutCompleted(int message) override;
    void Popped(int message) override;

    int mScore;
    int mShownScore;
    float mFlipTimer;
    int mHeaderState;
    float mHeaderLevel;
    char mName[kHighScoreNameSize];

private:
    void CreateButtons();
    void ButtonReleased(int id) override;
    void Leave();
    void DrawHeader(Graphics* g);
    void DrawName(Graphics* g);
};
