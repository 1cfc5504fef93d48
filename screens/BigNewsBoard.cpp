/*
 * Shows a news picture that slides down over a dimmed screen, with a close button. The constructor
 * reads the provider's text, stores the news number and starts the download; until the picture
 * arrives there are no buttons and the board draws nothing visible. The download callbacks either
 * build the buttons or set mCloseNow, which UpdateF turns into the pop. Closing a shown picture
 * runs the slide backwards, and the pop then waits until Draw has seen the finished slide.
 */
#include "screens/BigNewsBoard.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/Resources.h"
#include "graphics/Graphics.h"
#include "graphics/PCImage.h"
#include "motion/QuadraticBezierCurve.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/OpenURL.h"
#include "services/Downloads.h"
#include "services/News.h"
#include "storage/KeyStore.h"
#include "storage/TextUtils.h"
#include "storage/s3eFile.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"
#include "widgets/ButtonMakers.h"

namespace {

constexpr const char* kShownKey = "bignews";
constexpr const char* kOnlineKey = "olnews";
constexpr const char* kCloseImagePath = "GameResources/images/dialog_go_premium_button_close.png";
constexpr float kSlideInSpeed = 0.01f;
constexpr float kSlideOutSpeed = 0.02f;
constexpr int kNewsTop = 128;
constexpr int kDimAlpha = 128;

// The provider's news, parsed; false when the provider is empty.
bool ProviderNews(NewsText* news)
{
    if (GetNewsLen() <= 0 || !GetNewsData()) return false;
    // The parser keeps a pointer into the text, so it works on a copy.
    const std::string text(GetNewsData(), static_cast<size_t>(GetNewsLen()));
    ParseNewsText(text.c_str(), static_cast<int>(text.size()), news);
    return true;
}

}  // namespace

bool BigNewsBoard::AnythingNew()
{
    NewsText news;
    if (!ProviderNews(&news) || !news.hasNumber) return false;
    return news.number > UDGetInteger(kShownKey);
}

// Gives 0 without an online number, and a negative result when the stored number is the higher
// one. With 2147483647 online and -1 stored, the difference 2147483648 is held to 2147483647.
int BigNewsBoard::NewsOnline()
{
    NewsText news;
    if (!ProviderNews(&news) || !news.hasOnlineNumber) return 0;
    // A damaged key store may hold any number: the difference is held to int.
    const int64_t difference = static_cast<int64_t>(news.onlineNumber) - UDGetInteger(kOnlineKey);
    return static_cast<int>(std::clamp<int64_t>(difference, INT_MIN, INT_MAX));
}

// Brings the difference NewsOnline reports to 0 until the provider's number changes.
void BigNewsBoard::SynchWithNewsOnline()
{
    NewsText news;
    if (ProviderNews(&news) && news.hasOnlineNumber) UDSetInteger(kOnlineKey, news.onlineNumber, true);
}

BigNewsBoard::BigNewsBoard()
    : mButtons(new AlphaButtonManager()),
      mNewsButton(nullptr),
      mCloseButton(nullptr),
      mCloseImage(new PCImage(kCloseImagePath, 0, false)),
      mNewsImage(nullptr),
      mLink(),
      mSlideState(1),
      mSlideLevel(0),
      mCloseNow(false),
      mFadedOut(false)
{
    mDontInterruptTransfer = true;
    mSeeThrough = true;
    // Stays so until the slide-in ends, so a tap on the moving picture does nothing.
    mButtons->SetDisabled(true);
    ReadNews();
}

