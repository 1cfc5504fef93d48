#pragma once

// Scripted runs of the real facetfall binary for end-to-end tests.
//
//   e2e::GameRun run;                      // a fresh data folder of its own
//   run.UseLevels({{"e_level0.txt", text}}); // or run.UsePack() for the shipped levels
//   run.script.Tap(300, 480, 320).State(400, "after.json").Shot(400, "after.png");
//   ASSERT_TRUE(run.Go({"--level", "e:1"}, 500)) << run.Errors();
//   e2e::Json s = run.State("after.json");
//   EXPECT_EQ(s["game"]["state"].Int(), 2);
//   run.Keep("after.png", "board-after.png");  // a copy under <build>/screenshots
//
// Names given to Shot and State are files in the run's folder; the folder
// goes when the run object does, so keep the pictures worth looking at.
// The resources are the build's generated ones with the level folder
// replaced by the shipped pack or by the given fixture files.

#include "Json.h"
#include "framework/Board.h"
#include "storage/PlayerProfile.h"
#include "tests/common/GameProcess.h"
#include "tests/common/GeneratedResources.h"
#include "tests/common/Picture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

namespace fs = std::filesystem;

// Timed input, one command a line (the harness's script language). The
// commands may be given in any order; the script lists them by frame, and
// those of one frame in the order given.
class Script {
public:
    Script& At(int frame, const std::string& command)
    {
        mLines.emplace_back(frame, command);
        return *this;
    }
    Script& Tap(int frame, int x, int y) { return At(frame, "tap " + Xy(x, y)); }
    Script& Down(int frame, int x, int y) { return At(frame, "down " + Xy(x, y)); }
    Script& Move(int frame, int x, int y) { return At(frame, "move " + Xy(x, y)); }
    Script& Up(int frame, int x, int y) { return At(frame, "up " + Xy(x, y)); }
    // Down, `frames` frames of moves, up.
    Script& Drag(int frame, int x0, int y0, int x1, int y1, int frames)
    {
        return At(frame, "drag " + Xy(x0, y0) + " " + Xy(x1, y1) + " " + std::to_string(frames));
    }
    // Down, one move to the end point, and up `hold` frames later: a piece
    // that comes to rest on a cell while the finger still holds it goes on
    // towards the finger, so the finger stays until the piece is there.
    Script& Carry(int frame, int x0, int y0, int x1, int y1, int hold)
    {
        Down(frame, x0, y0);
        Move(frame + 1, x1, y1);
        return Up(frame + 1 + hold, x1, y1);
    }
    Script& Key(int frame, const std::string& key) { return At(frame, "key " + key); }
    // Holds the script from the frame until the board on top is of the
    // class (as the state dump names it); the commands after it move on by
    // the frames it waited, so their frames count from the board's coming.
    Script& WaitTop(int frame, const std::string& board) { return At(frame, "wait-top " + board); }
    Script& Shot(int frame, const std::string& name) { return At(frame, "screenshot " + mFolder + name); }
    Script& State(int frame, const std::string& name) { return At(frame, "state " + mFolder + name); }

    void SetFolder(const std::string& folder) { mFolder = folder; }
    std::string Text() const
    {
        std::vector<std::pair<int, std::string>> lines = mLines;
        std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string text;
        for (const auto& [frame, command] : lines) text += "at " + std::to_string(frame) + " " + command + "\n";
        return text;
    }

private:
    static std::string Xy(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
    std::vector<std::pair<int, std::string>> mLines;
    std::string mFolder;
};

class GameRun {
public:
    GameRun() { script.SetFolder(mGame.Folder()); }

    // The shipped level pack; false when the tree has none.
    bool UsePack()
    {
        const fs::path pack = fs::path(FACETFALL_SOURCE_DIR) / "data" / "levels";
        if (!fs::is_directory(pack) || fs::is_empty(pack)) return false;
        MakeResources(pack.string());
        return true;
    }

    // Level files (and stars.txt) by name, instead of the pack.
    void UseLevels(const std::map<std::string, std::string>& files)
    {
        const std::string levels = mGame.File("levels");
        fs::create_directories(levels);
        for (const auto& [name, text] : files) std::ofstream(levels + "/" + name) << text;
        MakeResources(levels);
    }

    // Runs the script headless for at most `frames` frames; true when the
    // game ended well.
    bool Go(std::vector<std::string> args, int frames)
    {
        args.insert(args.end(), {"--frames", std::to_string(frames), "--seed", "7"});
        if (!mResources.empty()) args.insert(args.end(), {"--resources", mResources});
        mResult = mGame.RunScript(script.Text(), args);
        return mResult.Succeeded();
    }

