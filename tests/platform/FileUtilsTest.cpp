/*
 * Checks how the game finds, reads and replaces files, working in temporary folders. The writable
 * path, search path, saved hook and resource source are process-wide settings, so a test that
 * changes the search path or installs a callback puts it back before it ends. Relative names are
 * resolved along the search path, and a missing one may be fetched by the resource source. Some
 * tests also change the working directory or the environment, and restore these as well.
 */
#include "platform/FileUtils.h"

#include "tests/common/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Restores the search path a test changes. (The writable path is left on the
// test's folder: asking for the default would create it in the home folder.)
struct SavedFolders {
    // The constructor copies the search path and the destructor sets it again, so it comes back
    // even when a failed ASSERT leaves the test early.
    SavedFolders() : search(platform::FileUtils::GetSearchPath()) {}
    ~SavedFolders() { platform::FileUtils::SetSearchPath(search); }
    std::string search;
};

}  // namespace

TEST(FileUtils, WritablePathIsAbsoluteCreatedAndEndsInSlash)
{
    TempFolder folder;

    // Neither folder exists yet, so the setter has to create both levels, and it adds the closing
    // slash itself.
    platform::FileUtils::SetWritablePath(folder.Path() + "nested/data");
    EXPECT_EQ(platform::FileUtils::GetWritablePath(), folder.Path() + "nested/data/");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "nested/data"));

    std::string cwd = std::filesystem::current_path().string();
    ASSERT_EQ(chdir(folder.Path().c_str()), 0);
    platform::FileUtils::SetWritablePath("rel");
    // The path is read while the temporary folder is still the working directory. It has to start
    // with a slash by then, or it would point elsewhere after a later chdir.
    std::string relative = platform::FileUtils::GetWritablePath();
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    EXPECT_EQ(relative.front(), '/');
    EXPECT_EQ(relative.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "rel"));
}

