// A level file as any bytes, as the first easy level: the profile's map of
// it keeps to its values, and the board built from it keeps to the grid and
// the catalogue, can be played, and its solver's replay ends.
#include "fuzz/FuzzLevels.h"
#include "fuzz/FuzzPlay.h"
#include "storage/LevelFile.h"
#include "storage/PlayerProfile.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InstallLevelsOnce(2, 0, 0);

    fuzz::Choices choices(data, size);
    uint8_t plan[12];
    for (uint8_t& b : plan) b = choices.Byte();
    const std::string path = fuzz::LevelPath('e', 0);
    fuzz::Folders::Get().Write(path, choices.Rest(), choices.RestSize());

    LevelFile level;
    if (ReadLevelFile(path.c_str(), &level)) {
        for (const SolutionStep& step : level.solution)
            fuzz::Check(step.piece > 0 && step.cell >= 0 && step.cell < kGridCells, "solution steps stay on the grid");
    }

    gPlayerProfile.Load();
    gPlayerProfile.SetDifficulty(0);
    if (const LevelInfo* info = gPlayerProfile.GetLevelInfo(0, 0)) {
        for (int32_t cell : info->mCells) fuzz::Check(cell >= 0 && cell <= 7, "the level's map holds map values");
        fuzz::Check(info->mOffsetX <= 0 && info->mOffsetX >= -7 * 16, "the map's offset centres it");
    }

    gPlayerProfile.SetLevel(0);
    GameBoard board{GameBoard::ModelOnly{}};
    board.mLevel = 0;
    board.InitGrid(0);
    fuzz::Choices moves(plan, sizeof plan);
    fuzz::Play(board, moves, 4);
    return 0;
}
