#include "framework/Loader.h"

#include "framework/ResourceSets.h"
#include "framework/ScreenLinks.h"
#include "graphics/Graphics.h"
#include "graphics/PCImage.h"
#include "platform/StartupTimeline.h"
#include "platform/TextureCache.h"
#include "services/UMPManager.h"
#include "storage/PlayerProfile.h"

Loader::Loader() : mCountdown(kShowSteps), mState(kFadingIn), mLevel(1), mCovered(false), mSplash(nullptr)
{
    mSplash = new PCImage("Default.png", 0, true);
    // The splash is drawn at once: its page is made now, for it alone, so
    // that the first frame does not wait for a page of every picture the
    // start-up asks for.
    platform::TextureCache::Shared().MakePagesReady();
    platform::NoteStartupStep("splash");
    UMPManager::Init();
    gPlayerProfile.Load();
    platform::NoteStartupStep("consent and profile");
    LoadResources(false);
    platform::NoteStartupStep("base set");
    LoadButtonsResources(false);
    platform::NoteStartupStep("buttons set");
}

Loader::~Loader()
{
    delete mSplash;
}

Board* Loader::Create()
{
    return new Loader();
}

Board* Loader::UpdateF(float step)
{
    switch (mState) {
        case kFadingIn:
            mLevel -= kFadePerStep * step;
            if (mLevel <= 0) {
                mLevel = 0;
                mState = kShowing;
            }
            break;
        case kShowing:
            mCountdown -= step;
            if (mCountdown <= 0) mState = kFadingOut;
            break;
        case kFadingOut:
            mLevel += kFadePerStep * step;
            if (mLevel >= 1) {
                mLevel = 1;
                // The next screens are built only behind a fully black frame.
                if (mCovered) HandOver();
            }
            break;
        default:
            break;
    }
    return nullptr;
}

void Loader::HandOver()
{
    // SetBoard defers this loader's deletion to the end of the frame, so it
    // may go on to push the menu and open the terms screen over it.
    SetBoard(NewMainMenu(), true);
    PushBoard();
    SetBoard(NewConsentScreen(), false);
}

void Loader::Draw(Graphics* g)
{
    g->DrawScreen(mSplash);
    if (mState == kShowing) return;
    g->SetColor(0, 0, 0, static_cast<uint8_t>(mLevel * 255));
    g->FillRect(0, 0, mWidth, mHeight);
    g->SetColor(255, 255, 255, 255);
    if (mLevel == 1) mCovered = true;
}
