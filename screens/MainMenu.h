#pragma once

#include "framework/ButtonScreen.h"
#include "widgets/KVAnimation.h"
#include "widgets/ParticleManager.h"

// The title screen: the title picture with a pulsing glow over the logo,
// random sparkles, and three buttons: play (into the tutorial, the game in
// progress or the level selection), options (pushed over the menu) and the
// maker's page. The back key asks whether to quit.
class MainMenu : public ButtonScreen {
public:
    enum ButtonID { kPlayButton = 1, kOptionsButton = 2, kMoreGamesButton = 3 };
    // Fade-out messages are the ids of the play and options buttons.
    static constexpr int kGlintCount = 47;
    // Entries from here on lie away from the logo.
    static constexpr int kFirstOffLogoGlint = 31;

    MainMenu();
    ~MainMenu() override;

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void BackButtonPressed() override;
    void FadeOutCompleted(int message) override;
    void FadeInCompleted(int message) override;
    void Popped(int message) override;
    void WillTerminate() override;
    void DidReceiveDataFromURL(const char* data, int length) override;
    void DidNotReceiveDataFromURL() override;

    // Sparkle positions, virtual units.
    static const int sGlints[kGlintCount][2];

    // The animations come before the particles: sparkles share their frames
    // and must go first.
    KVAnimation mGlint;
    KVAnimation mSmallGlint;
    ParticleManager mParticles;
    float mGlowAngle;

private:
    void ButtonReleased(int id) override;
    void MaybeAddSparkle();
};

// The quit dialog's answer: button 1 ("Quit") ends the application.
void CloseApp_wrap(int button);
