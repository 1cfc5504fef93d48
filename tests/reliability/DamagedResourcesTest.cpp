#include "tests/reliability/Soak.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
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

bool Ends(const fs::path& file, const char* ending) { return file.extension() == ending; }
bool InFolder(const fs::path& file, const char* folder) { return file.string().find(folder) != std::string::npos; }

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
        {"every picture cut short", [](const fs::path& f) { return Ends(f, ".png") ? Damage::kCutShort : Damage::kKeep; }},
        {"every picture noise", [](const fs::path& f) { return Ends(f, ".png") ? Damage::kNoise : Damage::kKeep; }},
        {"every font missing", [](const fs::path& f) { return InFolder(f, "fonts/") ? Damage::kRemove : Damage::kKeep; }},
        {"every font noise", [](const fs::path& f) { return InFolder(f, "fonts/") ? Damage::kNoise : Damage::kKeep; }},
        {"every sound missing", [](const fs::path& f) { return InFolder(f, "soundfx/") ? Damage::kRemove : Damage::kKeep; }},
        {"every sound cut short",
         [](const fs::path& f) { return InFolder(f, "soundfx/") ? Damage::kCutShort : Damage::kKeep; }},
        {"every level file missing", [](const fs::path& f) { return InFolder(f, "data/") ? Damage::kRemove : Damage::kKeep; }},
        {"every level file noise", [](const fs::path& f) { return InFolder(f, "data/") ? Damage::kNoise : Damage::kKeep; }},
        {"a bit of everything", [&mix](const fs::path&) { return static_cast<Damage>(mix() % 5); }},
        {"nothing at all", [](const fs::path&) { return Damage::kRemove; }},
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRun run;
        const fs::path resources = DamagedCopy(run, c.choose, seed);
        const reliability::SoakRun soak = reliability::RunMonkey(run, seed++, 900, {"--resources", resources.string()});
        EXPECT_EQ(soak.result.exitCode, 0) << reliability::Tail(soak.result.errors);
        EXPECT_EQ(reliability::TroubleLines(soak.result), 0) << reliability::Tail(soak.result.errors);
        EXPECT_NE(soak.endState.find("\"frame\": 900"), std::string::npos) << soak.endState;
    }
}
