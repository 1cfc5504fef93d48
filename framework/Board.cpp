/*
 * Gives a board's event methods their default behaviour and keeps the state that all boards share.
 * Most event methods do nothing; the others record the last touch, smooth the tilt, pass keys to
 * mKeyFocus or report the end of an input. The static part holds folders, codes, screen sizes and
 * scale factors, which read as their starting values until the matching setter is called. The
 * setters take no lock, so calls from several threads need ordering by the caller.
 */
#include "framework/Board.h"

#include <sys/time.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <string>

#include "platform/FileUtils.h"
#include "platform/Log.h"

BoardScene* Board::mBoardScene = nullptr;
int Board::mWidth = 0;
int Board::mHeight = 0;
float Board::sScreenAspect = 1.0f;
int Board::sRealWidth = 0;
int Board::sRealHeight = 0;
float Board::sResToVirtualX = 1.0f;
float Board::sResToVirtualY = 1.0f;
char Board::sDataFolder[512] = "";
char Board::sCacheFolder[512] = "";
char Board::sResourceFolder[512] = "";
char Board::sCleanResourceFolder[512] = "";
char Board::sCountryCode[64] = "";
char Board::sLanguageCode[64] = "";
char Board::sDeviceID[64] = "";
char Board::sUniqueID[64] = "";
float Board::sSoundVolume = 0.8f;
float Board::sMusicVolume = 0.6f;
float Board::sMusicFade = 1.0f;
bool Board::sSoundDisabled = false;
bool Board::sPlayingMusic = false;
char Board::sActiveMusicFile[256] = "";

namespace {

// Copies at most size - 1 characters and always closes the text with a zero; null gives an empty
// text. src must not point into dst, as snprintf does not allow the two to overlap.
void CopyBounded(char* dst, size_t size, const char* src)
{
    snprintf(dst, size, "%s", src ? src : "");
}

// A folder whose files' paths would not fit the path buffers is refused
// whole rather than cut, which would put the files elsewhere.
bool SetFolder(char* folder, size_t size, const char* what, const char* path)
{
    const std::string text = path ? path : "";
    if (!platform::FileUtils::FolderFits(text)) {
        platform::Log("FACETFALL the %s folder is %zu bytes long, more than the %zu its files' paths leave room for",
                      what, text.size(), platform::FileUtils::kLongestFolder);
        // Leaves before the copy, so the folder set earlier stays in force.
        return false;
    }
    CopyBounded(folder, size, text.c_str());
    return true;
}

}  // namespace

Board::Board()
    : mInputID(0),
      mBoardID(0),
      mSeeThrough(false),
      mDontInterruptTransfer(false),
      mTouchDown(false),
      mTouchX(0),
      mTouchY(0),
      mTiltFactor(0.1f),
      mTiltX(0),
      mTiltY(0),
      mTiltZ(0)
{}

Board::~Board() = default;

void Board::Popped(int) {}
void Board::DialogClosed(DDialog*) {}
void Board::SystemDialogClosed(int) {}

void Board::TouchBegan(int x, int y, unsigned int)
{
    mTouchDown = true;
    mTouchX = x;
    mTouchY = y;
}

// Sets the touch as down too, so a move that arrives without a TouchBegan still counts as a touch.
void Board::TouchMoved(int x, int y, unsigned int)
{
    mTouchDown = true;
    mTouchX = x;
    mTouchY = y;
}

// The position where the finger left stays readable after the touch.
void Board::TouchEnded(int x, int y, unsigned int)
{
    mTouchDown = false;
    mTouchX = x;
    mTouchY = y;
}

Board* Board::UpdateF(float)
{
    return nullptr;
}
void Board::UpdateIdleF(float) {}
void Board::Draw(Graphics*) {}
void Board::WillTerminate() {}
void Board::AppDidBecomeActive() {}
void Board::FadeOutCompleted(int) {}
void Board::FadeInCompleted(int) {}
void Board::InputEnded(int) {}
void Board::InputEnded(int, const char*) {}
void Board::BackButtonPressed() {}
void Board::MenuButtonPressed() {}
bool Board::SweepBegan()
{
    return true;
}
void Board::SweepEnded() {}

// Smooths each axis by mixing a tenth of the new reading into nine tenths of the old value, with
// the constructor's factor of 0.1. A steady reading of 1 gives 0.1, 0.19, 0.271 and so on. A
// larger factor follows faster but lets more jitter through; 1 would pass the readings on
// unchanged.
void Board::Tilt(float x, float y, float z)
{
    const float f = mTiltFactor;
    mTiltX = f * x + (1 - f) * mTiltX;
    mTiltY = f * y + (1 - f) * mTiltY;
    mTiltZ = f * z + (1 - f) * mTiltZ;
}

