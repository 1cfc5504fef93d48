#pragma once
// The level file as the game reads it: 48 cell records of six integers (one
// record a line, rows from the top, each row from the left), the piece notes,
// one integer the game ignores, and the stored solution.
#include <string>
#include <vector>

#include "tools/levels/Catalogue.h"

namespace levels {

struct CellRecord {
    int piece = 0;     // 0 empty; cells of one piece share the id
    int colour = 0;    // 0..5 jewel, 6 obstacle
    int type = 0;      // shape 0..20
    int target = 0;    // 0 none, 1..6 colour + 1, 7 an obstacle's place
    int solution = 0;  // id of the piece that covers the cell at the end
    int revealed = 0;  // the hint for this cell's solution piece shows from the start
};

struct SolutionStep {
    int piece = 0;
    int cell = 0;  // where the piece's top-left bounding-box corner goes
};

struct PieceNote {
    int piece = 0;
    int value = 0;
};

struct LevelFile {
    CellRecord cells[kCells];  // index x + 8*y
    std::vector<PieceNote> notes;
    int ignored = 0;  // we keep the proven optimum here, for people reading the file
    std::vector<SolutionStep> solution;
};

// Reads the text with the game's integer reader (whitespace is space, TAB, CR
// and LF; a token is digits with an optional leading '-'). Unlike the game,
// which quietly leaves unread values at 0, any value that cannot be read, a
// negative count or trailing text is an error here.
bool ParseLevel(const std::string& text, LevelFile* out, std::string* error);

// The first 48 lines, each exactly six integers: the layout the profile's
// line reader relies on for the thumbnails and target maps.
bool CheckCellLines(const std::string& text, std::string* error);

std::string FormatLevel(const LevelFile& level);

// Runs of one piece: consecutive steps of the same piece count once.
int SolutionRuns(const std::vector<SolutionStep>& steps);

// stars.txt: "e1 30 25" is easy level 1 (counted from 1), silver 30, gold 25.
struct StarLine {
    char letter = 'e';
    int level = 0;
    int silver = 0;
    int gold = 0;
};

bool ParseStars(const std::string& text, std::vector<StarLine>* out, std::string* error);
std::string FormatStars(const std::vector<StarLine>& lines);

bool ReadTextFile(const std::string& path, std::string* text);
bool WriteTextFile(const std::string& path, const std::string& text);

}  // namespace levels
