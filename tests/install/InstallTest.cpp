// The .deb that this build makes, unpacked into a temporary root as dpkg
// would install it: every file where the desktop looks for it, and the
// installed program playing a level from its own installed resources.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/board/BoardFixture.h"
#include "tests/common/Program.h"
#include "tests/e2e/Json.h"

namespace {

namespace fs = std::filesystem;

// Runs a program with its standard output and errors into a file; its exit
// code, or -1 when it did not run or end. Making the package takes longest.
int RunProgram(std::vector<std::string> args, const std::string& output)
{
    testing_game::Program program;
    program.args = std::move(args);
    program.errorsFile = output;
    program.outputToo = true;
    return testing_game::RunProgram(program, std::chrono::minutes(10)).exitCode;
}

std::string Read(const fs::path& path)
{
    return ReadWholeFile(path.string());
}

// Width and height from a PNG's header; 0, 0 when it is none.
std::pair<int, int> PngSize(const fs::path& path)
{
    const std::string data = Read(path);
    if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) return {0, 0};
    auto word = [&](size_t at) {
        return (static_cast<unsigned char>(data[at]) << 24) | (static_cast<unsigned char>(data[at + 1]) << 16) |
               (static_cast<unsigned char>(data[at + 2]) << 8) | static_cast<unsigned char>(data[at + 3]);
    };
    return {static_cast<int>(word(16)), static_cast<int>(word(20))};
}

class InstalledGame : public ::testing::Test {
protected:
    // One package and one root for every case of the suite.
    static void SetUpTestSuite()
    {
        sTemp = new TempFolder("facetfall-install");
        if (!sTemp->Ok()) return;
        sFolder = sTemp->Path();
        // The dependencies the package names come from dpkg-shlibdeps over
        // every file, which takes long and plays no part in installing it.
        const int packed = RunProgram({FACETFALL_CPACK, "--config", FACETFALL_CPACK_CONFIG, "-B", sFolder + "package",
                                       "-D", "CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF"},
                                      sFolder + "cpack.txt");
        for (const fs::directory_entry& e : fs::directory_iterator(sFolder + "package"))
            if (e.path().extension() == ".deb") sPackage = e.path().string();
        if (packed != 0 || sPackage.empty()) return;
        RunProgram({"dpkg-deb", "-x", sPackage, sFolder + "root"}, sFolder + "unpack.txt");
    }
    static void TearDownTestSuite()
    {
        delete sTemp;
        sTemp = nullptr;
    }
    void SetUp() override
    {
        ASSERT_FALSE(sPackage.empty()) << Read(sFolder + "cpack.txt");
        ASSERT_TRUE(fs::is_directory(Usr())) << Read(sFolder + "unpack.txt");
    }

    static fs::path Usr() { return fs::path(sFolder) / "root" / "usr"; }
    static TempFolder* sTemp;
    static std::string sFolder, sPackage;  // the folder ends in "/"
};

TempFolder* InstalledGame::sTemp = nullptr;
std::string InstalledGame::sFolder, InstalledGame::sPackage;

TEST_F(InstalledGame, EveryFileIsWhereTheDesktopLooksAndChecksOut)
{
    const fs::path program = Usr() / FACETFALL_INSTALL_BINDIR / "facetfall";
    ASSERT_TRUE(fs::is_regular_file(program));
    EXPECT_EQ(access(program.c_str(), X_OK), 0);
    const fs::path data = Usr() / FACETFALL_INSTALL_DATADIR;
    EXPECT_TRUE(fs::is_regular_file(data / "GameResources" / "data" / "e_level0.txt")) << "the levels";
    EXPECT_TRUE(fs::is_regular_file(data / "GameResources" / "images" / "jewels.png")) << "the pictures";
    EXPECT_FALSE(fs::exists(data / "contact-sheet.png")) << "the makers' sheet stays at home";

    const fs::path entry = Usr() / "share" / "applications" / (std::string(FACETFALL_APP_ID) + ".desktop");
    const std::string log = sFolder + "validate.txt";
    EXPECT_EQ(RunProgram({"desktop-file-validate", entry.string()}, log), 0) << Read(log);
    EXPECT_NE(Read(entry).find("Exec=facetfall\n"), std::string::npos);
    const fs::path metainfo = Usr() / "share" / "metainfo" / (std::string(FACETFALL_APP_ID) + ".metainfo.xml");
    EXPECT_EQ(RunProgram({"appstreamcli", "validate", "--no-net", metainfo.string()}, log), 0) << Read(log);

    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string side = std::to_string(size);
        const fs::path icon = Usr() / "share" / "icons" / "hicolor" / (side + "x" + side) / "apps" / "facetfall.png";
        EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
    }
    // The man page is --help's: its options and its keys.
    const std::string man = Read(Usr() / "share" / "man" / "man6" / "facetfall.6");
    EXPECT_NE(man.find("fullscreen"), std::string::npos);
    EXPECT_NE(man.find("Alt+Enter"), std::string::npos);
}

// The installed program, started without naming its resources, plays a
// level that exists only in the installed copy: the two-move level in
// place of the second easy one, solved to gold with the keyboard alone.
TEST_F(InstalledGame, PlaysALevelFromItsOwnInstalledResources)
{
    const fs::path levels = Usr() / FACETFALL_INSTALL_DATADIR / "GameResources" / "data";
    std::ofstream(levels / "e_level1.txt") << LevelText(TwoMoves());
    std::ofstream(sFolder + "keys.txt") << "at 200 key right\n"  // the cursor on A
                                        << "at 201 key space\nat 202 key right\nat 203 key right\n"
                                        << "at 240 key enter\nat 250 key down\n"  // on to B
                                        << "at 251 key space\nat 252 key up\nat 280 key enter\n";
    const std::string log = sFolder + "run.txt";
    const std::string state = sFolder + "state.json";
    const int code =
        RunProgram({(Usr() / FACETFALL_INSTALL_BINDIR / "facetfall").string(), "--headless", "--window", "480x320",
                    "--level", "e:2", "--frames", "320", "--seed", "7", "--script", sFolder + "keys.txt", "--data-dir",
                    sFolder + "data", "--cache-dir", sFolder + "cache", "--state-out", state},
                   log);
    ASSERT_EQ(code, 0) << Read(log);
    const e2e::Json s = e2e::Json::Parse(Read(state));
    EXPECT_EQ(s["game"]["level"].Int(), 1);
    EXPECT_EQ(s["game"]["moves"].Int(), 2);
    EXPECT_EQ(s["game"]["result"].Int(), 3) << "gold";
}

}  // namespace
