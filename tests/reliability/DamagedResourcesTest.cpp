#include "tests/reliability/Soak.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using reliability::GameRun;

namespace {

// What happens to one resource file.
enum class Damage { kKeep, kRemove, kCutShort, kNoise, kSwapped };

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A copy of the generated resources in the run's folder, damaged file by
// file as the chooser says.
fs::path DamagedCopy(const GameRun& run, const std::function<Damage(const fs::path&)>& choose, unsigned seed)
{
    const fs::path copy = run.File("resources");
    fs::copy(FACETFALL_RESOURCE_DIR, copy, fs::copy_options::recursive);
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(copy))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::mt19937 random(seed);
    for (const fs::path& file : files) {
        const std::string bytes = ReadBytes(file);
        switch (choose(file)) {
            case Damage::kKeep:
                break;
            case Damage::kRemove:
                fs::remove(file);
                break;
            case Damage::kCutShort:
                WriteBytes(file, bytes.substr(0, bytes.empty() ? 0 : random() % bytes.size()));
                break;
            case Damage::kNoise: {
                std::string noise = bytes.substr(0, 16);  // the file's own header, then rubbish
                for (size_t i = 0, n = 64 + random() % 4096; i < n; ++i) noise += static_cast<char>(random());
                WriteBytes(file, noise);
                break;
            }
            case Damage::kSwapped:
                WriteBytes(file, ReadBytes(files[random() % files.size()]));  // another file's bytes, perhaps gone
                break;
        }
    }
    return copy;
}

bool Ends(const fs::path& file, const char* ending)
{
    return file.extension() == ending;
}
bool InFolder(const fs::path& file, const char* folder)
{
    return file.string().find(folder) != std::string::npos;
}

struct Case {
    const char* what;
    std::function<Damage(const fs::path&)> choose;
};

}  // namespace

// With pictures, fonts, sounds or level files missing or damaged, the game
// comes up and plays on: what cannot be loaded is not drawn, not written or
// not heard, and nothing crashes.
TEST(DamagedResources, TheGameRunsOnMissingAndDamagedResources)
{
    std::mt19937 mix(5);
    const Case cases[] = {
        {"every picture missing", [](const fs::path& f) { return Ends(f, ".png") ? Damage::kRemove : Damage::kKeep; }},
        {"every picture cut short",
         [](const fs::path& f) { return Ends(f, ".png") ? Damage::kCutShort : Damage::kKeep; }},
        {"every picture noise", [](const fs::path& f) { return Ends(f, ".png") ? Damage::kNoise : Damage::kKeep; }},
        {"every font missing",
         [](const fs::path& f) { return InFolder(f, "fonts/") ? Damage::kRemove : Damage::kKeep; }},
        {"every font noise", [](const fs::path& f) { return InFolder(f, "fonts/") ? Damage::kNoise : Damage::kKeep; }},
        {"every sound missing",
         [](const fs::path& f) { return InFolder(f, "soundfx/") ? Damage::kRemove : Damage::kKeep; }},
        {"every sound cut short",
         [](const fs::path& f) { return InFolder(f, "soundfx/") ? Damage::kCutShort : Damage::kKeep; }},
        {"every level file missing",
         [](const fs::path& f) { return InFolder(f, "data/") ? Damage::kRemove : Damage::kKeep; }},
        {"every level file noise",
         [](const fs::path& f) { return InFolder(f, "data/") ? Damage::kNoise : Damage::kKeep; }},
        {"a bit of everything", [&mix](const fs::path&) { return static_cast<Damage>(mix() % 5); }},
        {"nothing at all", [](const fs::path&) { return Damage::kRemove; }},
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRun run;
        const fs::path resources = DamagedCopy(run, c.choose, seed);
        const reliability::SoakRun soak = reliability::RunMonkey(run, seed++, 900, {"--resources", resources.string()});
        EXPECT_TRUE(reliability::RanWell(soak, 900));
    }
}

// Every picture cut inside its first chunk (after byte 41 or 45, where a
// decoder that goes on after a fault once warned without end; the pictures
// take turns): the game comes up and runs its frames, and each picture that
// does not load is named once in the log, however often a screen asks for it.
TEST(DamagedResources, PicturesCutInsideAChunkAreMissingAndSaySoOnce)
{
    GameRun run;
    const fs::path resources = run.File("resources");
    fs::copy(FACETFALL_RESOURCE_DIR, resources, fs::copy_options::recursive);
    std::vector<std::string> pictures;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(resources))
        if (entry.path().extension() == ".png") {
            const size_t cut = pictures.size() % 2 ? 45 : 41;
            WriteBytes(entry.path(), ReadBytes(entry.path()).substr(0, cut));
            pictures.push_back(entry.path().string());
        }
    // Out to the level selection and back twice: its pictures are asked for again.
    run.Write("script.txt",
              "at 200 answer-terms 1\n"
              "at 260 tap 480 330\nat 400 key back\nat 460 tap 480 330\nat 600 key back\n");
    const reliability::RunResult result =
        run.Run({"--frames", "700", "--resources", resources.string(), "--data-dir", run.File("data"), "--cache-dir",
                 run.File("cache"), "--script", run.File("script.txt")},
                std::chrono::seconds(60));
    EXPECT_EQ(result.exitCode, 0) << reliability::Tail(result.errors);
    int named = 0;
    for (const std::string& picture : pictures) {
        const int lines = result.Lines("TEXTURE: cannot load " + picture + ":");
        EXPECT_LE(lines, 1) << picture;
        named += lines;
    }
    EXPECT_GT(named, 20) << "the pictures the screens ask for are named";
    EXPECT_LT(result.errors.size(), 200000u) << "the log stays small";
}

// SIGTERM ends the game as a closed window does, through the end of the run
// that saves; and a frame
// that never finishes does not keep the process alive past the grace.
TEST(DamagedResources, SigtermEndsTheGameEvenWhenAFrameNeverFinishes)
{
    const struct {
        const char* what;
        const char* script;
        const char* runningWhen;
        bool saved;
    } cases[] = {
        {"running", "at 5 tap 480 320\n", "APP__LAUNCH", true},
        {"a frame that hangs", "at 5 stall 3600\n", "the frame stalls", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameRun run;
        run.Write("script.txt", c.script);
        const pid_t game =
            run.Start({"--frames", "1000000", "--data-dir", run.File("data"), "--cache-dir", run.File("cache"),
                       "--script", run.File("script.txt"), "--state-out", run.File("state.json")});
        ASSERT_TRUE(run.WaitForLog(c.runningWhen)) << reliability::Tail(run.Read("stderr.txt"));
        kill(game, SIGTERM);
        const reliability::RunResult result = run.Finish(game, std::chrono::seconds(60));
        EXPECT_FALSE(result.timedOut);
        if (c.saved) {
            EXPECT_EQ(result.exitCode, 0) << reliability::Tail(result.errors);
            EXPECT_TRUE(fs::exists(run.File("state.json"))) << "the run ended through its end, which saves";
        } else {
            EXPECT_EQ(result.signal, SIGTERM);
        }
    }
}
