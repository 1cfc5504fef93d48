#include "platform/FileUtils.h"

#include "tests/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Restores the search path a test changes. (The writable path is left on the
// test's folder: asking for the default would create it in the home folder.)
struct SavedFolders {
    SavedFolders() : search(platform::FileUtils::GetSearchPath()) {}
    ~SavedFolders() { platform::FileUtils::SetSearchPath(search); }
    std::string search;
};

}  // namespace

TEST(FileUtils, WritablePathIsAbsoluteCreatedAndEndsInSlash)
{
    TempFolder folder;

    platform::FileUtils::SetWritablePath(folder.Path() + "nested/data");
    EXPECT_EQ(platform::FileUtils::GetWritablePath(), folder.Path() + "nested/data/");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "nested/data"));

    std::string cwd = std::filesystem::current_path().string();
    ASSERT_EQ(chdir(folder.Path().c_str()), 0);
    platform::FileUtils::SetWritablePath("rel");
    std::string relative = platform::FileUtils::GetWritablePath();
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    EXPECT_EQ(relative.front(), '/');
    EXPECT_EQ(relative.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "rel"));
}

TEST(FileUtils, DefaultWritablePathFollowsXdgDataHome)
{
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/somewhere/share", 1);
    EXPECT_EQ(platform::FileUtils::DefaultWritablePath(), "/somewhere/share/facetfall/");
    setenv("XDG_DATA_HOME", "not-absolute", 1);
    std::string fallback = platform::FileUtils::DefaultWritablePath();
    EXPECT_EQ(fallback.substr(fallback.size() - 23), ".local/share/facetfall/");
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

TEST(FileUtils, RelativeNamesResolveAlongTheSearchPathOnly)
{
    TempFolder folder;
    SavedFolders saved;
    folder.Write("main_menu.png", "png");
    std::filesystem::create_directories(folder.File("GameResources"));

    platform::FileUtils::SetSearchPath(folder.Path().substr(0, folder.Path().size() - 1));
    EXPECT_EQ(platform::FileUtils::GetSearchPath(), folder.Path());
    EXPECT_EQ(platform::FileUtils::FullPathForFilename("main_menu.png"), folder.File("main_menu.png"));
    EXPECT_EQ(platform::FileUtils::FullPathForFilename("absent.png"), "");
    EXPECT_EQ(platform::FileUtils::FullPathForFilename("GameResources"), "") << "folders are not files";
    EXPECT_EQ(platform::FileUtils::FullPathForFilename(""), "");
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
    for (size_t i = 0; i < big.size(); i++) big[i] = static_cast<char>(i * 7);
    folder.Write("big.bin", big);
    folder.Write("empty.bin", "");

    std::vector<unsigned char> data{1, 2, 3};
    ASSERT_TRUE(platform::FileUtils::GetFileData(folder.File("big.bin"), data));
    EXPECT_EQ(std::string(data.begin(), data.end()), big);
    EXPECT_TRUE(platform::FileUtils::GetFileData(folder.File("empty.bin"), data));
    EXPECT_TRUE(data.empty());

    data.assign(3, 1);
    EXPECT_FALSE(platform::FileUtils::GetFileData(folder.File("missing.bin"), data));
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
    EXPECT_FALSE(platform::FileUtils::ReplaceFile(folder.File("a.tmp"), folder.File("a.bin")));
}
