#pragma once

#include "framework/Board.h"

class AlphaButton;
class AlphaButtonManager;
class PCImage;

// What the news screen hands to the screen beneath when it closes, whatever
// happened (level selection enables its buttons again on it).
constexpr int kNewsClosedMessage = 98874141;

// One news picture over the level selection: downloaded, it slides in from
// the top over a dimmed screen with a close button; a tap on it opens the
// news link, any tap slides it out. Every failure (no news, a short text, no
// connection, a failed download, a picture that does not load) closes the
// screen on its first update. The news number is kept in the key store
// under "bignews", so the same news is offered once.
class BigNewsBoard : public Board {
public:
    enum ButtonID { kCloseButton = 1, kNewsButton = 2 };

    // Whether the provider holds news newer than the last one shown.
    static bool AnythingNew();
    // The online-news number minus the last one synchronised ("olnews"); 0
    // without news.
    static int NewsOnline();
    static void SynchWithNewsOnline();

    BigNewsBoard();
    ~BigNewsBoard() override;

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void TouchBegan(int x, int y, unsigned int count) override;
    void TouchMoved(int x, int y, unsigned int count) override;
    void TouchEnded(int x, int y, unsigned int count) override;
    void KeyTargets(KeyTargetList& targets) override;
    void DidReceiveDataFromURL(const char* data, int length) override;
    void DidNotReceiveDataFromURL() override;

    AlphaButtonManager* mButtons;
    AlphaButton* mNewsButton;
    AlphaButton* mCloseButton;
    PCImage* mCloseImage;
    PCImage* mNewsImage;
    char mLink[256];
    int mSlideState;
    float mSlideLevel;
    bool mCloseNow;
    bool mFadedOut;

private:
    void ReadNews();
    void SlideOut();
};