// Each way out that cannot lead to a picture sets mCloseNow, and the first UpdateF then closes the
// board.
void BigNewsBoard::ReadNews()
{
    NewsText news;
    if (!ProviderNews(&news)) {
        mCloseNow = true;
        return;
    }
    platform::Log("BNB got data");
    if (!news.hasNumber) {
        mCloseNow = true;
        return;
    }
    // Stored at once: the same news is not offered again, even when it
    // cannot be shown.
    UDSetInteger(kShownKey, news.number, true);
    platform::Log("BNB bignews %d", news.number);
    if (!news.hasImage) {
        mCloseNow = true;
        return;
    }
    platform::Log("BNB imgurl %s", platform::AddressForLog(news.image).c_str());
    if (!news.hasLink) {
        platform::Log("BGN failed");
        mCloseNow = true;
        return;
    }
    // The board needs its own copy, as news ends with this method while the link is opened on a
    // later tap.
    std::snprintf(mLink, sizeof mLink, "%s", news.link);
    platform::Log("BNB newslink %s", platform::AddressForLog(mLink).c_str());
    if (!Download(news.image, this, 0)) {
        platform::Log("BNB failed not");
        mCloseNow = true;
    }
}

BigNewsBoard::~BigNewsBoard()
{
    // A board made later at this address must not get this one's picture.
    CancelDownload(this);
    // The buttons were made with the addresses of the image members, so their manager goes before
    // the images.
    delete mButtons;
    delete mCloseImage;
    delete mNewsImage;
    if (!mPicturePath.empty()) std::remove(mPicturePath.c_str());
}

namespace {

bool IsNewsPicture(const std::string& name)
{
    // "newsb7.png" passes with 10 characters, "newsb.png" fails with 9. The length test also keeps
    // size() - 4 from wrapping on a short name.
    return name.compare(0, 5, "newsb") == 0 && name.size() > 9 && name.compare(name.size() - 4, 4, ".png") == 0;
}

// The pictures of earlier news (left by a run that did not end well): the
// cache holds one picture at most.
void RemoveEarlierPictures()
{
    const std::string folder = Board::GetCacheFolder();
    if (folder.empty()) return;
    for (const std::string& name : platform::FileUtils::FileNamesIn(folder))
        if (IsNewsPicture(name)) std::remove((folder + name).c_str());
}

}  // namespace

void BigNewsBoard::DidReceiveDataFromURL(const char* data, int length)
{
    char name[32];
    std::snprintf(name, sizeof name, "newsb%d.png", Rand(100));
    // Runs before the write, or it would remove the new picture too.
    RemoveEarlierPictures();
    const std::string path = std::string(GetCacheFolder()) + name;
    if (!s3eFileWriteReplacing(path.c_str(), data, length)) {
        mCloseNow = true;
        return;
    }
    // Set once the file is written; from here the destructor removes it.
    mPicturePath = path;
    mNewsImage = new PCImage(PCImage::kCacheFolder, name, 0, false);
    if (!mNewsImage->IsValid()) {
        // What came is no picture, and does not stay.
        delete mNewsImage;
        // Cleared so that the destructor does not delete the image a second time.
        mNewsImage = nullptr;
        std::remove(mPicturePath.c_str());
        mPicturePath.clear();
        mCloseNow = true;
        return;
    }

    // On a screen 640 wide, a picture 500 wide stands at x 76, and its close button at x 524, y
    // 110.
    const int x = (GetWidth() - mNewsImage->GetWidth()) / 2 + 6;
    const int y = kNewsTop;
    // The news picture is large: it moves less while pressed.
    mNewsButton = MakePictureButton(kNewsButton, &mNewsImage, x, y);
    mNewsButton->setPressedOffset(kPressedShift / 2, kPressedShift / 2);
    mCloseButton = MakePictureButton(kCloseButton, &mCloseImage, x + mNewsImage->GetWidth() - 52, y - 18);
    mButtons->AddButton(mNewsButton);
    mButtons->AddButton(mCloseButton);
}

void BigNewsBoard::DidNotReceiveDataFromURL()
{
    mCloseNow = true;
}