void Board::DidReceiveDataFromURL(const char*, int) {}
void Board::DidNotReceiveDataFromURL() {}
void Board::ShouldCheckForNews() {}
bool Board::DontInterruptTransfer()
{
    return mDontInterruptTransfer;
}
void Board::GCAuthenticated(bool, int) {}
bool Board::KeyPressed(int key, unsigned modifiers, bool repeat)
{
    return mKeyFocus.KeyPressed(this, key, modifiers, repeat);
}
void Board::KeyTargets(KeyTargetList&) {}
void Board::KeyReleased(int, unsigned) {}

// Ends the current input. The id is cleared after the call, so an id that the called method stores
// in mInputID is overwritten with 0.
void Board::InputEnded()
{
    InputEnded(mInputID);
    mInputID = 0;
}

void Board::BeginInput(int, const char*, float, float) {}

// Folders and identity.

const char* Board::GetDataFolder()
{
    return sDataFolder;
}
// False when the folder is too long; the previous one is then kept.
bool Board::SetDataFolder(const char* folder)
{
    return SetFolder(sDataFolder, sizeof sDataFolder, "data", folder);
}
const char* Board::GetResourceFolder()
{
    return sResourceFolder;
}
const char* Board::GetCleanResourceFolder()
{
    return sCleanResourceFolder;
}

// Sets both resource folders to the same text; null empties both.
void Board::SetResourceFolder(const char* folder)
{
    CopyBounded(sResourceFolder, sizeof sResourceFolder, folder);
    CopyBounded(sCleanResourceFolder, sizeof sCleanResourceFolder, folder);
}

const char* Board::GetCacheFolder()
{
    return sCacheFolder;
}
bool Board::SetCacheFolder(const char* folder)
{
    return SetFolder(sCacheFolder, sizeof sCacheFolder, "cache", folder);
}

// The bound of 3 below includes the closing zero: "USA" is kept as "US", and null gives an empty
// code.
void Board::SetCountryCode(const char* code)
{
    // Only the two-letter country is kept.
    CopyBounded(sCountryCode, 3, code);
}

const char* Board::GetCountryCode()
{
    return sCountryCode;
}
void Board::SetLanguageCode(const char* code)
{
    CopyBounded(sLanguageCode, sizeof sLanguageCode, code);
}
const char* Board::GetLanguageCode()
{
    return sLanguageCode;
}
const char* Board::GetDeviceID()
{
    return sDeviceID;
}
const char* Board::GetUniqueID()
{
    return sUniqueID;
}

// Screen.

void Board::SetSize(int w, int h)
{
    mWidth = w;
    mHeight = h;
    // Height over width: 1024 by 768 gives 0.75. A width of 0 is stored, but the aspect keeps its
    // former value, which avoids dividing by zero.
    if (w != 0) sScreenAspect = static_cast<float>(h) / static_cast<float>(w);
}

int Board::GetWidth()
{
    return mWidth;
}
int Board::GetHeight()
{
    return mHeight;
}
float Board::GetScreenAspect()
{
    return sScreenAspect;
}

void Board::SetRealSize(int w, int h)
{
    sRealWidth = w;
    sRealHeight = h;
}

int Board::GetRealWidth()
{
    return sRealWidth;
}
int Board::GetRealHeight()
{
    return sRealHeight;
}

void Board::SetResToVirtual(float x, float y)
{
    sResToVirtualX = x;
    sResToVirtualY = y;
}

float Board::GetResToVirtualX()
{
    return sResToVirtualX;
}
float Board::GetResToVirtualY()
{
    return sResToVirtualY;
}
float Board::GetScaleX()
{
    return sResToVirtualX;
}
float Board::GetScaleY()
{
    return sResToVirtualY;
}

// Time.

int64_t Board::GetGlobalTimeMS()
{
    // This is the wall clock, which can be set back, so a difference between two readings may be
    // negative.
    timeval tv;
    gettimeofday(&tv, nullptr);
    // The cast comes before the multiplication, so the product has 64 bits even where time_t has
    // 32.
    return static_cast<int64_t>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

namespace {

// Formats the local time as digits and reads them as one decimal number. The format must give at
// most 15 characters and a value that fits an int.
int LocalTimeAsInt(const char* format)
{
    time_t now = time(nullptr);
    tm local;
    localtime_r(&now, &local);
    char text[16];
    strftime(text, sizeof text, format, &local);
    return atoi(text);
}

}  // namespace

// The ninth of March 2025 gives 20250309. Such numbers compare in calendar order, but their
// difference is not a count of days.
int Board::GetDate()
{
    return LocalTimeAsInt("%Y%m%d");
}
// Leading zeros vanish: 09:05:07 gives 90507, and midnight gives 0.
int Board::GetHMS()
{
    return LocalTimeAsInt("%H%M%S");
}

// Only the pointer is stored; replacing it does not delete the former scene.
void Board::SetBoardScene(BoardScene* scene)
{
    mBoardScene = scene;
}
BoardScene* Board::GetBoardScene()
{
    return mBoardScene;
}
