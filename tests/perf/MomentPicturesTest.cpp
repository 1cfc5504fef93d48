// Every benchmark moment is played by the real game in each configuration
// it can run in: as it ships (pictures packed into shared texture pages,
// drawn in reordered batches), with the simple in-order batching from
// textures of their own, and with one draw call a picture. The screenshots
// its script asks for must agree to the last byte of every pixel.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/frames/SeasonedPlayer.h"
#include "tests/e2e/GameBinary.h"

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

void PrintTo(const Moment& m, std::ostream* out) { *out << m.name; }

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

// The RGB bytes of a screenshot; empty when it cannot be read.
std::vector<unsigned char> Pixels(const std::string& path, int* width)
{
    std::vector<unsigned char> out;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return out;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return out;
    *width = rgb->w;
    for (int y = 0; y < rgb->h; ++y) {
        const unsigned char* row = static_cast<const unsigned char*>(rgb->pixels) + y * rgb->pitch;
        out.insert(out.end(), row, row + rgb->w * 3);
    }
    SDL_FreeSurface(rgb);
    return out;
}

// The driver's rasterising takes most of a run's time here, so the moments
// are played in a window of a quarter of their pixels; the scripts' touches
// land alike, as the view maps them from the window into the scene.
const char* const kWindow = "480x320";

class MomentPictures : public ::testing::TestWithParam<Moment> {
protected:
    // Runs the moment up to its last screenshot in a folder of its own.
    bool Play(e2e::GameBinary& game, const std::vector<std::string>& extra)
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
            if (!WriteSeasonedPlayer(FACETFALL_RESOURCE_DIR, game.File("data"))) return false;
        }
        return game.Run(script, args) == 0;
    }

    static std::string Shot(const e2e::GameBinary& game, int frame)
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
    e2e::GameBinary reference;
    ASSERT_TRUE(Play(reference, {"--no-batching", "--no-packing"})) << reference.Errors();
    const struct {
        const char* name;
        std::vector<std::string> args;
    } configurations[] = {{"shipped", {}}, {"in order", {"--in-order-batching", "--no-packing"}}};
    for (const auto& c : configurations) {
        SCOPED_TRACE(c.name);
        e2e::GameBinary game;
        ASSERT_TRUE(Play(game, c.args)) << game.Errors();
        for (int frame : GetParam().shots) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            int width = 0, referenceWidth = 0;
            const std::vector<unsigned char> a = Pixels(Shot(game, frame), &width);
            const std::vector<unsigned char> b = Pixels(Shot(reference, frame), &referenceWidth);
            ASSERT_FALSE(a.empty());
            ASSERT_EQ(a.size(), b.size());
            size_t differing = 0, first = a.size();
            for (size_t i = 0; i < a.size(); ++i)
                if (a[i] != b[i]) {
                    ++differing;
                    first = std::min(first, i);
                }
            EXPECT_EQ(differing, 0u) << "first at pixel (" << (first / 3) % width << ", " << (first / 3) / width
                                     << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bench, MomentPictures, ::testing::ValuesIn(Moments()), NameOf);
