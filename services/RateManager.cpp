/*
 * Holds the counters behind the rating question in static fields, with a 21-byte file as their
 * lasting copy. Operations load the file on first use through EnsureLoaded, and those that change
 * a counter or the answer save at once. OnResume and the level counts raise the two counters that
 * TimeForDialog compares with its limits. The answer to ShowNativeDialog arrives in
 * NativeRateDialogCallback, which either sets mDone for good or sets the counters back.
 */
#include "services/RateManager.h"

#include <cstdint>
#include <cstdio>

#include "framework/Board.h"
#include "platform/Log.h"
#include "services/DeviceBridge.h"
#include "storage/TextUtils.h"
#include "storage/s3eFile.h"

bool RateManager::mDone = false;
int32_t RateManager::mCounter = 0;
int32_t RateManager::mActivations = 0;
int32_t RateManager::mLaunchesToday = 0;
int32_t RateManager::mLastDate = 0;
int32_t RateManager::mLaterCount = 0;
bool RateManager::mLoaded = false;
char RateManager::mStoreURL[256] = "";
bool RateManager::mOfferedNoThanks = true;

namespace {

// One byte for mDone and five 32-bit numbers: 1 + 5 * 4 = 21. LoadData and SaveData use the same
// offsets, so a new field has to change all three.
constexpr int kFileSize = 21;
// Anything much larger than the fields is no counter file.
constexpr size_t kLargestFile = 4096;
constexpr int kLevelsToAsk = 20;
constexpr int kActivationsToAsk = 8;
// After "Not now" the next question needs 20 - 10 = 10 more levels and 8 - 4 = 4 more activations.
constexpr int kLevelsAfterLater = 10;
constexpr int kActivationsAfterLater = 4;
// Starts beyond this many on one day are not counted.
constexpr int kActivationsPerDay = 3;

const char* DataPath()
{
    return FormatString("%s%s", Board::GetDataFolder(), "rd.bin");
}

void PutInt32(unsigned char* p, int32_t value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    // Lowest byte first: 300 (0x12C) is stored as 2C 01 00 00. GetInt32 puts the bytes together in
    // the same order.
    for (int i = 0; i < 4; i++) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

int32_t GetInt32(const unsigned char* p)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; i++) v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return static_cast<int32_t>(v);
}

// One more, held at the largest count, so that a damaged file's count
// cannot overflow.
void CountOne(int32_t& count)
{
    if (count < INT32_MAX) count++;
}

}  // namespace

void RateManager::EnsureLoaded()
{
    if (!mLoaded) LoadData();
}

void RateManager::LoadData()
{
    // Set before the read, so that a missing file counts as loaded too and is not looked for again
    // by each operation.
    mLoaded = true;
    unsigned char bytes[kFileSize];
    s3eFile* f = s3eFileOpenRead(DataPath(), kLargestFile);
    // A file shorter than its fields is as good as none.
    const bool read = f && s3eFileRead(bytes, kFileSize, 1, f) == 1;
    s3eFileClose(f);
    if (!read) {
        mDone = false;
        mCounter = mActivations = mLaunchesToday = mLaterCount = 0;
        // With today's date and no launches, the first OnResume takes the same-day branch and
        // counts as launch 1.
        mLastDate = Board::GetDate();
        return;
    }
    mDone = bytes[0] != 0;
    mCounter = GetInt32(bytes + 1);
    mActivations = GetInt32(bytes + 5);
    mLaunchesToday = GetInt32(bytes + 9);
    mLastDate = GetInt32(bytes + 13);
    mLaterCount = GetInt32(bytes + 17);
}

