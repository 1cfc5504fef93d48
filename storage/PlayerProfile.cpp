/*
 * Keeps the player's progress, settings and per-level results, and the list of levels they refer
 * to. Load first scans the level files, then adds the star thresholds, then reads player.bin,
 * because the results are sized by the levels found. A damaged player.bin is read as far as it
 * makes sense, with a copy kept aside, and its values are brought into range. When level data
 * fails to load, mLevelDataFailed stops Save from writing and the saved game from being cleared.
 * The remaining methods work on the fields in memory, mostly for the current difficulty.
 */
#include "storage/PlayerProfile.h"

#include "framework/Board.h"
#include "platform/Log.h"
#include "storage/BoardFile.h"
#include "storage/DamagedFile.h"
#include "storage/FieldReader.h"
#include "storage/LevelFile.h"
#include "storage/s3eFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The one profile shared by the whole program.
PlayerProfile gPlayerProfile;

namespace {

// The position of a letter is the difficulty's index, both in level file names and in stars.txt.
const char kDifficultyLetters[] = "enx";

void PlayerFilePath(char* path, size_t size)
{
    snprintf(path, size, "%splayer.bin", Board::GetDataFolder());
}

// One line of a level file, however long; what lies beyond len - 1
// characters is dropped, so that each line stays one cell. Like the file
// layer's lines, runs of line breaks count as one.
bool ReadCellLine(s3eFile* file, char* line, int len)
{
    constexpr int kEnd = -1024;
    int c = s3eFileReadChar(file);
    if (c == kEnd) return false;
    int n = 0;
    while (c != kEnd && c != '\n' && c != '\r') {
        // Characters that do not fit are still read, or the rest of a long line would be taken for
        // the next cell.
        if (n < len - 1) line[n++] = static_cast<char>(c);
        c = s3eFileReadChar(file);
    }
    line[n] = '\0';
    while ((c = s3eFileReadChar(file)) == '\n' || c == '\r') {
    }
    // The loop has read one character into the next line, which must go back.
    if (c != kEnd) s3eFileUnreadChar(file);
    return true;
}

// The level's map from its first 48 lines: of each line's six numbers the
// second (colour) and the fourth (target). Missing lines are empty cells.
LevelInfo* BuildLevelInfo(s3eFile* file)
{
    LevelInfo* info = new LevelInfo();
    // The bounds start inside out, so the first cell that is not empty sets all four.
    int minX = kGridWidth, maxX = 0, minY = kGridHeight, maxY = 0;
    char line[255];
    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            int numbers[4] = {0, 0, 0, 0};
            if (ReadCellLine(file, line, sizeof line)) {
                char* p = line;
                for (int& number : numbers) {
                    char* end = p;
                    long value = strtol(p, &end, 10);
                    // No number here: this one and those after it stay 0.
                    if (end == p) break;
                    // Clamped before the cast, so that a huge number cannot wrap round into a
                    // valid colour or target.
                    number = static_cast<int>(std::clamp<long>(value, -1000000, 1000000));
                    p = end;
                }
            }
            int value = LevelInfo::NormalisedTarget(numbers[1], numbers[3]);
            // Stored column by column, although the file goes row by row.
            info->mCells[kGridHeight * x + y] = value;
            if (value == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    constexpr int kHalfCell = LevelInfo::kThumbnailCell / 2;
    // Moves the middle of the occupied cells to the origin. Columns 2 to 4 cover 2 up to 5, so
    // their middle lies 2 + 4 + 1 = 7 half cells from the left.
    info->mOffsetX = -kHalfCell * (minX + maxX + 1);
    info->mOffsetY = -kHalfCell * (minY + maxY + 1);
    info->mSilverThreshold = 0;
    info->mGoldThreshold = 0;
    return info;
}

}  // namespace

int LevelInfo::NormalisedTarget(int colour, int target)
{
    // The colour decides first: an obstacle stays one whatever target the file gives it.
    if (colour == kObstacleColour) return kObstacleTarget;
    return target >= 1 && target <= kJewelColours ? target : 0;
}

PlayerProfile::PlayerProfile()
    : mProfileNumber(rand() % 4096),
      mPlayCount(0),
      mVersion(kProfileVersion),
      mAnimatedUndos(true),
      mSoundsOn(true),
      mShowShadows(false),
      mDifficulty(0),
      mLevel(0),
      mTotalMoves(0),
      mTotalSolved(0),
      mTotalTime(0),
      mTotalHints(0),
      mTotalUndos(0),
      mSeenTutorial(false),
      mSeenFreeHintTutorial(false)
{
    for (int d = 0; d < kDifficultyCount; ++d) {
        mLevelCount[d] = 0;
        // The first level of a difficulty is open from the start.
        mLevelsUnlocked[d] = 1;
    }
}

PlayerProfile::~PlayerProfile()
{
    FreeLevelInfos();
}

void PlayerProfile::FreeLevelInfos()
{
    for (LinkedList<LevelInfo*>& list : mLevelInfos) {
        // The lists hold plain pointers that the profile owns, so each LevelInfo is deleted before
        // its list is cleared.
        list.ForEach([](LevelInfo* info) { delete info; });
        list.Clear();
    }
}

int PlayerProfile::Index(int d, int current)
{
    if (d == -1) d = current;
    // Whatever is neither 0 nor 1 lands on 2, so the result can always index the per-difficulty
    // arrays.
    return d == 0 ? 0 : d == 1 ? 1 : 2;
}

void PlayerProfile::LevelFileName(char* out, size_t size, int difficulty, int level)
{
    snprintf(out, size, "%s%s%c_level%d.txt", Board::GetResourceFolder(), kLevelDataFolder,
             kDifficultyLetters[Index(difficulty, 0)], level);
}

// ---- Loading and saving ----

void PlayerProfile::Load()
{
    // The order matters: thresholds are stored in the LevelInfo objects the scan creates, and
    // ReadPlayerFile sizes and checks its results by the scanned counts.
    ScanLevels();
    ReadStarThresholds();
    switch (ReadPlayerFile()) {
        case FileState::kRead:
            return;
        case FileState::kUnreadable:
            // The unreadable file has been kept aside; the game in progress stays,
            // and a fresh profile takes the file's place at once.
            StartAfresh();
            Save();
            return;
        case FileState::kNone:
            StartAfresh();
            // Without a profile the game in progress goes too, unless the levels failed to load,
            // when the files on disk are left alone.
            if (!mLevelDataFailed) ClearBoardFile();
            return;
    }
}

void PlayerProfile::StartAfresh()
{
    for (int d = 0; d < kDifficultyCount; ++d) {
        // Sized here because ClearProgress only zeroes entries that exist.
        mRecords[d].assign(mLevelCount[d], 0);
        mStars[d].assign(mLevelCount[d], 0);
    }
    ClearProgress();
}

void PlayerProfile::ScanLevels()
{
    FreeLevelInfos();
    mLevelDataFailed = false;
    int found = 0;
    for (int d = 0; d < kDifficultyCount; ++d) {
        mLevelCount[d] = 0;
        // Files are numbered from 0 without gaps: the first missing number ends the set, and a
        // file beyond it is not found.
        for (int n = 0; n < kMostLevels; ++n) {
            char path[512];
            LevelFileName(path, sizeof path, d, n);
            platform::FileUtils::ReadResult result;
            s3eFile* file = s3eFileOpenRead(path, platform::FileUtils::kLargestFile, &result);
            if (!file) {
                // The end of the set, unless a level file is there but does not load.
                if (result != platform::FileUtils::ReadResult::kMissing) {
                    platform::Log("FACETFALL level file %s does not load", path);
                    // The count is now too short to trust, so Save will refuse to write results
                    // cut down to it.
                    mLevelDataFailed = true;
                }
                break;
            }
            platform::Log("FACETFALL found level %d", n);
            mLevelInfos[d].Append(BuildLevelInfo(file));
            s3eFileClose(file);
            ++mLevelCount[d];
        }
        found += mLevelCount[d];
    }
    // Finding nothing at all counts as a failure too, or Save would write a profile with no
    // results in it.
    if (found == 0) {
        platform::Log("FACETFALL no level files found");
        mLevelDataFailed = true;
    }
}

// Lines "e1 30 25": difficulty letter, level number from 1, silver and gold.
void PlayerProfile::ReadStarThresholds()
{
    char path[512];
    snprintf(path, sizeof path, "%s%sstars.txt", Board::GetResourceFolder(), kLevelDataFolder);
    s3eFile* file = s3eFileOpen(path, "rb");
    if (!file) return;
    char line[255];
    while (s3eFileReadString(line, sizeof line, file)) {
        const char* letter = strchr(kDifficultyLetters, line[0]);
        // strchr also finds the terminating zero, so an empty line yields a pointer past the
        // letters and has to be ruled out by itself.
        if (line[0] == '\0' || !letter) continue;
        int d = static_cast<int>(letter - kDifficultyLetters);
        int number = 0, silver = 0, gold = 0;
        if (sscanf(line + 1, "%d %d %d", &number, &silver, &gold) != 3) continue;
        // Levels count from 1 here and from 0 in the list. The check also guarantees that At finds
        // an entry to dereference.
        if (number < 1 || number > mLevelCount[d]) continue;
        LevelInfo* info = *mLevelInfos[d].At(number - 1);
        info->mSilverThreshold = silver;
        info->mGoldThreshold = gold;
    }
    s3eFileClose(file);
}

namespace {

int64_t FileBytesFor(const int32_t (&counts)[kDifficultyCount])
{
    int64_t bytes = kPlayerFileHeaderBytes;
    // Widened before multiplying, since MendCounts passes counts straight from a damaged file.
    for (int32_t count : counts) bytes += static_cast<int64_t>(kPlayerFileLevelBytes) * count;
    return bytes;
}

bool IsLevelCount(int32_t count)
{
    return count >= 0 && count <= kMostLevels;
}

bool CountsFit(const int32_t (&counts)[kDifficultyCount], int64_t size)
{
    // Each count is checked before the sum, where a negative one could hide a large one: -5 and 30
    // add up like 25.
    for (int32_t count : counts)
        if (!IsLevelCount(count)) return false;
    return FileBytesFor(counts) == size;
}

// Counts that do not fit the file's size, mended where the size tells what
// one of them must be. Of the counts that could take the value the size
// leaves, the likeliest is taken: one that is impossible, else one that then
// matches the levels found, or that a single flipped bit turned into
// another. False when no count, or no single likeliest one, could be mended.
bool MendCounts(int32_t (&counts)[kDifficultyCount], const int32_t (&found)[kDifficultyCount], int64_t size)
{
    int best = -1, bestScore = 0;
    bool tie = false;
    int32_t value = 0;
    for (int d = 0; d < kDifficultyCount; ++d) {
        int32_t others[kDifficultyCount] = {counts[0], counts[1], counts[2]};
        others[d] = 0;
        // What the size leaves for this count if the other two are right. With 20, 276 and 20
        // stored in a file sized for 60 levels, only the middle count leaves a possible rest, 20.
        // The others would have to be negative.
        const int64_t rest = size - FileBytesFor(others);
        if (rest < 0 || rest % kPlayerFileLevelBytes != 0 || rest / kPlayerFileLevelBytes > kMostLevels) continue;
        const int32_t candidate = static_cast<int32_t>(rest / kPlayerFileLevelBytes);
        // Clearing the lowest set bit leaves 0 when at most one bit differs: 276 and 20 differ
        // only in the bit worth 256.
        const uint32_t flipped = static_cast<uint32_t>(candidate) ^ static_cast<uint32_t>(counts[d]);
        // Each weight exceeds the sum of those below it, so an impossible count outranks any
        // possible one, whatever else speaks for that.
        const int score = (!IsLevelCount(counts[d]) ? 4 : 0) + (candidate == found[d] ? 2 : 0) +
                          ((flipped & (flipped - 1)) == 0 ? 1 : 0);
        // A score of 0 means nothing suggests this count is the wrong one.
        if (score == 0 || score < bestScore) continue;
        // An equal score marks a tie, and a later, higher score clears it again.
        tie = score == bestScore;
        best = d;
        bestScore = score;
        value = candidate;
    }
    if (best < 0 || tie) return false;
    counts[best] = value;
    return true;
}

}  // namespace

// Reads every field player.bin holds. A file whose size does not fit what
// it says of itself is damaged: it is read as far as it goes, with a copy
// kept aside.
PlayerProfile::FileState PlayerProfile::ReadPlayerFile()
{
    char path[512];
    PlayerFilePath(path, sizeof path);
    bool unreadable = false;
    s3eFile* file = OpenPlayerFile(path, kLargestPlayerFile, &unreadable);
    if (!file) return unreadable ? FileState::kUnreadable : FileState::kNone;
    const int64_t size = s3eFileGetSize(file);
    FieldReader in(file);
    int32_t version = 0;
    in.Int(&version);

    // The level counts come first: they tell whether a wrong version is a
    // file of another kind or this one with a damaged first field.
    int32_t stored[kDifficultyCount] = {0, 0, 0};
    const bool haveCounts = size >= kPlayerFileHeaderBytes;
    if (haveCounts) {
        // The three level counts are the last 12 bytes of the header. Afterwards the position
        // returns to 4, just past the version, where the field reader carries on.
        file->mPosition = kPlayerFileHeaderBytes - 12;
        for (int32_t& count : stored) s3eFileReadInt32(&count, file);
        file->mPosition = 4;
    }
    const bool whole = haveCounts && CountsFit(stored, size);
    const bool mended = !whole && haveCounts && MendCounts(stored, mLevelCount, size);
    // Either a right version or counts that fit, if need be after mending, is enough to go on.
    // Only when both fail is the file moved aside unread.
    if (version != kProfileVersion && !whole && !mended) {
        s3eFileClose(file);
        KeepFileAside(path, "it is not a profile this game can read");
        return FileState::kUnreadable;
    }
    // The next Save replaces the original, so the copy is made even when the counts could be
    // mended.
    if (version != kProfileVersion || !whole)
        KeepCopyAside(path, file->mData, static_cast<size_t>(size), "it is damaged");
    // Set whatever the file held, so that the next Save writes a valid first field.
    mVersion = kProfileVersion;

    in.Int(&mProfileNumber);
    in.Int(&mPlayCount);
    in.Flag(&mSeenTutorial);
    in.Flag(&mSeenFreeHintTutorial);
    in.Flag(&mAnimatedUndos);
    // The board is told only when the flag was really read; otherwise both keep their present
    // setting.
    if (in.Flag(&mSoundsOn)) Board::SetSoundDisabled(!mSoundsOn);
    in.Flag(&mShowShadows);
    in.Int(&mDifficulty);
    in.Int(&mLevel);
    for (int32_t& unlocked : mLevelsUnlocked) in.Int(&unlocked);
    in.Int(&mTotalMoves);
    in.Int(&mTotalSolved);
    in.Int(&mTotalTime);
    in.Int(&mTotalHints);
    in.Int(&mTotalUndos);
    // Moves the position past the counts to the first record.
    in.Skip(12);  // the level counts, read above

    // Takes the counts stored in the file, not those scanned, because they determine where each
    // array lies.
    ReadResults(file, stored);
    s3eFileClose(file);
    KeepInRange();
    return FileState::kRead;
}

// Records and stars per difficulty, as many as the file holds. Levels added
// since the file was written start empty; levels gone since are read past
// and dropped.
void PlayerProfile::ReadResults(s3eFile* file, const int32_t (&stored)[kDifficultyCount])
{
    for (int d = 0; d < kDifficultyCount; ++d) {
        mRecords[d].assign(mLevelCount[d], 0);
        mStars[d].assign(mLevelCount[d], 0);
    }
    for (int d = 0; d < kDifficultyCount; ++d) {
        const int count = std::clamp(stored[d], 0, kMostLevels);
        std::vector<int32_t>* arrays[] = {&mRecords[d], &mStars[d]};
        for (std::vector<int32_t>* array : arrays) {
            int32_t value = 0;
            // Values beyond the levels found are read but not kept. With 30 stored and 25 found,
            // all 30 records must be passed to reach the stars; with 20 stored, the last five
            // entries stay 0.
            for (int i = 0; i < count && s3eFileReadInt32(&value, file); ++i)
                if (i < mLevelCount[d]) (*array)[i] = value;
        }
    }
}

// A profile from a damaged file, or from a time with more levels, still
// names a difficulty, a level and unlocked counts that exist.
void PlayerProfile::KeepInRange()
{
    // Comes first because the difficulty indexes the level count below. The level goes back to 0
    // with it, since it belonged to a difficulty that does not exist.
    if (mDifficulty < 0 || mDifficulty >= kDifficultyCount) {
        mDifficulty = 0;
        mLevel = 0;
    }
    // The inner max keeps the upper bound from falling to -1 when the difficulty has no levels.
    mLevel = std::clamp(mLevel, 0, std::max(mLevelCount[mDifficulty] - 1, 0));
    for (int d = 0; d < kDifficultyCount; ++d)
        mLevelsUnlocked[d] = std::clamp(mLevelsUnlocked[d], 1, std::max(mLevelCount[d], 1));
}

void PlayerProfile::Save()
{
    // Results are sized by the levels found, so saving after a failed scan would lose those of the
    // levels that did not load.
    if (mLevelDataFailed) {
        platform::Log("FACETFALL the level data did not load: player.bin is kept as it is");
        return;
    }
    char path[512];
    PlayerFilePath(path, sizeof path);
    s3eFile* file = OpenPlayerFileForSaving(path);
    if (!file) return;

    // One byte each, in the order ReadPlayerFile reads them. Any change to the fields written here
    // has to be made there as well, and in the header size.
    const uint8_t flags[] = {mSeenTutorial, mSeenFreeHintTutorial, mAnimatedUndos, mSoundsOn, mShowShadows};
    s3eFileWriteInt32(mVersion, file);
    s3eFileWriteInt32(mProfileNumber, file);
    s3eFileWriteInt32(mPlayCount, file);
    s3eFileWrite(flags, 1, sizeof flags, file);
    s3eFileWriteInt32(mDifficulty, file);
    s3eFileWriteInt32(mLevel, file);
    for (int32_t unlocked : mLevelsUnlocked) s3eFileWriteInt32(unlocked, file);
    s3eFileWriteInt32(mTotalMoves, file);
    s3eFileWriteInt32(mTotalSolved, file);
    s3eFileWriteInt32(mTotalTime, file);
    s3eFileWriteInt32(mTotalHints, file);
    s3eFileWriteInt32(mTotalUndos, file);
    // These must equal the numbers of entries written below, as the reader checks them against the
    // file's size.
    for (int32_t count : mLevelCount) s3eFileWriteInt32(count, file);
    for (int d = 0; d < kDifficultyCount; ++d) {
        // Relies on both arrays holding mLevelCount entries, which StartAfresh and ReadResults see
        // to during Load.
        for (int i = 0; i < mLevelCount[d]; ++i) s3eFileWriteInt32(mRecords[d][i], file);
        for (int i = 0; i < mLevelCount[d]; ++i) s3eFileWriteInt32(mStars[d][i], file);
    }
    s3eFileCommit(file);
}

void PlayerProfile::Clear()
{
    ClearProgress();
    // Nothing is written without level data (see Save), the game in progress neither.
    if (!mLevelDataFailed) ClearBoardFile();
}

void PlayerProfile::ClearProgress()
{
    // Sound, shadow and undo settings, the tutorial flags, the play count and the profile number
    // are left as they are.
    mVersion = kProfileVersion;
    mDifficulty = 0;
    mLevel = 0;
    for (int d = 0; d < kDifficultyCount; ++d) {
        mLevelsUnlocked[d] = 1;
        std::fill(mRecords[d].begin(), mRecords[d].end(), 0);
        std::fill(mStars[d].begin(), mStars[d].end(), 0);
    }
    mTotalMoves = mTotalSolved = mTotalTime = mTotalHints = mTotalUndos = 0;
}

// ---- Difficulty and level ----

void PlayerProfile::SetDifficulty(int d)
{
    mDifficulty = Index(d);
    mLevel = 0;
}

void PlayerProfile::IncLevel(bool unlock)
{
    int d = Index(-1);
    // Stays on the last level: of 30 levels, index 28 goes to 29 and 29 stays. With no levels the
    // outer max gives 0 instead of -1.
    mLevel = std::max(0, std::min(mLevel + 1, mLevelCount[d] - 1));
    // Opens one more level wherever mLevel stands, up to the number of levels; the caller decides
    // whether it was earned.
    if (unlock) mLevelsUnlocked[d] = std::min(mLevelsUnlocked[d] + 1, std::max(mLevelCount[d], 1));
}

int PlayerProfile::LevelsUnlocked(int d) const
{
    return mLevelsUnlocked[Index(d)];
}
int PlayerProfile::LevelCount(int d) const
{
    return mLevelCount[Index(d)];
}

const LevelInfo* PlayerProfile::GetLevelInfo(int level, int d) const
{
    // A level outside the list gives null, which callers have to expect.
    LevelInfo** info = mLevelInfos[Index(d)].At(level);
    return info ? *info : nullptr;
}

int PlayerProfile::LastFinishedLevel() const
{
    if (mDifficulty < 0 || mDifficulty >= kDifficultyCount) return 0;
    const std::vector<int32_t>& stars = mStars[mDifficulty];
    // Searches from the end for the highest level with stars. The answer 0 can mean the first
    // level or none at all.
    for (int i = static_cast<int>(stars.size()) - 1; i >= 0; --i)
        if (stars[i] != 0) return i;
    return 0;
}

// ---- Per-level results ----

int PlayerProfile::Record(int level) const
{
    const std::vector<int32_t>& records = mRecords[Index(-1)];
    // A level out of range reads as 0, the same as one without a record.
    return level >= 0 && level < static_cast<int>(records.size()) ? records[level] : 0;
}

void PlayerProfile::SetRecord(int level, int moves)
{
    std::vector<int32_t>& records = mRecords[Index(-1)];
    if (level >= 0 && level < static_cast<int>(records.size())) records[level] = moves;
}

int PlayerProfile::Stars(int level) const
{
    // A negative level stands for the current one here, while SetStars ignores it.
    if (level < 0) level = mLevel;
    const std::vector<int32_t>& stars = mStars[Index(-1)];
    return level >= 0 && level < static_cast<int>(stars.size()) ? stars[level] : 0;
}

void PlayerProfile::SetStars(int level, int n)
{
    std::vector<int32_t>& stars = mStars[Index(-1)];
    if (level >= 0 && level < static_cast<int>(stars.size())) stars[level] = n;
}

// ---- Statistics ----

int PlayerProfile::CountStars(int n) const
{
    int count = 0;
    // Runs over all difficulties. Levels without stars hold 0, so asking for 0 counts those.
    for (const std::vector<int32_t>& stars : mStars)
        for (int i = 0; i < static_cast<int>(stars.size()); ++i) count += stars[i] == n;
    return count;
}

int PlayerProfile::TotalScore() const
{
    int64_t score = 0;
    int64_t weight = 0;
    for (int d = 0; d < kDifficultyCount; ++d) {
        for (int i = 0; i < mLevelCount[d]; ++i) {
            // The weight keeps rising across difficulties: after 30 levels in the first, the
            // second starts at 31.
            ++weight;
            int stars = mStars[d][i];
            int record = mRecords[d][i];
            if (stars == 3) score += 4 * weight;
            if (stars == 2) score += 2 * weight;
            if (stars == 1) score += weight;
            const LevelInfo* info = GetLevelInfo(i, d);
            int gold = info ? info->mGoldThreshold : 0;
            // Each move below the gold threshold earns the weight once more. At weight 10, three
            // stars with a record of 20 against a gold of 25 give 40 + 50 = 90. A threshold of 0
            // never gives a bonus.
            if (stars >= 1 && record >= 1 && record < gold) score += static_cast<int64_t>(gold - record) * weight;
        }
    }
    return static_cast<int>(score);
}

void PlayerProfile::SetSoundsOn(bool on)
{
    mSoundsOn = on;
    // The board stores the opposite sense, so the flag is turned round.
    Board::SetSoundDisabled(!on);
}

// ---- Reports ----

void PlayerProfile::PrintAllLevelData(const char* path) const
{
    if (!path) return;
    std::string text = "LVL\tMIN\tSLV\tGLD\n\n";
    for (int d = 0; d < kDifficultyCount; ++d) {
        if (d > 0) text += "\n";
        for (int i = 0; i < mLevelCount[d]; ++i) {
            char levelPath[512];
            LevelFileName(levelPath, sizeof levelPath, d, i);
            LevelFile level;
            // The MIN column is the number of runs in the stored solution, or 0 when the level
            // file cannot be opened.
            int runs = ReadLevelFile(levelPath, &level) ? CountSolutionRuns(level.solution) : 0;
            const LevelInfo* info = GetLevelInfo(i, d);
            char line[96];
            // Printed from 1 as in stars.txt, while the level files count from 0.
            snprintf(line, sizeof line, "%c%d\t%d\t%d\t%d\n", kDifficultyLetters[d], i + 1, runs,
                     info->mSilverThreshold, info->mGoldThreshold);
            text += line;
        }
    }
    platform::FileUtils::WriteFileSafely(path, text.data(), text.size());
}

std::string PlayerProfile::StateJson() const
{
    auto flag = [](bool on) { return on ? "true" : "false"; };
    char json[512];
    // Only numbers and true or false are filled in, so nothing needs escaping.
    snprintf(json, sizeof json,
             "{\"difficulty\": %d, \"level\": %d, \"unlocked\": [%d, %d, %d], \"total_moves\": %d, "
             "\"total_solved\": %d, \"total_time\": %d, \"total_hints\": %d, \"total_undos\": %d, "
             "\"seen_tutorial\": %s, \"sounds_on\": %s, \"show_shadows\": %s}",
             mDifficulty, mLevel, mLevelsUnlocked[0], mLevelsUnlocked[1], mLevelsUnlocked[2], mTotalMoves, mTotalSolved,
             TotalTime(), mTotalHints, mTotalUndos, flag(mSeenTutorial), flag(mSoundsOn), flag(mShowShadows));
    return json;
}
