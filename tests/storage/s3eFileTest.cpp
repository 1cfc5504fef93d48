/*
 * Checks the file layer through handles of two kinds: read handles over bytes in memory, used for
 * the text and number parsing, and handles on real files in a temporary folder, used for opening,
 * writing and deleting. A handle carries one position that the reads advance, so the calls within
 * a test depend on their order. Failure shows in return values: null from an open, 0 from a read
 * or write, and -1024 from a character read at the end.
 */
#include "storage/s3eFile.h"

#include "platform/FileUtils.h"
#include "tests/common/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A read handle over a text, kept alive with the handle.
struct MemoryFile {
    explicit MemoryFile(std::string text)
        : bytes(std::move(text)), file(s3eFileOpen(bytes.data(), static_cast<int>(bytes.size())))
    {}
    // The destructor body runs before the members are destroyed, so the handle is closed while its
    // bytes still exist.
    ~MemoryFile() { s3eFileClose(file); }
    // Must stay declared before file: members are initialised in declaration order, and file opens
    // over bytes.data().
    std::string bytes;
    s3eFile* file;
};

// Needs a len of at least 2. With len 1 a read succeeds without consuming any text, so the loop
// would not end while text is left.
std::vector<std::string> ReadAllLines(s3eFile* file, int len)
{
    std::vector<std::string> lines;
    std::vector<char> buffer(len);
    while (s3eFileReadString(buffer.data(), len, file)) lines.push_back(buffer.data());
    return lines;
}

}  // namespace

