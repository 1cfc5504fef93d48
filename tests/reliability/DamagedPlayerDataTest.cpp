#include "tests/reliability/Soak.h"

#include "framework/Board.h"
#include "puzzle/GameBoard.h"
#include "services/HighScores.h"
#include "services/RateManager.h"
#include "storage/KeyStore.h"
#include "storage/PlayerProfile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using reliability::GameRun;

namespace {

const char* const kDataFiles[] = {"player.bin", "board.bin", "ud.bin", "dot.gif", "rd.bin", "hname.bin"};

// A player's data folder with progress in every file, written by the game's
// own saves over the shipped levels.
void WriteGoodData(const std::string& folder)
{
    const std::string resources = std::string(FACETFALL_RESOURCE_DIR) + "/";
    Board::SetResourceFolder(resources.c_str());
    Board::SetDataFolder(folder.c_str());
    gPlayerProfile.Load();
    gPlayerProfile.SetHasSeenTutorial(true);
    for (int i = 0; i < 3; ++i) {
        gPlayerProfile.SetRecord(i, 9 + i);
        gPlayerProfile.SetStars(i, 3 - i);
        gPlayerProfile.IncLevel(true);
    }
    gPlayerProfile.Save();
    {
        GameBoard board{GameBoard::ModelOnly{}};
        board.mLevel = gPlayerProfile.Level();
        board.InitGrid(board.mLevel);
        board.mState = GameBoard::Playing;
        board.mMoves = 4;
        board.SaveBoard();
    }
    UDSetInteger("tos_age", 1, true);
    UDSetInteger("bignews", 3, true);
    Board::SetDeviceID("device-id-1234");
    Board::SetUniqueID("unique-id-5678");
    Board::SaveID();
    RateManager::Unload();
    RateManager::OnResume();
    RateManager::IncPlayCount();
    RateManager::Unload();
    SaveHighScoreName("Zoë");
    Board::SetDataFolder("");
    Board::SetResourceFolder("");
}

std::string Damaged(std::string bytes, std::mt19937& random)
{
    switch (random() % 4) {
        case 0:
            bytes.resize(bytes.empty() ? 0 : random() % bytes.size());
            break;
        case 1:
            for (int i = 0, n = 1 + random() % 8; i < n && !bytes.empty(); ++i)
                bytes[random() % bytes.size()] = static_cast<char>(random());
            break;
        case 2:
            // Counts and numbers at the ends of their range.
            for (int i = 0, n = 1 + random() % 4; i + 4 <= static_cast<int>(bytes.size()) && n > 0; --n) {
                const char edge[][4] = {
                    {'\xff', '\xff', '\xff', '\x7f'}, {0, 0, 0, '\x80'}, {'\xff', '\xff', '\xff', '\xff'}};
                i = static_cast<int>(random() % (bytes.size() - 3));
                bytes.replace(i, 4, edge[random() % 3], 4);
            }
            break;
        default:
            bytes.clear();
            for (int i = 0, n = random() % 300; i < n; ++i) bytes += static_cast<char>(random());
            break;
    }
    return bytes;
}

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Whatever a damaged data folder holds, the game starts on it, plays on
// every screen the monkey reaches, and saves again.
TEST(DamagedPlayerData, TheGameRunsOnDamagedPlayerFiles)
{
    GameRun good;
    const std::string goodData = good.File("good/");
    fs::create_directories(goodData);
    WriteGoodData(goodData);
    for (const char* name : kDataFiles) ASSERT_TRUE(fs::exists(goodData + name)) << name;

    std::mt19937 random(31);
    for (unsigned round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        GameRun run;
        fs::create_directories(run.File("data"));
        for (const char* name : kDataFiles) {
            std::ofstream out(run.File("data/") + name, std::ios::binary);
            out << Damaged(ReadBytes(goodData + name), random);
        }
        // Half the runs start on the puzzle board, which resumes the game in
        // progress straight away.
        std::vector<std::string> extra;
        if (round % 2) extra = {"--level", "e:" + std::to_string(1 + round)};
        const reliability::SoakRun soak = reliability::RunMonkey(run, 100 + round, 900, extra);
        EXPECT_TRUE(reliability::RanWell(soak, 900));
    }
}

// Files of the data folder that cannot be read at all (no read permission,
// a folder, a pipe, a link to an endless device in their place): the game
// starts at once and runs, and keeps the player's files it cannot read aside
// instead of replacing them unread. Two runs share the kinds out.
TEST(DamagedPlayerData, FilesThatCannotBeReadAreKeptAsideAndNeverWaitedFor)
{
    GameRun good;
    const std::string goodData = good.File("good/");
    fs::create_directories(goodData);
    WriteGoodData(goodData);

    using Make = void (*)(const std::string& path);
    const Make unreadable = [](const std::string& path) { chmod(path.c_str(), 0); };
    const Make folder = [](const std::string& path) {
        fs::remove(path);
        fs::create_directory(path);
    };
    const Make pipe = [](const std::string& path) {
        fs::remove(path);
        mkfifo(path.c_str(), 0644);
    };
    const Make endless = [](const std::string& path) {
        fs::remove(path);
        fs::create_symlink("/dev/zero", path);
    };
    const std::vector<std::vector<std::pair<std::string, Make>>> runs = {
        {{"player.bin", unreadable}, {"board.bin", folder}, {"host_id", pipe}, {"ud.bin", endless}},
        {{"player.bin", endless}, {"board.bin", unreadable}, {"host_id", folder}, {"rd.bin", pipe}},
    };
    for (const auto& damaged : runs) {
        GameRun run;
        const std::string data = run.File("data/");
        fs::create_directories(data);
        for (const char* name : kDataFiles) fs::copy_file(goodData + name, data + name);
        std::ofstream(data + "host_id") << "0123456789abcdef0123456789abcdef\n";
        for (const auto& [name, make] : damaged) make(data + name);
        // Through the terms to Play, whose first game saves the board.
        run.Write("play.txt", "at 200 answer-terms 1\nat 240 tap 480 320\nat 290 key back\n");
        const reliability::RunResult result = run.Run(
            {"--frames", "320", "--data-dir", data, "--cache-dir", run.File("cache"), "--script", run.File("play.txt")},
            std::chrono::seconds(60),
            geteuid() == 0 ? reliability::RunAs::kRootWithoutOverride : reliability::RunAs::kTestUser);
        if (result.exitCode == reliability::kCannotRunAsAsked) GTEST_SKIP() << "root may not give up its rights here";
        EXPECT_EQ(result.exitCode, 0) << reliability::Tail(result.errors);
        EXPECT_FALSE(result.timedOut);
        for (const char* name : {"player.bin", "board.bin"}) {
            EXPECT_TRUE(fs::exists(fs::symlink_status(data + name + std::string(".damaged"))))
                << name << " is kept aside\n"
                << reliability::Tail(result.errors);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data + name))) << name << " is saved afresh";
        }
    }
}