void RateManager::SaveData()
{
    // Without this, a save that came first would overwrite the stored counts with the fields'
    // starting zeros.
    EnsureLoaded();
    unsigned char bytes[kFileSize];
    bytes[0] = mDone ? 1 : 0;
    PutInt32(bytes + 1, mCounter);
    PutInt32(bytes + 5, mActivations);
    PutInt32(bytes + 9, mLaunchesToday);
    PutInt32(bytes + 13, mLastDate);
    PutInt32(bytes + 17, mLaterCount);
    s3eFileWriteReplacing(DataPath(), bytes, kFileSize);
}

void RateManager::OnResume()
{
    EnsureLoaded();
    if (mDone) return;
    const int today = Board::GetDate();
    if (today == mLastDate) {
        // Tested before the increment: launches 0, 1 and 2 let the start count, while the fourth
        // start of the day finds 3 and raises mLaunchesToday alone.
        const bool counted = mLaunchesToday < kActivationsPerDay;
        CountOne(mLaunchesToday);
        if (counted) CountOne(mActivations);
    } else {
        // Any other date begins a new day, an earlier one included, and this start is its first.
        mLastDate = today;
        mLaunchesToday = 1;
        CountOne(mActivations);
    }
    SaveData();
}

void RateManager::OnPause()
{
    SaveData();
}

void RateManager::IncPlayCount()
{
    EnsureLoaded();
    CountOne(mCounter);
    SaveData();
}

bool RateManager::TimeForDialog(bool count)
{
    EnsureLoaded();
    if (mDone) return false;
    if (count) {
        CountOne(mCounter);
        SaveData();
    }
    platform::Log("RATEMANAGER count = %d, activations = %d\n", mCounter, mActivations);
    // Both limits must be reached: 25 levels with 7 activations do not ask yet.
    return mCounter >= kLevelsToAsk && mActivations >= kActivationsToAsk;
}

void RateManager::ShowNativeDialog(const char* title, const char* message, const char* storeURL, bool allowNoThanks)
{
    EnsureLoaded();
    // Copied into a static buffer because the callback is given nothing but the button's number.
    std::snprintf(mStoreURL, sizeof mStoreURL, "%s", storeURL ? storeURL : "");
    mOfferedNoThanks = allowNoThanks;
    if (allowNoThanks)
        ShowDialog(&RateManager::NativeRateDialogCallback, title, message, "Rate it", "No thanks", "Not now");
    else
        ShowDialog(&RateManager::NativeRateDialogCallback, title, message, "Rate it", "Not now", nullptr);
}

void RateManager::NativeRateDialogCallback(int button)
{
    EnsureLoaded();
    // Without "No thanks", the second button is "Not now".
    if (button == 1) {
        platform::Log("RATEMANAGER NativeRateDialogCallback: rate");
        Board::OpenURL(mStoreURL);
        DidRate();
    } else if (button == 2 && mOfferedNoThanks) {
        platform::Log("RATEMANAGER NativeRateDialogCallback: don't rate");
        DontRate();
    } else {
        // Reached by button 3, by button 2 when no refusal was offered, and by 0, so closing the
        // box puts the question off.
        platform::Log("RATEMANAGER NativeRateDialogCallback: rate later");
        RateLater();
    }
}

void RateManager::DontRate()
{
    EnsureLoaded();
    mDone = true;
    SaveData();
}

void RateManager::DidRate()
{
    EnsureLoaded();
    mDone = true;
    SaveData();
}

void RateManager::RateLater()
{
    EnsureLoaded();
    // Assigned, not subtracted: a count of 35 levels also goes back to 10.
    mCounter = kLevelsAfterLater;
    mActivations = kActivationsAfterLater;
    CountOne(mLaterCount);
    SaveData();
}

bool RateManager::HasSeenDialog()
{
    EnsureLoaded();
    return mLaterCount > 0 || mDone;
}

bool RateManager::ShouldHaveNoButton()
{
    EnsureLoaded();
    // True from the second "Not now" on.
    return mLaterCount > 1;
}

void RateManager::Unload()
{
    // The fields keep their old values until the next load overwrites them.
    mLoaded = false;
}
