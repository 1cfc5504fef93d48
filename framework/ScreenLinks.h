#pragma once

class Board;

// The screens that lead to each other across folders, made where each one
// lives, so that the puzzle board (puzzle/) and the screens around it
// (screens/) never include each other, and the framework's start-up
// includes neither.

// The puzzle board: a level of the current difficulty (replay: its record
// and stars are shown as earned before), the game board.bin keeps (resume),
// or the guided lesson the help screen opens (tutorial).
Board* NewGameBoard(bool replay, bool resume, bool tutorial);

// The in-game menu, pushed over the puzzle board. It pops back with one of
// these answers.
enum GameMenuAnswer { kMenuResume = 0, kMenuSolve = 1, kMenuRestart = 2, kMenuLeave = 3 };
Board* NewGameMenu(bool canRestart, bool canSolve);

// The level selection.
Board* NewLevelBoard();

// The first screens after the splash: the main menu, and the terms and age
// question a first start shows over it.
Board* NewMainMenu();
Board* NewConsentScreen();
