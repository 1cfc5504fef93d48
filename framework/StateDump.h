#pragma once

#include <functional>
#include <string>

class Board;

// The game's state as one JSON object, for the headless harness's "state"
// command and --state-out:
//   {"frame": N, "top_board": "Name", "stack": ["Name", ...], "has_dialog": b, ...}
// with the stack nearest first and boards named by their class. Subsystems
// add their own keys ("game", "profile") as sections.

// A section gives the JSON value of its key, or an empty string to leave the
// key out (nothing to tell right now). A key added again is replaced.
using StateSection = std::function<std::string()>;
void AddStateSection(const std::string& key, StateSection section);
void RemoveStateSection(const std::string& key);

std::string StateJson();
// Makes StateJson the harness's state hook, and the top board's class name
// its top-board hook.
void InstallStateDump();

// The class name of a board ("GameBoard"); "null" text for none.
std::string BoardClassName(const Board* board);
// text as a JSON string, quoted and escaped.
std::string JsonString(const std::string& text);
