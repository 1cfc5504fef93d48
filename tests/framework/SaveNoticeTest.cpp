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

    // The first lines of the messages waiting in the scene, first shown first.
    std::vector<std::string> Notices() const
    {
        std::vector<std::string> texts;
        scene.notifications().ForEach([&texts](Notification* n) {
            if (auto* message = dynamic_cast<MessageNotification*>(n)) texts.push_back(message->FirstLine());
        });
        return texts;
    }

    static std::string TextFor(SaveTrouble trouble)
    {
        MessageNotification* message = NewSaveTroubleNotification(trouble);
        const std::string text = message->FirstLine();
        delete message;
        return text;
    }
};

}  // namespace

// The player hears once that saving has stopped, and once that it works
// again, however many saves fail in between; saves elsewhere than the data
// folder (downloads) are not the player's progress.
TEST_F(SaveNoticeTest, SavingThatStopsAndWorksAgainIsToldOnceEach)
{
    const std::string full = TextFor(SaveTrouble::kDiskFull);
    const std::string cannot = TextFor(SaveTrouble::kCannotWrite);
    const std::string again = TextFor(SaveTrouble::kNone);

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
    for (int frame = 0; frame < 1000 && Notices().size() == 2; ++frame) Frames(1);
    EXPECT_EQ(Notices(), (std::vector<std::string>{TextFor(SaveTrouble::kNone)}));
    for (int frame = 0; frame < 1000 && !Notices().empty(); ++frame) Frames(1);
    EXPECT_TRUE(Notices().empty());
}