Board* BigNewsBoard::UpdateF(float step)
{
    if (mCloseNow) {
        mCloseNow = false;
        PopBoard(kNewsClosedMessage, true);
        return nullptr;
    }
    // The slide waits for the picture, so it starts from level 0 however long the download takes.
    if (!mNewsButton) return nullptr;

    if (mSlideState == 1) {
        // At 0.01 a step the slide-in takes about 100 steps; the way out at 0.02 takes about 50
        // from fully shown.
        mSlideLevel += kSlideInSpeed * step;
        if (mSlideLevel >= 1) {
            mSlideLevel = 1;
            mSlideState = 0;
            mButtons->SetDisabled(false);
        }
    } else if (mSlideState == 2) {
        mSlideLevel -= kSlideOutSpeed * step;
        if (mSlideLevel <= 0) {
            // Held at exactly 0, the value Draw compares with. The pop comes in an update after
            // that Draw, so the last frame shows no dimming.
            mSlideLevel = 0;
            if (mFadedOut) {
                PopBoard(kNewsClosedMessage, true);
                return nullptr;
            }
        }
    }

    // Both buttons come down from above the screen.
    const int bottom = mNewsButton->y() + mNewsButton->height();
    // A news button at y 128 and 600 high gives bottom 728: a curve value of 1 lifts it just off
    // the screen, 0.5 lifts it by 364.
    const int dy = -static_cast<int>(QuadraticBezierCurve1D::oneToZero(mSlideLevel) * bottom);
    mNewsButton->setOffset(0, dy);
    mCloseButton->setOffset(0, dy);
    mButtons->UpdateF(step);
    return nullptr;
}

void BigNewsBoard::Draw(Graphics* g)
{
    if (mSlideState == 2 && mSlideLevel == 0) mFadedOut = true;
    const int alpha = mSlideState == 0 ? kDimAlpha : static_cast<int>(mSlideLevel * kDimAlpha);
    g->SetColor(0, 0, 0, static_cast<uint8_t>(alpha));
    g->FillRect(0, 0, GetWidth(), GetHeight());
    // Back to opaque white, or the buttons would be drawn with the dimming colour.
    g->SetColor(255, 255, 255, 255);
    mButtons->Draw(g);
}

void BigNewsBoard::TouchBegan(int x, int y, unsigned int count)
{
    Board::TouchBegan(x, y, count);
    mButtons->TouchBegan(x, y, count);
}

void BigNewsBoard::TouchMoved(int x, int y, unsigned int count)
{
    Board::TouchMoved(x, y, count);
    mButtons->TouchMoved(x, y, count);
}

void BigNewsBoard::TouchEnded(int x, int y, unsigned int count)
{
    Board::TouchEnded(x, y, count);
    // Nothing is shown yet: a tap is meant for the screen beneath.
    if (!mNewsButton) {
        GiveUpWaiting();
        return;
    }
    // Tells a tap beside the buttons, which closes the board, from a tap during a slide, which is
    // ignored. Read first, because SlideOut disables the manager.
    const bool enabled = mButtons->IsEnabled();
    const int id = mButtons->TouchEnded(x, y, count);
    if (id > 0) {
        PlaySound(SOUND_WOOD_BUTTON_DOWN, 1, 0, 1);
        if (id == kNewsButton) OpenURL(mLink);
        SlideOut();
    } else if (enabled) {
        SlideOut();
    }
}

void BigNewsBoard::KeyTargets(KeyTargetList& targets)
{
    targets.AddGroup(mButtons);
}

void BigNewsBoard::BackButtonPressed()
{
    // Unlike a tap, the back button also works during the slide-in; once the board slides out it
    // does nothing.
    if (!mNewsButton)
        GiveUpWaiting();
    else if (mSlideState != 2)
        SlideOut();
}

void BigNewsBoard::GiveUpWaiting()
{
    // Without this, a picture arriving before the next UpdateF would still build the buttons.
    CancelDownload(this);
    mCloseNow = true;
}

void BigNewsBoard::SlideOut()
{
    // mSlideLevel is left as it is, so a slide-in stopped at 0.5 turns back from there and needs
    // about 25 steps.
    mSlideState = 2;
    mButtons->SetDisabled(true);
}
