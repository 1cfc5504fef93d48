#include "platform/desktop/DesktopHostInfo.h"
#include "storage/SaveStatus.h"
#include "tests/reliability/FileFaults.h"
#include "tests/reliability/SavedFiles.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

using faults::Fault;
using reliability::SavedFile;
using reliability::SavedFiles;

namespace {

class SaveFailureTest : public ::testing::Test {
protected:
    void SetUp() override { reliability::Prepare(mFolders); }
    void TearDown() override
    {
        faults::Disarm();
        Board::SetCacheFolder("");
    }

    std::string Read(const SavedFile& file) const { return mFolders.Data().Read(file.name); }
    bool TemporaryLeft(const SavedFile& file) const { return mFolders.Data().Exists(std::string(file.name) + ".tmp"); }

    GameFolders mFolders;
};

}  // namespace

// A save that fails anywhere on its way to the disk keeps the last file, and
// the next save that can be made is made.
TEST_F(SaveFailureTest, AFailedSaveLeavesTheLastFileWholeAndTheNextSaveWorks)
{
    struct Case {
        Fault fault;
        bool halfWay;  // for short writes: the first half of the file goes out
    };
    const Case cases[] = {{Fault::kOpen, false},  {Fault::kShortWrite, false}, {Fault::kShortWrite, true},
                          {Fault::kFlush, false}, {Fault::kSync, false},       {Fault::kRename, false}};
    for (const SavedFile& file : SavedFiles()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(file.name) + ", " + faults::Name(c.fault) + (c.halfWay ? " half-way" : ""));
            file.save(1);
            const std::string before = Read(file);
            ASSERT_EQ(file.load(), 1);

            faults::Arm(c.fault, c.halfWay ? static_cast<long>(before.size() / 2) : 0);
            file.save(2);
            faults::Disarm();
            ASSERT_GT(faults::Hits(), 0) << "the fault was never reached";
            EXPECT_EQ(Read(file), before);
            EXPECT_EQ(file.load(), 1);
            EXPECT_FALSE(TemporaryLeft(file));

            file.save(3);
            EXPECT_EQ(file.load(), 3);
        }
    }
}

// The kernel's own half-way failure: a file size limit stops the temporary
// file after a few bytes, as a full disk would.
TEST_F(SaveFailureTest, AFileSizeLimitStopsTheSaveHalfWayAndTheOldFileStays)
{
    for (const SavedFile& file : SavedFiles()) {
        SCOPED_TRACE(file.name);
        file.save(1);
        const std::string before = Read(file);
        ASSERT_GT(before.size(), 8u);

        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of killing us
            struct rlimit limit = {8, 8};
            setrlimit(RLIMIT_FSIZE, &limit);
            file.save(2);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(Read(file), before);
        EXPECT_EQ(file.load(), 1);
        EXPECT_FALSE(TemporaryLeft(file));
    }
}

