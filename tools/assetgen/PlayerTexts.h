#pragma once

// What the pictures tell the player about the rules and the controls, kept
// apart from their layout. The game is played with a finger or a mouse, so
// the words suit both: drag a piece, click or tap a balloon.
namespace texts {

struct Balloon {
    const char* text;
    const char* action;  // the last line: what to do next; null for none
};

// The tutorial's balloons, tutorial1.png to tutorial6.png.
inline constexpr Balloon kTutorialBalloons[6] = {
    {"This map shows the goal: cover every marked cell with a jewel of the same colour.", "Click or tap to go on"},
    {"Drag a piece to move it. It slides cell by cell and never passes other pieces.", "Click or tap to watch"},
    {"Your turn! Drag the piece onto the glowing place. A piece is one move, however it bends, until you move "
     "another.",
     nullptr},
    {"Well done! Stuck on a level? The hint button shows on the map where a piece belongs.", "Click or tap to try it"},
    {"The joined shape on the map shows where that piece goes. Undo takes moves back; the menu restarts a level or "
     "lets "
     "the computer solve it.",
     "Click or tap to play"},
    {"Free hints! The joined shapes on the map show where some pieces belong.", "Click or tap to go on"},
};

struct Rule {
    const char* head;
    const char* text;
};

// The rules on the help picture, top to bottom.
inline constexpr Rule kHelpRules[3] = {
    {"Goal", "Drag the pieces so that every marked cell is covered by a jewel of its colour."},
    {"Moves and stars",
     "A piece is one move, however it bends, until you move another. Few moves earn a gold, silver or bronze "
     "star."},
    {"Undo, hint, solve",
     "Undo takes moves back. Hint shows on the map where a piece belongs. Solve lets the computer "
     "finish."},
};

}  // namespace texts
