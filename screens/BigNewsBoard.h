#pragma once

#include "framework/Board.h"

#include <string>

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
// under "bignews", so the same news is offered once. The cache keeps the
// picture only while the screen shows it.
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
    // Leaves the screen whenever it is pressed: while the picture is still
    // on its way the download is cancelled and the screen closes.
    void BackButtonPressed() override;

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

    // The cache file of the picture; empty until one has been written.
    std::string mPicturePath;

private:
    void ReadNews();
    void SlideOut();
    // Before the picture has come: cancel its download and close.
    void GiveUpWaiting();
};
