#pragma once

#include <cstdint>

#include "framework/KeyFocus.h"

class BoardScene;
class DDialog;
class Graphics;
class ImageFont;
class Notification;
class SoundEffect;
class Transition;

// The id of the puzzle board, which the screens over it pop back to; every
// other board has 0.
constexpr int kPuzzleBoardID = 1;

// The base of every screen, dialog, transition and notification. A board is
// passive: the scene host owns it and calls the virtual operations below once
// per frame, for every touch (virtual units, origin top-left, y down) and for
// life-cycle events. The statics carry the process-wide state and forward to
// the scene host, the sound manager and the device bridge.
class Board {
public:
    Board();

    // Virtual operations, in the order of their slots.
    virtual void Popped(int message);
    virtual void DialogClosed(DDialog* dialog);
    virtual void SystemDialogClosed(int button);
    virtual ~Board();
    virtual void TouchBegan(int x, int y, unsigned int count);
    virtual void TouchMoved(int x, int y, unsigned int count);
    virtual void TouchEnded(int x, int y, unsigned int count);
    virtual Board* UpdateF(float step);
    virtual void UpdateIdleF(float step);
    virtual void Draw(Graphics* g);
    virtual void WillTerminate();
    virtual void AppDidBecomeActive();
    virtual void FadeOutCompleted(int message);
    virtual void FadeInCompleted(int message);
    virtual void InputEnded(int id);
    virtual void InputEnded(int id, const char* text);
    virtual void BackButtonPressed();
    virtual void MenuButtonPressed();
    virtual bool SweepBegan();
    virtual void SweepEnded();
    virtual void Tilt(float x, float y, float z);
    virtual void DidReceiveDataFromURL(const char* data, int length);
    virtual void DidNotReceiveDataFromURL();
    virtual void ShouldCheckForNews();
    virtual bool DontInterruptTransfer();
    virtual void GCAuthenticated(bool ok, int code);
    // The keyboard. A key went down: a platform key (platform/Keys.h), the
    // modifier bits held with it, and whether it repeats while held. True
    // when the board used it; the back and menu keys used so do nothing
    // more when they are released. The base moves the focus among the
    // buttons KeyTargets names and presses the focused one.
    virtual bool KeyPressed(int key, unsigned modifiers, bool repeat);
    // The buttons of the board the keyboard's focus goes to; none in the base.
    virtual void KeyTargets(KeyTargetList& targets);
    // A key that went down comes up again.
    virtual void KeyReleased(int key, unsigned modifiers);

    // Non-virtual instance helpers.
    void InputEnded();
    int GetInputID() const { return mInputID; }
    void BeginInput(int id, const char* text, float x, float y);
    const char* GetInputString() const { return nullptr; }
    int WriteInputString(Graphics* g, const char* text, ImageFont* font, int x, int y, int width);
    int WriteInputString(Graphics* g, ImageFont* font, int x, int y, int width);

    // Folders and identity.
    static const char* GetDataFolder();
    // False, keeping the folder it had, for a folder too long for its files'
    // paths (FileUtils::FolderFits).
    static bool SetDataFolder(const char* folder);
    static const char* GetResourceFolder();
    static const char* GetCleanResourceFolder();
    static void SetResourceFolder(const char* folder);
    static const char* GetCacheFolder();
    static bool SetCacheFolder(const char* folder);
    static void SetCountryCode(const char* code);
    static const char* GetCountryCode();
    static void SetLanguageCode(const char* code);
    static const char* GetLanguageCode();
    static bool SetDeviceID(const char* fallback);
    static const char* GetDeviceID();
    static bool SetUniqueID(const char* fallback);
    static const char* GetUniqueID();
    static void SaveID();

