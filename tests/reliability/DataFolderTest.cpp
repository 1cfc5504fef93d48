#include "platform/FileUtils.h"
#include "tests/reliability/GameRun.h"
#include "tests/reliability/SavedFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;
using reliability::GameRun;
using reliability::RunResult;

namespace {

// Touches, keys, the terms answer, background and foreground: the moments at
// which the game writes its files.
const char kBusyScript[] =
    "at 30 answer-terms 1\n"
    "at 40 tap 480 320\n"
    "at 80 tap 700 500\n"
    "at 120 key back\n"
    "at 140 background\n"
    "at 150 foreground\n"
    "at 170 drag 200 200 600 200 10\n"
    "at 200 key menu\n"
    "at 230 key back\n"
    "at 290 quit\n";

std::map<std::string, std::string> FilesIn(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = ReadWholeFile(entry.path().string());
    }
    return files;
}

}  // namespace

// A data folder that cannot be made (its parent is a file): the game still
// runs to the end, and says why nothing will be saved, once.
TEST(DataFolderTest, AFolderThatCannotBeMadeIsReportedOnceAndTheGameRuns)
{
    GameRun run;
    run.Write("in-the-way", "a file where the folder should go");
    run.Write("busy.txt", kBusyScript);
    const RunResult result = run.Run({"--frames", "300", "--script", run.File("busy.txt"), "--data-dir",
                                      run.File("in-the-way/data"), "--cache-dir", run.File("cache")});
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.Lines("cannot make the data folder"), 1) << result.errors;
    EXPECT_EQ(result.Lines("FOLDERS:"), 1) << result.errors;
}

// A data folder the game may not write to: it runs, says so once, and every
// one of the player's files stays exactly as it was. As root (who may write
// anywhere) the game runs as root without its rights over file permissions,
// which reaches the binary wherever the clone lives (a folder of mode 0700
// in root's home, say), as another user could not.
TEST(DataFolderTest, AFolderThatCannotBeWrittenIsReportedOnceAndItsFilesStayUntouched)
{
    GameRun run;
    const std::string data = run.File("data/");
    {
        GameFolders folders;
        reliability::Prepare(folders);
        for (const reliability::SavedFile& file : reliability::SavedFiles()) file.save(7);
        fs::create_directories(data);
        for (const fs::directory_entry& entry : fs::directory_iterator(folders.Data().Path()))
            fs::copy_file(entry.path(), data + entry.path().filename().string());
    }
    const std::map<std::string, std::string> before = FilesIn(data);
    ASSERT_GE(before.size(), reliability::SavedFiles().size());

    const bool asRoot = geteuid() == 0;
    chmod(data.c_str(), 0555);
    fs::create_directories(run.File("cache"));
    chmod(run.File("cache").c_str(), 0777);
    run.Write("busy.txt", kBusyScript);
    const RunResult result = run.Run(
        {"--frames", "300", "--script", run.File("busy.txt"), "--data-dir", data, "--cache-dir", run.File("cache")},
        std::chrono::seconds(120), asRoot ? reliability::RunAs::kRootWithoutOverride : reliability::RunAs::kTestUser);
    chmod(data.c_str(), 0755);
    if (result.exitCode == reliability::kCannotRunAsAsked)
        GTEST_SKIP() << "root here may not give up its rights over file permissions (no CAP_SETPCAP), "
                        "so no folder is one it cannot write to";

    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.Lines("cannot write to the data folder"), 1) << result.errors;
    EXPECT_EQ(FilesIn(data), before) << "the player's files changed, or files were added";
}

namespace {

// A folder path of exactly `length` bytes with its final "/", under base.
std::string FolderOfLength(const std::string& base, size_t length)
{
    std::string folder = base;
    while (folder.size() + 101 < length) folder += std::string(100, 'd') + "/";
    folder += std::string(length - folder.size() - 1, 'e') + "/";
    return folder;
}

}  // namespace

// A data or cache folder whose files' paths would not fit is refused at the
// start, saying why, before anything is made; one that fits is used whole.
TEST(DataFolderTest, AFolderTooLongForItsFilesIsRefusedAtTheStart)
{
    const struct {
        const char* which;
        size_t length;
        bool refused;
    } cases[] = {
        {"--data-dir", platform::FileUtils::kLongestFolder, false},
        {"--data-dir", platform::FileUtils::kLongestFolder + 1, true},
        {"--data-dir", 505, true},
        {"--data-dir", 512, true},
        {"--data-dir", 700, true},
        {"--cache-dir", 512, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.which) + " of " + std::to_string(c.length) + " bytes");
        GameRun run;
        const std::string base = run.File("long/");
        const std::string folder = FolderOfLength(base, c.length);
        ASSERT_EQ(folder.size(), c.length);
        const bool data = std::string(c.which) == "--data-dir";
        const RunResult result =
            run.Run({"--frames", "30", c.which, folder, data ? "--cache-dir" : "--data-dir", run.File("other")});
        if (c.refused) {
            EXPECT_EQ(result.exitCode, 2) << result.errors;
            EXPECT_NE(result.errors.find("bytes long"), std::string::npos) << result.errors;
            EXPECT_FALSE(fs::exists(base)) << "nothing is made";
        } else {
            EXPECT_EQ(result.exitCode, 0) << result.errors;
            EXPECT_TRUE(fs::exists(folder + "board.bin")) << "the files go into the folder, whole";
        }
    }
}