    // Writes the profile the run starts with: the levels found, then what
    // change does to the fresh profile. Call after choosing the levels.
    template <class Change>
    void PrepareProfile(Change change)
    {
        const std::string data = mGame.File("data/");
        fs::create_directories(data);
        Board::SetDataFolder(data.c_str());
        Board::SetResourceFolder((mResources + "/").c_str());
        gPlayerProfile.Load();
        change(gPlayerProfile);
        gPlayerProfile.Save();
        Board::SetDataFolder("");
        Board::SetResourceFolder("");
    }

    Json State(const std::string& name) const { return Json::Parse(mGame.Read(name)); }
    // One pixel of a screenshot, x and y from the top left; -1s when the
    // picture cannot be read.
    testing_pictures::Rgba Pixel(const std::string& shot, int x, int y) const
    {
        return testing_pictures::Picture::Load(mGame.File(shot)).At(x, y);
    }
    bool Exists(const std::string& name) const { return mGame.Exists(name); }
    // What the game wrote to standard error in the last run.
    const std::string& Errors() const { return mResult.errors; }
    // How the last run ended, with its standard error.
    std::string Outcome() const { return mResult.Describe(); }
    std::string DataFile(const std::string& name) const { return mGame.File("data/" + name); }

    // Copies a screenshot where people can look at it after the test.
    void Keep(const std::string& shot, const std::string& as) const
    {
        std::error_code ignored;
        fs::create_directories(E2E_SCREENSHOT_DIR, ignored);
        fs::copy_file(mGame.File(shot), fs::path(E2E_SCREENSHOT_DIR) / as, fs::copy_options::overwrite_existing,
                      ignored);
    }

    Script script;

private:
    // The build's resources, linked, with GameResources/data pointing at
    // the chosen level folder.
    void MakeResources(const std::string& levels)
    {
        const fs::path res = mGame.File("resources");
        testing_resources::LinkGeneratedResources(res.string());
        fs::create_directory_symlink(fs::absolute(levels), res / fs::path(kLevelDataFolder).parent_path());
        mResources = res.string();
    }

    testing_game::GameProcess mGame{"facetfall-e2e"};
    testing_game::ProcessResult mResult;
    std::string mResources;
};

// A level file read back for planning touches: where each piece lies and
// the stored solution, (piece, corner cell) steps. The corner of a piece is
// the top-left corner of its cells' bounding box.
struct LevelPlan {
    int piece[8][6] = {};
    std::vector<std::pair<int, int>> steps;

    static LevelPlan Read(const std::string& text)
    {
        LevelPlan plan;
        std::istringstream in(text);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 8; ++x) {
                int values[6] = {};
                for (int& v : values) in >> v;
                plan.piece[x][y] = values[0];
            }
        }
        int notes = 0, unused = 0, count = 0;
        in >> notes;
        for (int i = 0; i < 2 * notes; ++i) in >> unused;
        in >> unused >> count;
        for (int i = 0; i < count; ++i) {
            int p = 0, c = 0;
            in >> p >> c;
            plan.steps.emplace_back(p, c);
        }
        return plan;
    }

    // The screen point of the centre of cell (x, y).
    static int ScreenX(int x) { return 27 + 96 * x + 48; }
    static int ScreenY(int y) { return 27 + 96 * y + 48; }

    bool Corner(int p, int* cx, int* cy) const
    {
        *cx = 8;
        *cy = 6;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 6; ++y)
                if (piece[x][y] == p) *cx = std::min(*cx, x), *cy = std::min(*cy, y);
        return *cx < 8;
    }

    // Appends to the script the touches that carry piece p's corner to
    // cell, starting at frame, and moves the piece in the plan. Returns the
    // frame after the piece has been let go.
    int DragStep(Script& script, int frame, int p, int cell)
    {
        int cx, cy;
        if (!Corner(p, &cx, &cy)) return frame;
        int gx = -1, gy = -1;  // a cell of the piece, the first in reading order
        for (int y = 0; y < 6 && gx < 0; ++y)
            for (int x = 0; x < 8 && gx < 0; ++x)
                if (piece[x][y] == p) gx = x, gy = y;
        int dx = cell % 8 - cx, dy = cell / 8 - cy;
        // A piece slides about four frames a cell.
        int hold = 4 * (std::abs(dx) + std::abs(dy)) + 6;
        script.Carry(frame, ScreenX(gx), ScreenY(gy), ScreenX(gx + dx), ScreenY(gy + dy), hold);
        int moved[8][6] = {};
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 6; ++y)
                if (piece[x][y] != p) moved[x][y] = piece[x][y];
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 6; ++y)
                if (piece[x][y] == p) moved[x + dx][y + dy] = p;
        std::copy(&moved[0][0], &moved[0][0] + 48, &piece[0][0]);
        return frame + hold + 2;
    }
};

inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace e2e
