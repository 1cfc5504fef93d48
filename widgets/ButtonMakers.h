#pragma once

class AlphaButton;
class PCImage;

// The ways the game's buttons are made, for every screen and dialog. Each
// returns a new button for the caller's group to own.

// How far a button of the menus moves down and right while pressed.
constexpr int kPressedShift = 4;

// A picture in every state, moved by kPressedShift while pressed.
AlphaButton* MakePictureButton(int id, PCImage** picture, int x, int y);
// One cel of a sheet in every state, moved by kPressedShift while pressed.
AlphaButton* MakeSheetButton(int id, PCImage** sheet, int col, int row, int x, int y);
// A picture that a second one stands in for while pressed; nothing moves.
AlphaButton* MakeSwapButton(int id, PCImage** picture, PCImage** pressed, int x, int y);
// A row of a sheet: its first cel in every state, its second while pressed.
AlphaButton* MakeRowButton(int id, PCImage** sheet, int row, int x, int y);
