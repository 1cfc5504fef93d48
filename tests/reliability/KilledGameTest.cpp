/*
 * Runs the game repeatedly on one data folder, killing it by a time limit, and after each run
 * checks the files it left. The check is mostly arithmetic: a file's size must match what its own
 * leading count, or the number of levels, calls for. A file that does not exist is passed over,
 * since a kill may come before its first save. A last run goes to its end on the same folder.
 */
#include "tests/reliability/Soak.h"

#include "framework/Board.h"
#include "puzzle/GameBoard.h"
#include "storage/PlayerProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using reliability::GameRun;

namespace {

// A file that cannot be opened reads as an empty string, so callers check that it exists first.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads four bytes, lowest first, so 08 00 00 00 gives 8 and four FF bytes give -1. The caller
// must make sure that at + 4 bytes are there.
int32_t Int32At(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
    // higher bytes.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return static_cast<int32_t>(v);
}

// Every data file there is holds a whole record of its kind, as the game
// would write it: no save was ever left half done.
void ExpectWholeFiles(const std::string& data)
{
    const std::string resources = std::string(FACETFALL_RESOURCE_DIR) + "/";
    Board::SetResourceFolder(resources.c_str());
    Board::SetDataFolder(data.c_str());
    PlayerProfile levels;
    levels.Load();
    const int levelCount = levels.LevelCount(0) + levels.LevelCount(1) + levels.LevelCount(2);

    if (fs::exists(data + "player.bin")) {
        const std::string bytes = ReadBytes(data + "player.bin");
        // The size grows by 8 bytes a level over the three difficulties: 100 levels would make 869
        // bytes.
        EXPECT_EQ(bytes.size(), 69u + 8u * levelCount) << "player.bin";
        // EXPECT_EQ goes on after a failure, so a shorter file must be kept from Int32At here.
        if (bytes.size() >= 4) {
            EXPECT_EQ(Int32At(bytes, 0), 8) << "player.bin";
        }
    }
    if (fs::exists(data + "board.bin")) {
        const std::string bytes = ReadBytes(data + "board.bin");
        ASSERT_GE(bytes.size(), 4u) << "board.bin";
        // Nothing to resume, or a whole game: level, difficulty, 48 cells, then its lists.
        if (Int32At(bytes, 0) < 0) {
            EXPECT_EQ(bytes.size(), 4u) << "board.bin";
        } else {
            // Only a lower bound, 792 bytes, because the lists at the end vary in length.
            EXPECT_GE(bytes.size(), 8u + 48u * 16u + 16u) << "board.bin";
        }
    }
    if (fs::exists(data + "ud.bin")) {
        const std::string bytes = ReadBytes(data + "ud.bin");
        ASSERT_GE(bytes.size(), 4u) << "ud.bin";
        // A count followed by 14 bytes for each entry: 3 entries make 46 bytes, none makes 4.
        EXPECT_EQ(bytes.size(), 4u + 14u * Int32At(bytes, 0)) << "ud.bin";
    }
    if (fs::exists(data + "rd.bin")) {
        EXPECT_EQ(ReadBytes(data + "rd.bin").size(), 21u) << "rd.bin";
    }
    if (fs::exists(data + "hname.bin")) {
        const std::string bytes = ReadBytes(data + "hname.bin");
        ASSERT_GE(bytes.size(), 4u) << "hname.bin";
        // A length followed by that many bytes, so a length of 5 means a file of 9.
        EXPECT_EQ(bytes.size(), 4u + Int32At(bytes, 0)) << "hname.bin";
    }
    if (fs::exists(data + "dot.gif")) {
        const std::string text = ReadBytes(data + "dot.gif");
        // Checked as text despite its ending: a whole file has exactly two line ends.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "dot.gif";
    }
    Board::SetDataFolder("");
    Board::SetResourceFolder("");
}

}  // namespace

// The game killed at random moments of play, again and again on the same
// data folder, never leaves a damaged file, and comes up again each time.
TEST(KilledGame, KilledAtRandomMomentsTheGameLeavesOnlyWholeFilesAndStartsAgain)
{
    // Made outside the loop so that each round starts on the files the previous kill left.
    GameRun run;
    const std::string data = run.File("data/");
    std::mt19937 random(8);
    int killed = 0;
    for (unsigned round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        monkey::Settings settings;
        settings.seed = 200 + round;
        // Far more frames than the time limit is meant to allow, so that the limit ends the run
        // and not the script.
        settings.frames = 100000;
        run.Write("monkey.txt", monkey::Script(settings));
        std::vector<std::string> args = {"--frames",   "100000", "--script",    run.File("monkey.txt"),
                                         "--data-dir", data,     "--cache-dir", run.File("cache")};
        // Odd rounds open directly on a level, e:2, e:4, e:6 and e:8; even rounds name none.
        if (round % 2) args.insert(args.end(), {"--level", "e:" + std::to_string(1 + round)});
        // The limit is the moment of the kill, from 400 to 2999 ms. The fixed seed repeats the
        // same delays on each run of the test, though not the same point in the game.
        const reliability::RunResult result = run.Run(args, std::chrono::milliseconds(400 + random() % 2600));
        EXPECT_EQ(reliability::TroubleLines(result), 0) << reliability::Tail(result.errors);
        EXPECT_TRUE(result.timedOut) << "the game ended before it was killed: " << reliability::Tail(result.errors);
        killed += result.timedOut;
        // Checked in every round, as a later run could overwrite a damaged file and hide it.
        ExpectWholeFiles(data);
    }
    EXPECT_GT(killed, 0);

    // And once more to the end, on what the kills left.
    const reliability::SoakRun last = reliability::RunMonkey(run, 300, 900);
    EXPECT_EQ(last.result.exitCode, 0) << reliability::Tail(last.result.errors);
    EXPECT_EQ(reliability::TroubleLines(last.result), 0) << reliability::Tail(last.result.errors);
    ExpectWholeFiles(data);
}