    // Screen.
    static void SetSize(int w, int h);
    static int GetWidth();
    static int GetHeight();
    static float GetScreenAspect();
    static void SetRealSize(int w, int h);
    static int GetRealWidth();
    static int GetRealHeight();
    static void SetResToVirtual(float x, float y);
    static float GetResToVirtualX();
    static float GetResToVirtualY();
    static float GetScaleX();
    static float GetScaleY();

    // Time.
    static int64_t GetGlobalTimeMS();
    static int GetDate();
    static int GetHMS();

    // Scene host forwarders.
    static void SetBoardScene(BoardScene* scene);
    static BoardScene* GetBoardScene();
    static void SetBoard(Board* b, bool deleteCurrent);
    static void PushBoard();
    static Board* GetBoard(int id);
    static Board* GetTopBoard();
    static bool PopBoard(int message, bool deleteTop);
    static bool PopBoards(int count, int message, bool deleteThem);
    static bool PopToBoard(Board* b, int message, bool deleteThem);
    static bool PopToBoard(int id, int message, bool deleteThem);
    static bool PopAllBoards(bool deleteThem);
    static bool SilentPopBoard(bool deleteTop);
    static int GetBoardLevel(int id);
    static bool BoardExists(Board* b);
    static bool BoardExists(int id);
    static void AddDialog(DDialog* d);
    static bool HasDialog();
    static void AddNotification(Notification* n);
    static void AddOverlayBoard(Board* b);
    static Transition* GetTransition();
    static float GetTime();
    static void ResetTime();
    static int GetFPS();

    // Page sweeps.
    static void InitSweep(int hPages, int vPages, bool snap, float speed);
    static void SetSweepEnabled(bool on, bool alwaysH, bool alwaysV);
    static void SetSweepPage(int h, int v);
    static int SweepHPage();
    static float SweepHPageF();
    static int SweepVPage();
    static float SweepVPageF();
    static int SweepHPages();
    static int SweepVPages();
    static float SweepX();
    static float SweepY();
    static void SweepLeft();
    static void SweepRight();
    static void SweepUp();
    static void SweepDown();
    static bool HasSweep();
    static void AbortSweep();

    // Sound and music.
    static void PlaySound(SoundEffect* e, float volume, float pan, float pitch);
    static void PlaySoundDelayed(SoundEffect* e, float delay, float volume, float pan, float pitch);
    static void SetSoundVolume(float v);
    static float GetSoundVolume();
    static void SetMusicVolume(float v);
    static float GetMusicVolume();
    static void SetMusicFade(float f);
    static float GetMusicFade();
    static void PlayMusic(const char* file, float fade, bool loop);
    static void StopMusic();
    static void PauseMusic();
    static void UnpauseMusic();
    static bool IsPlayingMusic();
    static void SetSoundDisabled(bool disabled);
    static bool SoundDisabled();

    // Device.
    static void OpenURL(const char* url);
    static void MD5(char* out, const char* text);
    static void CloseApp();

    // Per-instance fields.
    KeyFocus mKeyFocus;
    int mInputID;
    int mBoardID;  // kPuzzleBoardID for the puzzle board, 0 for every other
    bool mSeeThrough;
    bool mDontInterruptTransfer;
    bool mTouchDown;
    int mTouchX, mTouchY;
    float mTiltFactor;
    float mTiltX, mTiltY, mTiltZ;

    // Shared statics.
    static BoardScene* mBoardScene;
    static int mWidth, mHeight;
    static float sScreenAspect;
    static int sRealWidth, sRealHeight;
    static float sResToVirtualX, sResToVirtualY;
    static char sDataFolder[512];
    static char sCacheFolder[512];
    static char sResourceFolder[512];
    static char sCleanResourceFolder[512];
    static char sCountryCode[64];
    static char sLanguageCode[64];
    static char sDeviceID[64];
    static char sUniqueID[64];
    static float sSoundVolume;
    static float sMusicVolume;
    static float sMusicFade;
    static bool sSoundDisabled;
    static bool sPlayingMusic;
    static char sActiveMusicFile[256];
};
