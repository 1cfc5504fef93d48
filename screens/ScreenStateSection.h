#pragma once

// Adds the "screen" section to the automation state dump: what the top
// board shows when it is one of the menu screens, for instance
//   {"board": "LevelBoard", "page": 1, "pages": 3, "locked": 15, ...}
// and "transition": the fade's state (0 idle, 1 in, 2 out) for every board;
// and the "consent" section: {"age": 0|1|2, "finished": bool}.
void AddScreenStateSection();
