#pragma once

#include <cstdint>

// Decides when to ask the player to rate the game and remembers the answer.
// It counts finished levels and activations (starts and returns to the
// foreground, at most three a day) and asks once both are high enough; after
// "Not now" the counts go back to 10 and 4, after "Rate it" or "No thanks"
// it never asks again. The state lives in "rd.bin" in the data folder and is
// loaded by whichever operation comes first.
class RateManager {
public:
    static void LoadData();
    static void SaveData();

    // A start or a return to the foreground.
    static void OnResume();
    // Going to the background.
    static void OnPause();
    // A level's results were shown.
    static void IncPlayCount();
    // Whether to ask now (20 levels and 8 activations); with count, this call
    // first counts a level.
    static bool TimeForDialog(bool count);
    // Asks with "Rate it", "No thanks" (when allowed) and "Not now".
    static void ShowNativeDialog(const char* title, const char* message, const char* storeURL, bool allowNoThanks);
    // The message box's answer: the button's number, 0 when it was closed.
    static void NativeRateDialogCallback(int button);

    static void DontRate();
    static void DidRate();
    static void RateLater();
    static bool HasSeenDialog();
    static bool ShouldHaveNoButton();

    // Forgets the loaded state, so the next operation reads the file again
    // (a new data folder, tests).
    static void Unload();

    static bool mDone;
    static int32_t mCounter;
    static int32_t mActivations;
    static int32_t mLaunchesToday;
    static int32_t mLastDate;
    static int32_t mLaterCount;
    static bool mLoaded;
    static char mStoreURL[256];
    // Whether the question on screen offers "No thanks" (it decides what
    // its second button means).
    static bool mOfferedNoThanks;

private:
    static void EnsureLoaded();
};
