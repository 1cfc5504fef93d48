/*
 * Writes and reads one saved game as a plain run of integers and bytes. No field carries a tag, so
 * SaveBoardFile and ReadBoardFile must go through the fields in the same order and widths. The
 * level comes first, and a negative one means no game. BoardFileLevel reads that number alone,
 * while ReadBoardFile lets its callback decide whether the rest is read.
 */
#include "storage/BoardFile.h"

#include "framework/Board.h"
#include "platform/FileUtils.h"
#include "storage/DamagedFile.h"
#include "storage/FieldReader.h"
#include "storage/s3eFile.h"

#include <cstdio>

namespace {

// Two 32-bit numbers, the real byte and three spare bytes: 4 + 4 + 1 + 3 = 12.
constexpr int kStepBytes = 12;
constexpr int kHintBytes = 4;
// The byte that tells a real step is followed by three without meaning.
constexpr int kStepSpareBytes = 3;

void BoardPath(char* path, size_t size)
{
    snprintf(path, size, "%s%s", Board::GetDataFolder(), "board.bin");
}

void ReadIds(FieldReader& in, std::vector<int32_t>* ids)
{
    ids->clear();
    int count = in.Count(kHintBytes);
    // A failed read ends the loop, and the ids read before it stay in the list.
    for (int32_t i = 0, id = 0; i < count && in.Int(&id); ++i) ids->push_back(id);
}

void WriteIds(const std::vector<int32_t>& ids, s3eFile* file)
{
    s3eFileWriteInt32(static_cast<int32_t>(ids.size()), file);
    for (int32_t id : ids) s3eFileWriteInt32(id, file);
}

}  // namespace

bool SaveBoardFile(const BoardFile& game)
{
    char path[512];
    BoardPath(path, sizeof path);
    s3eFile* file = OpenPlayerFileForSaving(path);
    if (!file) return false;
    if (game.level < 0) {
        s3eFileWriteInt32(BoardFile::kNoGame, file);
        return s3eFileCommit(file);
    }

    s3eFileWriteInt32(game.level, file);
    s3eFileWriteInt32(game.difficulty, file);
    // Row by row, although cells is indexed by column first; ReadBoardFile walks the grid the same
    // way.
    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            const BoardFileCell& cell = game.cells[x][y];
            s3eFileWriteInt32(cell.colour, file);
            s3eFileWriteInt32(cell.piece, file);
            s3eFileWriteInt32(cell.type, file);
            s3eFileWrite(cell.link, 1, kDirections, file);
        }
    }

    s3eFileWriteInt32(static_cast<int32_t>(game.undoSteps.size()), file);
    for (const BoardFileStep& step : game.undoSteps) {
        // The array's other elements are set to zero by the initialiser, so the spare bytes have a
        // fixed value.
        const uint8_t realAndSpare[1 + kStepSpareBytes] = {step.real};
        s3eFileWriteInt32(step.piece, file);
        s3eFileWriteInt32(step.cell, file);
        s3eFileWrite(realAndSpare, 1, sizeof realAndSpare, file);
    }

    s3eFileWriteInt32(game.moves, file);
    WriteIds(game.hints, file);
    WriteIds(game.revealed, file);
    return s3eFileCommit(file);
}

bool ReadBoardFile(BoardFile* game, const std::function<bool(BoardFile*)>& begin)
{
    char path[512];
    BoardPath(path, sizeof path);
    s3eFile* file = OpenPlayerFile(path, platform::FileUtils::kLargestFile);
    if (!file) return false;
    FieldReader in(file);
    if (!in.Int(&game->level)) {
        s3eFileClose(file);
        return false;
    }
    // Nothing follows the marker.
    if (game->level >= 0) in.Int(&game->difficulty);
    // The callback sees the level and difficulty before any cell is changed, and a negative level
    // reaches it too. When it declines, the result is still true, because the file could be read.
    if (!begin(game)) {
        s3eFileClose(file);
        return true;
    }

    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            BoardFileCell& cell = game->cells[x][y];
            in.Int(&cell.colour);
            in.Int(&cell.piece);
            in.Int(&cell.type);
            for (uint8_t& link : cell.link) in.Byte(&link);
        }
    }

    game->undoSteps.clear();
    int steps = in.Count(kStepBytes);
    for (int i = 0; i < steps; ++i) {
        BoardFileStep step;
        // A step is added after all its 12 bytes were read: if the data ends inside the fourth
        // step, three are kept.
        if (!in.Int(&step.piece) || !in.Int(&step.cell) || !in.Byte(&step.real) || !in.Skip(kStepSpareBytes)) break;
        game->undoSteps.push_back(step);
    }

    in.Int(&game->moves);
    ReadIds(in, &game->hints);
    ReadIds(in, &game->revealed);
    s3eFileClose(file);
    return true;
}

int32_t BoardFileLevel()
{
    char path[512];
    BoardPath(path, sizeof path);
    s3eFile* file = OpenPlayerFile(path, platform::FileUtils::kLargestFile);
    if (!file) return BoardFile::kNoGame;
    int32_t level = BoardFile::kNoGame;
    if (!s3eFileReadInt32(&level, file)) level = BoardFile::kNoGame;
    s3eFileClose(file);
    // Other negative numbers, such as -5, also come back as kNoGame, so callers need one
    // comparison.
    return level >= 0 ? level : BoardFile::kNoGame;
}

void ClearBoardFile()
{
    // Clearing goes through the normal save and replaces the content; the file is not deleted.
    BoardFile none;
    SaveBoardFile(none);
}
