// Every benchmark moment is played by the real game in each configuration
// it can run in: as it ships (pictures packed into shared texture pages,
// drawn in reordered batches), with the simple in-order batching from
// textures of their own, and with one draw call a picture. The screenshots
// its script asks for must agree to the last byte of every pixel.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/frames/SeasonedPlayer.h"
#include "tests/common/GameProcess.h"
#include "tests/common/Picture.h"

namespace {

namespace fs = std::filesystem;

// What a moment's script says of itself in its "#!" lines.
struct Moment {
    std::string name;
    std::string script;
    std::vector<std::string> args;
    std::vector<int> shots;
    bool seasonedPlayer = false;
};

Moment ReadMoment(const fs::path& path)
{
    Moment m;
    m.name = path.stem().string();
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        m.script += line + "\n";
        if (line.rfind("#!", 0) != 0) continue;
        std::istringstream words(line.substr(2));
        std::string key, word;
        words >> key;
        if (key == "args:")
            while (words >> word) m.args.push_back(word);
        else if (key == "screenshot:")
            while (words >> word) m.shots.push_back(std::stoi(word));
        else if (key == "player:")
            m.seasonedPlayer = (words >> word) && word == "seasoned";
    }
    return m;
}

void PrintTo(const Moment& m, std::ostream* out)
{
    *out << m.name;
}

std::vector<Moment> Moments()
{
    std::vector<Moment> moments;
    const fs::path folder = fs::path(FACETFALL_SOURCE_DIR) / "bench" / "frames" / "moments";
    std::error_code missing;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, missing))
        if (e.path().extension() == ".txt") moments.push_back(ReadMoment(e.path()));
    std::sort(moments.begin(), moments.end(), [](const Moment& a, const Moment& b) { return a.name < b.name; });
    return moments;
}

// The driver's rasterising takes most of a run's time here, so the moments
// are played in a window of a quarter of their pixels; the scripts' touches
// land alike, as the view maps them from the window into the scene.
const char* const kWindow = "480x320";

class MomentPictures : public ::testing::TestWithParam<Moment> {
protected:
    // Runs the moment up to its last screenshot in a folder of its own.
    testing_game::ProcessResult Play(testing_game::GameProcess& game, const std::vector<std::string>& extra)
    {
        const Moment& m = GetParam();
        std::string script = m.script;
        for (int shot : m.shots) script += "at " + std::to_string(shot) + " screenshot " + Shot(game, shot) + "\n";
        const int last = *std::max_element(m.shots.begin(), m.shots.end());
        std::vector<std::string> args = {"--seed", "7", "--frames", std::to_string(last + 1), "--window", kWindow};
        args.insert(args.end(), m.args.begin(), m.args.end());
        args.insert(args.end(), extra.begin(), extra.end());
        if (m.seasonedPlayer) {
            fs::create_directories(game.File("data"));
            if (!WriteSeasonedPlayer(FACETFALL_RESOURCE_DIR, game.File("data"))) return {};
        }
        return game.RunScript(script, args);
    }

    static std::string Shot(const testing_game::GameProcess& game, int frame)
    {
        return game.File("frame" + std::to_string(frame) + ".png");
    }
};

std::string NameOf(const ::testing::TestParamInfo<Moment>& info)
{
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

}  // namespace

TEST_P(MomentPictures, BatchedAndPackedPicturesAreThoseOfOneDrawCallAPicture)
{
    ASSERT_FALSE(GetParam().shots.empty()) << "the moment names no screenshot frame";
    testing_game::GameProcess reference;
    const testing_game::ProcessResult alone = Play(reference, {"--no-batching", "--no-packing"});
    ASSERT_TRUE(alone.Succeeded()) << alone.Describe();
    const struct {
        const char* name;
        std::vector<std::string> args;
    } configurations[] = {{"shipped", {}}, {"in order", {"--in-order-batching", "--no-packing"}}};
    for (const auto& c : configurations) {
        SCOPED_TRACE(c.name);
        testing_game::GameProcess game;
        const testing_game::ProcessResult played = Play(game, c.args);
        ASSERT_TRUE(played.Succeeded()) << played.Describe();
        for (int frame : GetParam().shots) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            EXPECT_TRUE(testing_pictures::SamePixels(testing_pictures::Picture::Load(Shot(game, frame)),
                                                     testing_pictures::Picture::Load(Shot(reference, frame))));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bench, MomentPictures, ::testing::ValuesIn(Moments()), NameOf);
