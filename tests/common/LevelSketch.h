#pragma once

#include "framework/Board.h"
#include "storage/PlayerProfile.h"
#include "tests/common/TempFolder.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// A level drawn as text, row by row from the top, 8 characters a row; rows
// left out are empty.
//   pieces:   '.' empty, a letter a piece (A = id 1, B = 2, ...)
//   targets:  '.' no requirement, '0'..'5' a jewel colour, 'X' an obstacle's place
//   solution: the letter of the solution piece that covers the cell
//   revealed: 'r' where the cell's solution piece is shown from the start
struct PieceDef {
    char letter;
    int colour;
    int type;
};

struct LevelSketch {
    std::vector<std::string> pieces;
    std::vector<PieceDef> defs;  // letters without a def: colour 0, type 0
    std::vector<std::string> targets;
    std::vector<std::string> solution;
    std::vector<std::string> revealed;
    std::vector<std::pair<int, int>> steps;  // (piece id, cell index)
    std::vector<std::pair<int, int>> notes;  // (piece id, value)
};

inline int PieceId(char letter)
{
    return letter - 'A' + 1;
}

inline char SketchAt(const std::vector<std::string>& rows, int x, int y)
{
    if (y >= static_cast<int>(rows.size()) || x >= static_cast<int>(rows[y].size())) return '.';
    return rows[y][x];
}

// The level file: one cell record a line, then notes, the unused number and
// the solution.
inline std::string LevelText(const LevelSketch& level)
{
    std::string text;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            char p = SketchAt(level.pieces, x, y);
            int piece = p == '.' ? 0 : PieceId(p);
            int colour = 0, type = 0;
            for (const PieceDef& def : level.defs) {
                if (def.letter != p) continue;
                colour = def.colour;
                type = def.type;
            }
            char t = SketchAt(level.targets, x, y);
            int target = t == '.' ? 0 : t == 'X' ? 7 : t - '0' + 1;
            char s = SketchAt(level.solution, x, y);
            int solution = s == '.' ? 0 : PieceId(s);
            int revealed = SketchAt(level.revealed, x, y) == 'r';
            text += std::to_string(piece) + " " + std::to_string(colour) + " " + std::to_string(type) + " " +
                    std::to_string(target) + " " + std::to_string(solution) + " " + std::to_string(revealed) + "\n";
        }
    }
    text += std::to_string(level.notes.size()) + "\n";
    for (auto [piece, value] : level.notes) text += std::to_string(piece) + " " + std::to_string(value) + "\n";
    text += "0\n" + std::to_string(level.steps.size()) + "\n";
    for (auto [piece, cell] : level.steps) text += std::to_string(piece) + " " + std::to_string(cell) + "\n";
    return text;
}

// A data folder and a resource folder of their own for each test, with the
// screen base pointed at them.
class GameFolders {
public:
    GameFolders()
    {
        Board::SetDataFolder(mData.Path().c_str());
        Board::SetResourceFolder(mResources.Path().c_str());
        std::filesystem::create_directories(mResources.File(kLevelDataFolder));
    }
    ~GameFolders()
    {
        Board::SetDataFolder("");
        Board::SetResourceFolder("");
    }

    void AddLevel(char letter, int n, const LevelSketch& level) const { AddLevelText(letter, n, LevelText(level)); }
    void AddLevelText(char letter, int n, const std::string& text) const
    {
        mResources.Write(std::string(kLevelDataFolder) + letter + "_level" + std::to_string(n) + ".txt", text);
    }
    void RemoveLevel(char letter, int n) const
    {
        std::filesystem::remove(
            mResources.File(std::string(kLevelDataFolder) + letter + "_level" + std::to_string(n) + ".txt"));
    }
    void SetStars(const std::string& text) const
    {
        mResources.Write(std::string(kLevelDataFolder) + "stars.txt", text);
    }
    std::string LevelPath(char letter, int n) const
    {
        return mResources.File(std::string(kLevelDataFolder) + letter + "_level" + std::to_string(n) + ".txt");
    }

    const TempFolder& Data() const { return mData; }

private:
    TempFolder mData;
    TempFolder mResources;
};
