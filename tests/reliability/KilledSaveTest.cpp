#include "tests/reliability/GameRun.h"

#include "framework/Board.h"
#include "puzzle/GameBoard.h"
#include "storage/PlayerProfile.h"
#include "tests/common/LevelSketch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using reliability::GameRun;

namespace {

// Piece A goes one cell right onto its target and finishes the level; piece
// B can move without finishing it.
LevelSketch OneMoveLevel()
{
    LevelSketch level;
    level.pieces = {"A", "", "B"};
    level.targets = {".0"};
    level.solution = {".A"};
    level.steps = {{1, 1}};
    return level;
}

// The screen point of the centre of cell (x, y).
std::string At(int x, int y)
{
    return std::to_string(27 + 96 * x + 48) + " " + std::to_string(27 + 96 * y + 48);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A data folder with a player past the guided game and a game in progress on
// easy level 3, and resources whose easy levels 1 to 3 are the one-move level.
class KilledSave : public ::testing::Test {
protected:
    KilledSave()
    {
        const fs::path built(FACETFALL_RESOURCE_DIR);
        const fs::path res = run.File("resources");
        fs::create_directories(res / kLevelDataFolder);
        for (const fs::directory_entry& e : fs::directory_iterator(built))
            if (e.path().filename() != "GameResources") fs::create_symlink(e.path(), res / e.path().filename());
        for (const fs::directory_entry& e : fs::directory_iterator(built / "GameResources"))
            if (e.path().filename() != "data")
                fs::create_symlink(e.path(), res / "GameResources" / e.path().filename());
        for (int n = 0; n < 3; ++n)
            std::ofstream(res / kLevelDataFolder / ("e_level" + std::to_string(n) + ".txt"))
                << LevelText(OneMoveLevel());
        std::ofstream(res / kLevelDataFolder / "stars.txt") << "e1 2 1\ne2 2 1\ne3 2 1\n";
        resources = res.string() + "/";
        data = run.File("data/");
        fs::create_directories(data);

        UseFolders();
        gPlayerProfile.Load();
        gPlayerProfile.SetHasSeenTutorial(true);
        gPlayerProfile.SetHasSeenFreeHintTutorial(true);
        gPlayerProfile.SetLevel(2);
        gPlayerProfile.Save();
        GameBoard game{GameBoard::ModelOnly{}};
        game.mLevel = 2;
        game.InitGrid(2);
        game.mState = GameBoard::Playing;
        game.mMoves = 3;
        game.SaveBoard();
        LeaveFolders();
        before = {ReadFile(data + "player.bin"), ReadFile(data + "board.bin")};
    }

    void UseFolders() const
    {
        Board::SetDataFolder(data.c_str());
        Board::SetResourceFolder(resources.c_str());
    }
    static void LeaveFolders()
    {
        Board::SetDataFolder("");
        Board::SetResourceFolder("");
    }

    // The data folder as it was before the run.
    void Restore() const
    {
        std::ofstream(data + "player.bin", std::ios::binary) << before[0];
        std::ofstream(data + "board.bin", std::ios::binary) << before[1];
        for (const fs::directory_entry& e : fs::directory_iterator(data))
            if (e.path().extension() == ".tmp") fs::remove(e.path());
    }

    // Plays the script on easy level `level` (1-based), killed just before
    // the progress file commit `commit` (0: not killed).
    reliability::RunResult Play(const std::string& script, int level, int commit)
    {
        run.Write("script.txt", script);
        run.SetEnvironment("LD_PRELOAD", FACETFALL_KILL_AT_COMMIT_LIBRARY);
        run.SetEnvironment("FACETFALL_KILL_AT_COMMIT", std::to_string(commit));
        // The preloaded library comes before a sanitizer's runtime.
        const char* asan = std::getenv("ASAN_OPTIONS");
        run.SetEnvironment("ASAN_OPTIONS", std::string(asan ? asan : "") + ":verify_asan_link_order=0");
        return run.Run({"--level", "e:" + std::to_string(level), "--frames", "400", "--script", run.File("script.txt"),
                        "--resources", resources, "--data-dir", data, "--cache-dir", run.File("cache")});
    }

    GameRun run;
    std::string resources, data;
    std::vector<std::string> before;  // player.bin and board.bin
};

// The game killed just before each commit of the saves that finishing a
// level and pausing a game make, one kill a run, leaves a state the player
// accepts: the finished level is kept, or nothing of the save is and the
// game in progress before it is still there; the paused game is kept, or
// both files are as before.
TEST_F(KilledSave, AKillBetweenTheTwoFilesOfASaveLosesNothing)
{
    struct Case {
        const char* name;
        int level;
        std::string script;
        bool finishes;  // the run finishes its level; otherwise it pauses a game
    };
    const Case cases[] = {
        {"finishing a level and pressing next", 1,
         "at 150 down " + At(0, 0) + "\nat 151 move " + At(1, 0) + "\nat 170 up " + At(1, 0) +
             "\nat 310 tap 590 493\nat 330 quit\n",
         true},
        {"pausing a game with the back key", 2,
         "at 150 down " + At(0, 2) + "\nat 151 move " + At(0, 3) + "\nat 170 up " + At(0, 3) +
             "\nat 190 key back\nat 210 quit\n",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int kills = 0;
        for (int commit = 1; commit < 10; ++commit) {
            SCOPED_TRACE("killed before commit " + std::to_string(commit));
            Restore();
            const reliability::RunResult result = Play(c.script, c.level, commit);
            const bool killed = result.signal == SIGKILL;
            ASSERT_TRUE(killed || result.exitCode == 0) << result.errors;

            const bool boardAsBefore = ReadFile(data + "board.bin") == before[1];
            const bool playerAsBefore = ReadFile(data + "player.bin") == before[0];
            UseFolders();
            PlayerProfile profile;
            profile.Load();
            profile.SetDifficulty(0);
            const bool finished = profile.Stars(c.level - 1) > 0;
            const bool pausedGameKept = GameBoard::InProgress() == c.level - 1;
            LeaveFolders();
            if (c.finishes) {
                EXPECT_TRUE(finished || (boardAsBefore && playerAsBefore)) << result.errors;
                if (!killed) {
                    EXPECT_TRUE(finished) << result.errors;
                }
            } else {
                EXPECT_TRUE(pausedGameKept || (boardAsBefore && playerAsBefore)) << result.errors;
                if (!killed) {
                    EXPECT_TRUE(pausedGameKept) << result.errors;
                }
            }
            if (!killed) break;
            ++kills;
            // Both files written: the save under test is over.
            if (!boardAsBefore && !playerAsBefore) break;
        }
        EXPECT_GE(kills, 2) << "the save commits both files";
    }
}

}  // namespace