TEST(s3eFileOpen, MissingEmptyAndBadModesGiveNull)
{
    TempFolder folder;
    folder.Write("empty.bin", "");
    folder.Write("one.bin", "x");

    EXPECT_EQ(s3eFileOpen(folder.File("missing.bin").c_str(), "rb"), nullptr);
    // An empty file is refused just like a missing one, so a null handle does not tell the two
    // apart.
    EXPECT_EQ(s3eFileOpen(folder.File("empty.bin").c_str(), "rb"), nullptr);
    EXPECT_EQ(s3eFileOpen(folder.Path().c_str(), "rb"), nullptr) << "a folder is not a file";
    EXPECT_EQ(s3eFileOpen(folder.File("one.bin").c_str(), "ab"), nullptr);
    EXPECT_EQ(s3eFileOpen(folder.File("one.bin").c_str(), ""), nullptr);
    EXPECT_EQ(s3eFileOpen(static_cast<const char*>(nullptr), "rb"), nullptr);
    // The literal 0 is an int, so this call picks the overload for memory, with a length of zero,
    // and not the one that takes a mode.
    EXPECT_EQ(s3eFileOpen("abc", 0), nullptr);
    // Opening for writing does not create the missing parent folder.
    EXPECT_EQ(s3eFileOpen(folder.File("nofolder/x.bin").c_str(), "wb"), nullptr);

    s3eFile* file = s3eFileOpen(folder.File("one.bin").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(s3eFileGetSize(file), 1);
    s3eFileClose(file);
}

TEST(s3eFileOpen, RelativeNamesAreFoundAlongTheSearchPath)
{
    TempFolder folder;
    // The search path is shared by the whole process, so it is saved here and put back at the end
    // for the tests that follow.
    std::string saved = platform::FileUtils::GetSearchPath();
    platform::FileUtils::SetSearchPath(folder.Path());
    std::filesystem::create_directories(folder.File("GameResources/data"));
    folder.Write("GameResources/data/e_level1.txt", "3 4");

    s3eFile* file = s3eFileOpen("GameResources/data/e_level1.txt", "rb");
    ASSERT_NE(file, nullptr);
    int a = 0, b = 0;
    EXPECT_TRUE(s3eFileReadInt(&a, file) && s3eFileReadInt(&b, file));
    EXPECT_EQ(a * 10 + b, 34);
    s3eFileClose(file);
    EXPECT_TRUE(s3eFileCheckExists("GameResources/data/e_level1.txt"));
    EXPECT_FALSE(s3eFileCheckExists("GameResources/data/e_level2.txt"));
    EXPECT_EQ(s3eFileOpen("GameResources/data/e_level2.txt", "rb"), nullptr);

    platform::FileUtils::SetSearchPath(saved);
}

TEST(s3eFileReadString, LineBreaksOfEveryKindReadAsOneBreak)
{
    // The third text mixes the break styles and adds blank lines: a run of breaks after a line is
    // swallowed whole, so neither blank lines nor trailing breaks add entries.
    const char* texts[] = {"alpha\r\nbeta\r\ngamma", "alpha\nbeta\ngamma\n", "alpha\n\n\r\n\nbeta\r\r\ngamma\r\n\r\n"};
    for (const char* text : texts) {
        MemoryFile m(text);
        EXPECT_EQ(ReadAllLines(m.file, 64), (std::vector<std::string>{"alpha", "beta", "gamma"})) << text;
        EXPECT_TRUE(s3eFileEOF(m.file));
    }
}

TEST(s3eFileReadString, LongLinesComeInPiecesOfLenMinusOne)
{
    // A len of 4 holds three characters and the terminator. The ten letters come as 3 + 3 + 3 + 1,
    // and the break after "j" keeps "xy" out of the last piece.
    MemoryFile m("abcdefghij\nxy");
    EXPECT_EQ(ReadAllLines(m.file, 4), (std::vector<std::string>{"abc", "def", "ghi", "j", "xy"}));
}

TEST(s3eFileReadString, EdgesOfTheBuffer)
{
    MemoryFile m("\nab\ncd");
    char line[8] = "unset";
    ASSERT_EQ(s3eFileReadString(line, 8, m.file), 1);
    EXPECT_STREQ(line, "") << "data starting with a break gives one empty line";
    // A len of 0 leaves no room even for the terminator, so the call fails and the position stays
    // where it was.
    EXPECT_EQ(s3eFileReadString(line, 0, m.file), 0);
    ASSERT_EQ(s3eFileReadString(line, 1, m.file), 1);
    EXPECT_STREQ(line, "") << "len 1 stores only the terminator";
    // len 1 consumed nothing but the breaks after the position; "ab" is still there.
    ASSERT_EQ(s3eFileReadString(line, 8, m.file), 1);
    EXPECT_STREQ(line, "ab");
    ASSERT_EQ(s3eFileReadString(line, 8, m.file), 1);
    EXPECT_STREQ(line, "cd");

    std::strcpy(line, "kept");
    EXPECT_EQ(s3eFileReadString(line, 8, m.file), 0);
    EXPECT_STREQ(line, "kept") << "at the end dst is untouched";
}

TEST(s3eFileReadInt, ReadsSignedTokensOverWhitespace)
{
    MemoryFile m("  -17\r\n42");
    int value = 0;
    ASSERT_EQ(s3eFileReadInt(&value, m.file), 1);
    EXPECT_EQ(value, -17);
    ASSERT_EQ(s3eFileReadInt(&value, m.file), 1);
    EXPECT_EQ(value, 42);
    // At the end of the data the call fails and leaves the 42 of the previous read in place.
    EXPECT_EQ(s3eFileReadInt(&value, m.file), 0);
    EXPECT_EQ(value, 42);
}

TEST(s3eFileReadInt, StopsAtTheFirstByteThatIsNotPartOfANumber)
{
    MemoryFile m("12abc");
    int value = 0;
    ASSERT_EQ(s3eFileReadInt(&value, m.file), 1);
    EXPECT_EQ(value, 12);
    // A failed read does not move past the 'a', so repeating the call fails again. A caller has to
    // consume the byte by other means to get on.
    EXPECT_EQ(s3eFileReadInt(&value, m.file), 0);
    EXPECT_EQ(s3eFileReadInt(&value, m.file), 0);
    EXPECT_EQ(s3eFileReadChar(m.file), 'a') << "the offending byte is not consumed";

    // A lone minus counts as a number of value 0, but a leading plus is refused. Values beyond the
    // range of int are clamped to INT_MAX or INT_MIN instead of wrapping round.
    struct Case {
        const char* text;
        int ok;
        int value;
    } cases[] = {
        {"-", 1, 0},
        {"+5", 0, 0},
        {"\t\n", 0, 0},
        {"007", 1, 7},
        {"2147483647", 1, INT_MAX},
        {"-2147483648", 1, INT_MIN},
        {"99999999999999999999999", 1, INT_MAX},
        {"-99999999999999999999999", 1, INT_MIN},
    };
    for (const Case& c : cases) {
        MemoryFile f(c.text);
        int v = 0;
        EXPECT_EQ(s3eFileReadInt(&v, f.file), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(s3eFileReadInt, AnOverlongTokenIsConsumedWhole)
{
    // If the reader stopped after a fixed number of digits, the second call would return the rest
    // of the long token instead of 5.
    MemoryFile m("123456789012345678901234567890 5");
    int value = 0;
    ASSERT_EQ(s3eFileReadInt(&value, m.file), 1);
    ASSERT_EQ(s3eFileReadInt(&value, m.file), 1);
    EXPECT_EQ(value, 5);
}

TEST(s3eFileReadChar, SignedBytesAndTheEnd)
{
    // The literal is split because 'A' is a hex digit and would otherwise be taken into the \xE9
    // escape.
    MemoryFile m(
        "\xE9"
        "A");
    // 0xE9 is 233, which as a signed byte is 233 - 256 = -23.
    EXPECT_EQ(s3eFileReadChar(m.file), -23);
    EXPECT_EQ(s3eFileReadChar(m.file), 'A');
    // The end marker lies outside -128..127, so no byte of data can be mistaken for it.
    EXPECT_EQ(s3eFileReadChar(m.file), -1024);
    // The read at the end did not advance, so one step back lands on 'A'.
    s3eFileUnreadChar(m.file);
    EXPECT_EQ(s3eFileReadChar(m.file), 'A');
    s3eFileRewind(m.file);
    s3eFileUnreadChar(m.file);
    EXPECT_EQ(s3eFileReadChar(m.file), -23) << "unread never goes below 0";
}

TEST(s3eFileRead, IsAllOrNothingAndStepStaysInRange)
{
    MemoryFile m("abcdef");
    char block[8] = {};
    // The result is 1 for success, not the number of elements; 2 x 2 = 4 bytes are taken.
    ASSERT_EQ(s3eFileRead(block, 2, 2, m.file), 1);
    EXPECT_EQ(std::string(block, 4), "abcd");
    std::memset(block, 0, sizeof block);
    // Three bytes are asked for and two are left, so nothing is copied, not even the two.
    EXPECT_EQ(s3eFileRead(block, 3, 1, m.file), 0);
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(s3eFileRead(block, -1, 1, m.file), 0);
    ASSERT_EQ(s3eFileRead(block, 1, 2, m.file), 1) << "the position stayed after the failed read";
    EXPECT_EQ(std::string(block, 2), "ef");

    // Steps are clamped to 0..6 here: -100 lands on 0, +100 on the end, and -1 from there on 'f'
    // at 5.
    m.file->Step(-100);
    EXPECT_EQ(s3eFileReadChar(m.file), 'a');
    m.file->Step(100);
    EXPECT_TRUE(s3eFileEOF(m.file));
    m.file->Step(-1);
    EXPECT_EQ(s3eFileReadChar(m.file), 'f');
}

TEST(s3eFileWrite, ReadAndWriteHandlesRefuseEachOthersOperations)
{
    TempFolder folder;
    std::string path = folder.File("out.bin");
    s3eFile* out = s3eFileOpen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    char byte = 0;
    int value = 0;
    char line[4];
    EXPECT_EQ(s3eFileRead(&byte, 1, 1, out), 0);
    EXPECT_EQ(s3eFileReadChar(out), -1024);
    EXPECT_EQ(s3eFileReadString(line, 4, out), 0);
    EXPECT_EQ(s3eFileReadInt(&value, out), 0);
    // A write handle counts as being at its end, so a loop that reads until the end stops at once.
    EXPECT_TRUE(s3eFileEOF(out));
    EXPECT_EQ(s3eFileGetSize(out), 0);
    EXPECT_NE(out->GetFile(), nullptr);
    EXPECT_EQ(s3eFileWrite("hi\n", 1, 3, out), 1);
    s3eFileClose(out);

    s3eFile* in = s3eFileOpen(path.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->GetFile(), nullptr);
    EXPECT_EQ(s3eFileWrite("x", 1, 1, in), 0);
    ASSERT_EQ(in->ReadLine(line, 4), 1);
    EXPECT_STREQ(line, "hi");
    s3eFileClose(in);

    // Here 0 means success, the reverse of the read and write calls.
    EXPECT_EQ(s3eFileDelete(path.c_str()), 0);
    EXPECT_FALSE(folder.Exists("out.bin"));
    EXPECT_NE(s3eFileDelete(path.c_str()), 0);
}

TEST(s3eFileWrite, ALargeWriteToAFullDeviceReportsFailure)
{
    s3eFile* out = s3eFileOpen("/dev/full", "wb");
    if (!out) GTEST_SKIP() << "no /dev/full here";
    // 64 KiB is more than a usual stdio buffer holds, so the error shows in the write itself and
    // not only at a later flush.
    std::vector<char> block(1 << 16, 'x');
    EXPECT_EQ(s3eFileWrite(block.data(), 1, static_cast<int>(block.size()), out), 0);
    EXPECT_FALSE(s3eFileCommit(out));
}

TEST(s3eFileInt32, FieldsAreLittleEndianAndRoundTrip)
{
    TempFolder folder;
    std::string path = folder.File("fields.bin");
    s3eFile* out = s3eFileOpen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(s3eFileWriteInt32(0x01020304, out), 1);
    EXPECT_EQ(s3eFileWriteInt32(-2, out), 1);
    EXPECT_EQ(s3eFileWriteFloat(0.75f, out), 1);
    s3eFileClose(out);
    // The low byte comes first: 0x01020304 is stored as 04 03 02 01, and -2, which is 0xFFFFFFFE,
    // as FE FF FF FF.
    EXPECT_EQ(folder.Read("fields.bin").substr(0, 8), std::string("\x04\x03\x02\x01\xFE\xFF\xFF\xFF", 8));

    s3eFile* in = s3eFileOpen(path.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    int32_t a = 0, b = 0;
    float f = 0;
    EXPECT_EQ(s3eFileReadInt32(&a, in), 1);
    EXPECT_EQ(s3eFileReadInt32(&b, in), 1);
    EXPECT_EQ(s3eFileReadFloat(&f, in), 1);
    // The failed read must leave a alone, since its value is compared only afterwards.
    EXPECT_EQ(s3eFileReadInt32(&a, in), 0) << "nothing left";
    EXPECT_EQ(a, 0x01020304);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(f, 0.75f);
    s3eFileClose(in);
}
