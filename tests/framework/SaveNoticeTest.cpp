#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "framework/SaveNotice.h"
#include "storage/SaveStatus.h"
#include "storage/s3eFile.h"

namespace {

class SaveNoticeTest : public SceneTest {
protected:
    SaveNoticeTest()
    {
        ResetSaveStatus();
        ShowSaveTroubleNotices();
    }
    ~SaveNoticeTest() override
    {
        SetSaveStatusListener(nullptr);
        ResetSaveStatus();
    }

    bool Save(const std::string& name)
    {
        const std::string path = dataFolder.File(name);
        return s3eFileWriteReplacing(path.c_str(), "data", 4);
    }

    // The texts of the notices waiting in the scene, first shown first.
    std::vector<std::string> Notices() const
    {
        std::vector<std::string> texts;
        scene.notifications().ForEach([&texts](Notification* n) {
            if (auto* notice = dynamic_cast<SaveNotice*>(n)) texts.push_back(notice->Text());
        });
        return texts;
    }
};

}  // namespace

// The player hears once that saving has stopped, and once that it works
// again, however many saves fail in between; saves elsewhere than the data
// folder (downloads) are not the player's progress.
TEST_F(SaveNoticeTest, SavingThatStopsAndWorksAgainIsToldOnceEach)
{
    const std::string full = SaveNotice::TextFor(SaveTrouble::kDiskFull);
    const std::string cannot = SaveNotice::TextFor(SaveTrouble::kCannotWrite);
    const std::string again = SaveNotice::TextFor(SaveTrouble::kNone);

    EXPECT_TRUE(Save("player.bin"));
    EXPECT_TRUE(Notices().empty()) << "saves that work are no news";

    NoteSave(dataFolder.File("player.bin"), false, ENOSPC);
    NoteSave(dataFolder.File("board.bin"), false, ENOSPC);
    NoteSave(dataFolder.File("ud.bin"), false, EIO);
    NoteSave("/somewhere/else/newsb7.png", true, 0);
    EXPECT_EQ(Notices(), (std::vector<std::string>{full}));

    // A real failure: the temporary file's place is taken by a folder.
    EXPECT_TRUE(Save("rd.bin"));
    EXPECT_EQ(Notices(), (std::vector<std::string>{full, again}));
    ASSERT_EQ(mkdir(dataFolder.File("hname.bin.tmp").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(dataFolder.File("hname.bin.tmp/inside").c_str(), 0755), 0);
    EXPECT_FALSE(Save("hname.bin"));
    EXPECT_EQ(Notices(), (std::vector<std::string>{full, again, cannot}));
    EXPECT_EQ(CurrentSaveTrouble(), SaveTrouble::kCannotWrite);
}

// A notice is shown for its time, one after the other, and then goes.
TEST_F(SaveNoticeTest, NoticesAreShownOneAfterTheOtherForTheirTime)
{
    NoteSave(dataFolder.File("player.bin"), false, ENOSPC);
    NoteSave(dataFolder.File("player.bin"), true, 0);
    ASSERT_EQ(Notices().size(), 2u);
    const int frames = static_cast<int>(SaveNotice::kShownSteps / (100.0f / 60)) + 2;
    Frames(frames);
    EXPECT_EQ(Notices(), (std::vector<std::string>{SaveNotice::TextFor(SaveTrouble::kNone)}));
    Frames(frames);
    EXPECT_TRUE(Notices().empty());
}
