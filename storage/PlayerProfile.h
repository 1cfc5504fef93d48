#pragma once

#include "base/Grid.h"
#include "base/LinkedList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct s3eFile;

// What the profile derives from one level file and stars.txt: the level's
// target map, the offsets that centre it in a thumbnail, and its star
// thresholds.
struct LevelInfo {
    // A cell's value for an obstacle; 0 is empty, 1..6 a solution colour + 1.
    static constexpr int kObstacleTarget = kObstacleColour + 1;
    // The level picture's cells, in screen units; the offsets centre the
    // occupied cells in it.
    static constexpr int kThumbnailCell = 14;

    // The grid column by column: cell (x, y) at kGridHeight * x + y.
    int32_t mCells[kGridCells];
    int32_t mOffsetX;  // -kThumbnailCell / 2 * (min x + max x + 1) over the occupied cells
    int32_t mOffsetY;
    int32_t mSilverThreshold;  // most moves that still earn silver; 0 without a line in stars.txt
    int32_t mGoldThreshold;

    // The target map's value of a cell from the level file's colour and
    // target: an obstacle's cell is 7 whatever the file says, and a 7 or any
    // other value outside 1..6 on another cell is 0.
    static int NormalisedTarget(int colour, int target);
};

constexpr int kDifficultyCount = 3;  // 0 easy, 1 normal, 2 hard
constexpr int kProfileVersion = 8;
// The level scan stops here; the game ships 40 levels a difficulty.
constexpr int kMostLevels = 10000;
// player.bin: the fields up to the level counts, then a record and the stars
// (4 bytes each) per level.
constexpr int kPlayerFileHeaderBytes = 69;
constexpr int kPlayerFileLevelBytes = 8;
constexpr size_t kLargestPlayerFile =
    kPlayerFileHeaderBytes + static_cast<size_t>(kPlayerFileLevelBytes) * kDifficultyCount * kMostLevels;
// The folder of the level files and stars.txt among the resources.
constexpr const char* kLevelDataFolder = "GameResources/data/";

// Everything the game remembers about the player: difficulty and level,
// unlocked levels, records and stars per level, lifetime statistics, three
// settings and two tutorial flags, kept in player.bin in the data folder.
// It also owns the LevelInfo of every level found at start-up.
//
// Difficulty arguments: -1 means the current difficulty, 0 easy, 1 normal,
// any other value hard. Per-level results are always those of the current
// difficulty.
class PlayerProfile {
public:
    PlayerProfile();
    ~PlayerProfile();
    PlayerProfile(const PlayerProfile&) = delete;
    PlayerProfile& operator=(const PlayerProfile&) = delete;

    // Scans the level files, reads stars.txt and loads player.bin. A
    // missing or empty file gives a fresh profile. Of a damaged file every
    // field that can be read is used (a copy of it is kept aside); one that
    // cannot be read at all is kept aside and the profile starts afresh,
    // without discarding the game in progress.
    void Load();
    // Writes player.bin whole, safely: the old file stays until the new one
    // is complete. Nothing is written while the level data has not loaded,
    // so a missing resource folder never costs the player a record.
    void Save();
    // Whether the level scan failed: no level at all, or a level file that
    // is there but cannot be read.
    bool LevelDataFailed() const { return mLevelDataFailed; }
    // Resets progress and discards the saved game in progress; keeps the
    // profile number, play count, settings and tutorial flags.
    void Clear();

    // The resource path of a level file, "<resources>GameResources/data/e_level<n>.txt"
    // (n_ for normal, x_ for hard).
    static void LevelFileName(char* out, size_t size, int difficulty, int level);

    int Difficulty() const { return mDifficulty; }
    void SetDifficulty(int d);
    int Level() const { return mLevel; }
    void SetLevel(int level) { mLevel = level; }
    void IncLevel(bool unlock);
    int LevelsUnlocked(int d) const;
    int LevelCount(int d) const;
    const LevelInfo* GetLevelInfo(int level, int d) const;
    int LastFinishedLevel() const;

