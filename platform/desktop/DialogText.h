#pragma once

#include <string>

namespace platform {

// The texts of the desktop's dialogs. The game's own words speak of a
// touch screen; on the desktop a player clicks.

// "tap", "taps", "tapped" and "tapping" become the same forms of "click"
// (a capital kept), as whole words only.
std::string ForTheMouse(const std::string& text);

// The text broken into lines of at most `columns` characters at the spaces
// between words, the lines it already has kept; a word longer than a line
// is cut. UTF-8 sequences count as one character and are never cut.
std::string WrapText(const std::string& text, int columns);

// How many characters a dialog's line may hold on a display of this
// width in pixels, so that the box stays well inside it; at most a
// comfortable reading width.
int DialogColumns(int displayWidth);

// The usable width of the display the game's window is on (a display of
// kAssumedDisplayWidth when it cannot be told), and a dialog's text for it:
// for the mouse and wrapped to fit.
constexpr int kAssumedDisplayWidth = 1024;
int DisplayWidthForDialogs();
std::string DialogTextFor(const std::string& text);

}  // namespace platform