TEST(FileUtils, DefaultWritablePathFollowsXdgDataHome)
{
    const char* old = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    // Afterwards old serves just to tell an unset variable from a set one.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/somewhere/share", 1);
    EXPECT_EQ(platform::FileUtils::DefaultWritablePath(), "/somewhere/share/facetfall/");
    setenv("XDG_DATA_HOME", "not-absolute", 1);
    std::string fallback = platform::FileUtils::DefaultWritablePath();
    // A relative XDG_DATA_HOME is ignored in favour of the home folder. The suffix compared is 23
    // characters long, which leaves out the part that differs between users.
    EXPECT_EQ(fallback.substr(fallback.size() - 23), ".local/share/facetfall/");
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(FileUtils, RelativeNamesResolveAlongTheSearchPathOnly)
{
    TempFolder folder;
    SavedFolders saved;
    folder.Write("main_menu.png", "png");
    std::filesystem::create_directories(folder.File("GameResources"));

    // The closing slash is cut off here to show that the setter puts it back.
    platform::FileUtils::SetSearchPath(folder.Path().substr(0, folder.Path().size() - 1));
    EXPECT_EQ(platform::FileUtils::GetSearchPath(), folder.Path());
    EXPECT_EQ(platform::FileUtils::FullPathForFilename("main_menu.png"), folder.File("main_menu.png"));
    EXPECT_EQ(platform::FileUtils::FullPathForFilename("absent.png"), "");
    EXPECT_EQ(platform::FileUtils::FullPathForFilename("GameResources"), "") << "folders are not files";
    EXPECT_EQ(platform::FileUtils::FullPathForFilename(""), "");
    // An absolute name comes back unchanged whether or not the file exists, while a missing
    // relative name gives an empty string. IsFileExist does look at the disk for both kinds.
    EXPECT_EQ(platform::FileUtils::FullPathForFilename("/abs/x.bin"), "/abs/x.bin");

    EXPECT_TRUE(platform::FileUtils::IsFileExist("main_menu.png"));
    EXPECT_TRUE(platform::FileUtils::IsFileExist(folder.File("main_menu.png")));
    EXPECT_FALSE(platform::FileUtils::IsFileExist("absent.png"));
    EXPECT_FALSE(platform::FileUtils::IsFileExist("/abs/x.bin"));
}

TEST(FileUtils, GetFileDataReadsWholeFiles)
{
    TempFolder folder;
    std::string big(100000, '\0');
    // As 7 is odd, the pattern runs through all 256 byte values, zeros and line ends included, so
    // a text-mode or string-based read would show.
    for (size_t i = 0; i < big.size(); i++) big[i] = static_cast<char>(i * 7);
    folder.Write("big.bin", big);
    folder.Write("empty.bin", "");

    // The vector starts with old contents to show that a read replaces them rather than appending.
    std::vector<unsigned char> data{1, 2, 3};
    ASSERT_TRUE(platform::FileUtils::GetFileData(folder.File("big.bin"), data));
    EXPECT_EQ(std::string(data.begin(), data.end()), big);
    EXPECT_TRUE(platform::FileUtils::GetFileData(folder.File("empty.bin"), data));
    EXPECT_TRUE(data.empty());

    data.assign(3, 1);
    EXPECT_FALSE(platform::FileUtils::GetFileData(folder.File("missing.bin"), data));
    // A failed read empties the vector too, so a caller cannot take stale bytes for the file's.
    EXPECT_TRUE(data.empty());
    EXPECT_FALSE(platform::FileUtils::GetFileData(folder.Path(), data));
}

TEST(FileUtils, ReplaceFileRenamesOverTheOldOne)
{
    TempFolder folder;
    folder.Write("a.tmp", "new");
    folder.Write("a.bin", "old");
    EXPECT_TRUE(platform::FileUtils::ReplaceFile(folder.File("a.tmp"), folder.File("a.bin")));
    EXPECT_EQ(folder.Read("a.bin"), "new");
    EXPECT_FALSE(folder.Exists("a.tmp"));
    // The first call moved a.tmp away, so repeating it finds no source and fails.
    EXPECT_FALSE(platform::FileUtils::ReplaceFile(folder.File("a.tmp"), folder.File("a.bin")));
}

namespace {

// Kept at file scope because the hook is a plain function that receives nothing but the path. It
// outlives a test, so the test clears it first.
std::vector<std::string> sSaved;
void NoteSaved(const std::string& path)
{
    sSaved.push_back(path);
}

std::vector<std::string> sAsked;
// Brings only "late.txt", as a page's port brings a resource from its server.
bool BringLateFile(const std::string& fullPath)
{
    // Noted before the name is examined, so requests that are turned down are listed as well.
    sAsked.push_back(fullPath);
    const std::string name = "late.txt";
    // The length is compared first, because the unsigned subtraction would wrap round for a path
    // shorter than the name.
    if (fullPath.size() < name.size() || fullPath.compare(fullPath.size() - name.size(), name.size(), name) != 0)
        return false;
    // The file has to be written at the very path asked for, since that is the path the lookup
    // then returns.
    std::FILE* f = std::fopen(fullPath.c_str(), "wb");
    if (!f) return false;
    std::fputs("here now", f);
    std::fclose(f);
    return true;
}

}  // namespace

TEST(FileUtils, SavedHookHearsEveryReplacedFileAndNoFailedOne)
{
    TempFolder folder;
    sSaved.clear();
    platform::FileUtils::SetSavedHook(&NoteSaved);
    folder.Write("a.tmp", "new");
    EXPECT_TRUE(platform::FileUtils::ReplaceFile(folder.File("a.tmp"), folder.File("a.bin")));
    EXPECT_FALSE(platform::FileUtils::ReplaceFile(folder.File("gone.tmp"), folder.File("b.bin")));
    platform::FileUtils::SetSavedHook(nullptr);
    // The hook is told the destination, not the temporary name, and the failed replacement leaves
    // no entry.
    EXPECT_EQ(sSaved, std::vector<std::string>{folder.File("a.bin")});
}

TEST(FileUtils, ResourceSourceBringsMissingResourcesOnly)
{
    SavedFolders saved;
    TempFolder folder;
    folder.Write("present.txt", "x");
    platform::FileUtils::SetSearchPath(folder.Path());
    sAsked.clear();
    platform::FileUtils::SetResourceSource(&BringLateFile);

    EXPECT_EQ(platform::FileUtils::FullPathForFilename("present.txt"), folder.File("present.txt"));
    EXPECT_EQ(platform::FileUtils::FullPathForFilename("late.txt"), folder.File("late.txt"));
    EXPECT_EQ(folder.Read("late.txt"), "here now");
    // An existence check asks the source as well, so never.txt is requested although nobody opens
    // it.
    EXPECT_FALSE(platform::FileUtils::IsFileExist("never.txt"));
    // Absolute names are not resources.
    EXPECT_EQ(platform::FileUtils::FullPathForFilename(folder.File("absent.txt")), folder.File("absent.txt"));
    platform::FileUtils::SetResourceSource(nullptr);

    // Two requests in all: the file already present and the absolute name never reached the
    // source.
    EXPECT_EQ(sAsked, (std::vector<std::string>{folder.File("late.txt"), folder.File("never.txt")}));
}

// A reader takes regular files only, and never more than it allows: a pipe
// or a device in a file's place is refused at once, without waiting for a
// writer and without reading without end.
TEST(FileUtils, ReadFileTakesRegularFilesUpToTheReadersBound)
{
    using platform::FileUtils;
    using Result = FileUtils::ReadResult;
    TempFolder folder;
    folder.Write("small.bin", "12345678");
    folder.Write("empty.bin", "");
    std::filesystem::create_directory(folder.File("folder"));
    ASSERT_EQ(mkfifo(folder.File("pipe").c_str(), 0644), 0);
    // Links give the devices a name inside the folder, as creating device nodes takes special
    // rights. They also show that the type is judged after following the link.
    ASSERT_EQ(symlink("/dev/zero", folder.File("zeros").c_str()), 0);
    ASSERT_EQ(symlink("/dev/urandom", folder.File("noise").c_str()), 0);
    ASSERT_EQ(symlink(folder.File("small.bin").c_str(), folder.File("link").c_str()), 0);

    // The bound is inclusive: 8 bytes fit a limit of 8 but not one of 7. An empty file is a
    // successful read, distinct from a missing one.
    const struct {
        const char* name;
        size_t largest;
        Result result;
        std::string bytes;
    } cases[] = {
        {"small.bin", 8, Result::kRead, "12345678"},
        {"small.bin", 7, Result::kTooLarge, ""},
        {"empty.bin", 8, Result::kRead, ""},
        {"link", 8, Result::kRead, "12345678"},
        {"missing.bin", 8, Result::kMissing, ""},
        {"folder", 8, Result::kNotAFile, ""},
        {"pipe", 8, Result::kNotAFile, ""},
        {"zeros", FileUtils::kLargestFile, Result::kNotAFile, ""},
        {"noise", FileUtils::kLargestFile, Result::kNotAFile, ""},
    };
    for (const auto& c : cases) {
        // The leftover byte has to be gone after every outcome, refusals included.
        std::vector<unsigned char> out{9};
        EXPECT_EQ(FileUtils::ReadFile(folder.File(c.name), c.largest, out), c.result) << c.name;
        EXPECT_EQ(std::string(out.begin(), out.end()), c.bytes) << c.name;
    }
}

// Resources come from the resource folder only: without one, or for a name
// it lacks, nothing is looked for in the working directory.
TEST(FileUtils, RelativeNamesAreNeverLookedForInTheWorkingDirectory)
{
    // The picture exists in work alone, so finding it at all would mean that the working directory
    // had been searched.
    TempFolder work, resources;
    SavedFolders saved;
    work.Write("main_menu.png", "png");
    const std::string cwd = std::filesystem::current_path().string();
    ASSERT_EQ(chdir(work.Path().c_str()), 0);
    platform::FileUtils::SetSearchPath("");
    const std::string withoutFolder = platform::FileUtils::FullPathForFilename("main_menu.png");
    platform::FileUtils::SetSearchPath(resources.Path());
    const std::string withFolder = platform::FileUtils::FullPathForFilename("main_menu.png");
    // PathForFilename says where a resource belongs even when it is absent, unlike
    // FullPathForFilename.
    const std::string where = platform::FileUtils::PathForFilename("main_menu.png");
    // The results are collected first and checked after the way back, so the working directory is
    // restored before the comparisons.
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    EXPECT_EQ(withoutFolder, "");
    EXPECT_EQ(withFolder, "");
    EXPECT_EQ(where, resources.File("main_menu.png"));
}