    int Record(int level) const;
    void SetRecord(int level, int moves);
    // A negative level means the current level.
    int Stars(int level) const;
    void SetStars(int level, int stars);

    // The totals count on from what player.bin holds, and stay at either
    // end of int when a damaged file put them there.
    int TotalMoves() const { return mTotalMoves; }
    void IncTotalMoves(int n) { Add(&mTotalMoves, n); }
    void DecTotalMoves(int n) { Add(&mTotalMoves, -static_cast<int64_t>(n)); }
    int TotalSolved() const { return mTotalSolved; }
    void IncTotalSolved() { Add(&mTotalSolved, 1); }
    int TotalHints() const { return mTotalHints; }
    void IncTotalHints() { Add(&mTotalHints, 1); }
    void DecTotalHints() { Add(&mTotalHints, -1); }
    int TotalUndos() const { return mTotalUndos; }
    void IncTotalUndos() { Add(&mTotalUndos, 1); }
    void IncTotalTime(int seconds) { Add(&mTotalTime, seconds); }
    // Whole minutes played.
    int TotalTime() const { return mTotalTime / 60; }
    int BronzeStars() const { return CountStars(1); }
    int SilverStars() const { return CountStars(2); }
    int GoldStars() const { return CountStars(3); }
    // Every level weighs its number counted from 1 across the difficulties:
    // gold earns 4 weights, silver 2, bronze 1, and each move below the gold
    // threshold one more weight.
    int TotalScore() const;

    bool SoundsOn() const { return mSoundsOn; }
    // Also switches the sound effects on or off.
    void SetSoundsOn(bool on);
    bool AnimatedUndos() const { return mAnimatedUndos; }
    void SetAnimatedUndos(bool on) { mAnimatedUndos = on; }
    bool ShowShadows() const { return mShowShadows; }
    void SetShowShadows(bool on) { mShowShadows = on; }
    bool HasSeenTutorial() const { return mSeenTutorial; }
    void SetHasSeenTutorial(bool on) { mSeenTutorial = on; }
    bool HasSeenFreeHintTutorial() const { return mSeenFreeHintTutorial; }
    void SetHasSeenFreeHintTutorial(bool on) { mSeenFreeHintTutorial = on; }

    int ProfileNumber() const { return mProfileNumber; }

    // Developer report: per level its number, the runs of its stored
    // solution and its two thresholds, as tab-separated text.
    void PrintAllLevelData(const char* path) const;

    // The "profile" section of the automation state, one JSON object.
    std::string StateJson() const;

private:
    static void Add(int32_t* total, int64_t n)
    {
        *total = static_cast<int32_t>(std::clamp<int64_t>(*total + n, INT32_MIN, INT32_MAX));
    }
    static int Index(int d, int current);
    int Index(int d) const { return Index(d, mDifficulty); }
    int CountStars(int stars) const;
    void FreeLevelInfos();
    enum class FileState { kNone, kRead, kUnreadable };
    void ScanLevels();
    void ReadStarThresholds();
    FileState ReadPlayerFile();
    void ReadResults(s3eFile* file, const int32_t (&stored)[kDifficultyCount]);
    void KeepInRange();
    void StartAfresh();
    void ClearProgress();

    int32_t mProfileNumber;
    int32_t mPlayCount;
    int32_t mVersion;
    bool mAnimatedUndos;
    bool mSoundsOn;
    bool mShowShadows;
    int32_t mDifficulty;
    int32_t mLevel;
    int32_t mLevelCount[kDifficultyCount];
    int32_t mLevelsUnlocked[kDifficultyCount];
    std::vector<int32_t> mRecords[kDifficultyCount];  // exactly mLevelCount entries each
    std::vector<int32_t> mStars[kDifficultyCount];
    LinkedList<LevelInfo*> mLevelInfos[kDifficultyCount];
    int32_t mTotalMoves;
    int32_t mTotalSolved;
    int32_t mTotalTime;
    int32_t mTotalHints;
    int32_t mTotalUndos;
    bool mSeenTutorial;
    bool mSeenFreeHintTutorial;
    bool mLevelDataFailed = false;
};

extern PlayerProfile gPlayerProfile;
