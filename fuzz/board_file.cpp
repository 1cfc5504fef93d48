// board.bin as any bytes, resumed on a profile with two levels of each
// difficulty: the board keeps to the grid and the catalogue, can be played,
// undone, hinted and solved, and saves a game that resumes again.
#include "fuzz/FuzzLevels.h"
#include "fuzz/FuzzPlay.h"
#include "storage/PlayerProfile.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = [] {
        const int counts[3] = {2, 2, 2};
        fuzz::InstallLevels(counts);
        gPlayerProfile.Load();
        return true;
    }();
    (void)installed;

    // The first bytes play the resumed board; the rest is the file.
    fuzz::Choices choices(data, size);
    uint8_t plan[12];
    for (uint8_t& b : plan) b = choices.Byte();
    fuzz::Folders::Get().Write(fuzz::Folders::Get().Data() + "board.bin", choices.Rest(), choices.RestSize());

    gPlayerProfile.SetDifficulty(0);
    gPlayerProfile.SetLevel(0);
    GameBoard resumed{GameBoard::ModelOnly{}};
    resumed.LoadBoard();
    fuzz::Check(gPlayerProfile.Difficulty() >= 0 && gPlayerProfile.Difficulty() <= 2, "the resumed difficulty exists");
    fuzz::Check(gPlayerProfile.Level() >= 0 && gPlayerProfile.Level() < gPlayerProfile.LevelCount(-1),
                "the resumed level exists");
    fuzz::CheckGrid(resumed);

    fuzz::Choices moves(plan, sizeof plan);
    fuzz::Play(resumed, moves, 4);
    resumed.SaveBoard();

    GameBoard again{GameBoard::ModelOnly{}};
    again.LoadBoard();
    fuzz::CheckGrid(again);
    return 0;
}
