#pragma once

// Adds the "game" and "profile" sections to the automation state dump: the
// puzzle board's model while a GameBoard is anywhere on the board stack, and
// the player profile always. Called once at start-up, beside the dump's own
// installation.
void AddPuzzleStateSections();
