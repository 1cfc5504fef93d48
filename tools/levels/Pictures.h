#pragma once
// The pictures the levels are made of: 8 x 6 maps of the target. Letters are
// jewel colours (b blue, g green, r red, y yellow, p purple, w white), '#' an
// obstacle and '.' a cell with no requirement.
#include <string>
#include <vector>

#include "tools/levels/Catalogue.h"

namespace levels {

struct Picture {
    const char* name;
    const char* rows[kRows];
};

// Pictures that cover part of the board, for the easy levels.
const std::vector<Picture>& SmallPictures();
// Pictures that fill most of the board, for the normal levels.
const std::vector<Picture>& LargePictures();

// The colour of each cell: 0..5 a jewel, 6 an obstacle, -1 no requirement.
// False when a row is not 8 known characters.
bool ReadPicture(const Picture& picture, int colours[kCells]);

// What the level selection shows of a target map (0 none, 1..6 a colour,
// 7 an obstacle): the rows of the occupied box, in the letters above, '/'
// between rows. It draws the box centred, so a picture moved on the board
// looks the same.
std::string Thumbnail(const int target[kCells]);

// Colour letter to colour number and back; -1 for anything else.
int ColourOfLetter(char letter);
char LetterOfColour(int colour);

}  // namespace levels
