/*
 * Tests saving by way of a temporary file that takes the target's place at the end. A file opened
 * with s3eFileOpenReplacing collects its data under the target's name plus ".tmp"; commit or close
 * renames it over the target, and discard removes it. s3eFileWriteReplacing does the whole
 * sequence for one buffer.
 */
#include "storage/s3eFile.h"

#include "tests/common/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

TEST(SafeSave, TheOldFileStaysUntilTheCommit)
{
    TempFolder folder;
    folder.Write("player.bin", "old");
    std::string path = folder.File("player.bin");

    s3eFile* out = s3eFileOpenReplacing(path.c_str());
    ASSERT_NE(out, nullptr);
    // Eight bytes are written, and success is reported as 1, not as the number of bytes.
    EXPECT_EQ(s3eFileWrite("new data", 1, 8, out), 1);
    EXPECT_EQ(folder.Read("player.bin"), "old") << "an interrupted save leaves the old file";
    EXPECT_TRUE(s3eFileCommit(out));
    EXPECT_EQ(folder.Read("player.bin"), "new data");
    EXPECT_FALSE(folder.Exists("player.bin.tmp"));
}

TEST(SafeSave, CloseCommitsAndDiscardKeepsTheOldFile)
{
    TempFolder folder;
    std::string path = folder.File("board.bin");

    s3eFile* first = s3eFileOpenReplacing(path.c_str());
    ASSERT_NE(first, nullptr);
    s3eFileWriteInt32(7, first);
    // Closing counts as success and replaces the target, so a save that has to be abandoned must
    // end in s3eFileDiscard instead.
    s3eFileClose(first);
    // The length is given because the text holds zero bytes, at which a plain literal would end.
    EXPECT_EQ(folder.Read("board.bin"), std::string("\x07\0\0\0", 4));

    s3eFile* second = s3eFileOpenReplacing(path.c_str());
    ASSERT_NE(second, nullptr);
    s3eFileWriteInt32(9, second);
    s3eFileDiscard(second);
    EXPECT_EQ(folder.Read("board.bin"), std::string("\x07\0\0\0", 4));
    EXPECT_FALSE(folder.Exists("board.bin.tmp"));
}

TEST(SafeSave, AFailedRenameReportsFailureAndCleansUp)
{
    TempFolder folder;
    // A folder with something in it cannot be replaced by a file, so writing the temporary file
    // succeeds and the rename is the step that fails.
    std::filesystem::create_directories(folder.File("taken/inside"));
    std::string path = folder.File("taken");

    EXPECT_FALSE(s3eFileWriteReplacing(path.c_str(), "abc", 3));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(folder.Exists("taken.tmp"));

    EXPECT_EQ(s3eFileOpenReplacing(folder.File("missing/x.bin").c_str()), nullptr);
    EXPECT_EQ(s3eFileOpenReplacing(""), nullptr);
}

TEST(SafeSave, WholeBufferForm)
{
    TempFolder folder;
    std::string path = folder.File("hname.bin");
    EXPECT_TRUE(s3eFileWriteReplacing(path.c_str(), "Alice", 5));
    EXPECT_EQ(folder.Read("hname.bin"), "Alice");
    // Zero bytes are a valid save: the old name is replaced by an empty file, not kept.
    EXPECT_TRUE(s3eFileWriteReplacing(path.c_str(), "", 0));
    EXPECT_EQ(folder.Read("hname.bin"), "");
}