// A real full disk: a small memory-backed file system filled to its last
// block. Mounting it needs root with the right to mount, as the CI machine
// has; elsewhere the test says so and is skipped.
TEST_F(SaveFailureTest, AFullDiskKeepsTheLastFilesAndSavingResumesWhenThereIsRoom)
{
    TempFolder disk;
    if (mount("tmpfs", disk.Path().c_str(), "tmpfs", 0, "size=128k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs on " << disk.Path() << " (" << std::strerror(errno)
                     << "); a full disk needs root with the right to mount";
    struct Unmount {
        std::string path;
        ~Unmount() { umount2(path.c_str(), MNT_DETACH); }
    } unmount{disk.Path()};

    const std::string oldData = Board::GetDataFolder(), oldCache = Board::GetCacheFolder();
    Board::SetDataFolder(disk.Path().c_str());
    Board::SetCacheFolder(disk.Path().c_str());
    std::vector<std::string> before;
    for (const SavedFile& file : SavedFiles()) {
        file.save(1);
        before.push_back(disk.Read(file.name));
    }

    // Fill every block that is left.
    std::FILE* filler = std::fopen(disk.File("filler").c_str(), "wb");
    ASSERT_NE(filler, nullptr);
    const std::string block(4096, 'f');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
    }
    std::fclose(filler);

    // The player is told once that the disk is full, and once that saving
    // works again.
    static std::vector<SaveTrouble> told;
    told.clear();
    ResetSaveStatus();
    SetSaveStatusListener([](SaveTrouble trouble) { told.push_back(trouble); });
    for (size_t i = 0; i < SavedFiles().size(); ++i) {
        const SavedFile& file = SavedFiles()[i];
        SCOPED_TRACE(file.name);
        file.save(2);
        EXPECT_EQ(disk.Read(file.name), before[i]);
        EXPECT_EQ(file.load(), 1);
        EXPECT_FALSE(disk.Exists(std::string(file.name) + ".tmp"));
    }
    EXPECT_EQ(told, std::vector<SaveTrouble>{SaveTrouble::kDiskFull});

    std::remove(disk.File("filler").c_str());
    for (const SavedFile& file : SavedFiles()) {
        SCOPED_TRACE(file.name);
        file.save(3);
        EXPECT_EQ(file.load(), 3);
    }
    EXPECT_EQ(told, (std::vector<SaveTrouble>{SaveTrouble::kDiskFull, SaveTrouble::kNone}));
    SetSaveStatusListener(nullptr);
    Board::SetDataFolder(oldData.c_str());
    Board::SetCacheFolder(oldCache.c_str());
}

// Killed at any moment of endless saving, the file always holds a whole
// generation, never an older one than was last seen.
TEST_F(SaveFailureTest, KilledAtAnyMomentOfASaveLoopTheFileStillLoads)
{
    std::mt19937 random(2024);
    for (const SavedFile& file : SavedFiles()) {
        SCOPED_TRACE(file.name);
        file.save(1);
        int last = 1;
        for (int round = 0; round < 12; ++round) {
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                for (int generation = last + 1;; ++generation) file.save(generation);
            }
            usleep(2000 + random() % 15000);
            kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status));
            const int loaded = file.load();
            ASSERT_GE(loaded, last) << "round " << round;
            last = loaded;
        }
        EXPECT_GT(last, 1) << "no save finished before a kill: the test proved nothing";
        // A temporary file left by the kill is no hindrance to the next save.
        file.save(last + 1);
        EXPECT_EQ(file.load(), last + 1);
        EXPECT_FALSE(TemporaryLeft(file));
    }
}

// A link planted where a save writes its temporary file (or a file left
// there) is replaced, never followed: what it points to stays untouched and
// the save lands in the data folder.
TEST_F(SaveFailureTest, ALinkAtTheTemporaryFileIsNeverFollowed)
{
    TempFolder outside;
    outside.Write("victim", "the player's other file");
    struct Save {
        std::string name;
        std::function<void()> save;
        std::function<bool()> saved;
    };
    std::vector<Save> saves;
    for (const SavedFile& file : SavedFiles())
        saves.push_back({file.name, [&file] { file.save(5); }, [&file] { return file.load() == 5; }});
    saves.push_back({"host_id", [this] { platform::LoadOrCreateHostId(mFolders.Data().Path()); },
                     [this] { return mFolders.Data().Read("host_id").size() == 33; }});

    for (const Save& s : saves) {
        for (const bool link : {true, false}) {
            SCOPED_TRACE(s.name + (link ? ", a link" : ", a stale file"));
            const std::string temporary = mFolders.Data().File(s.name + ".tmp");
            std::filesystem::remove(mFolders.Data().File(s.name));
            if (link)
                ASSERT_EQ(symlink(outside.File("victim").c_str(), temporary.c_str()), 0);
            else
                mFolders.Data().Write(s.name + ".tmp", "left by a save that was cut short");
            s.save();
            EXPECT_EQ(outside.Read("victim"), "the player's other file");
            EXPECT_TRUE(s.saved());
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
        }
    }
}
