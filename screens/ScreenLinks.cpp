#include "screens/ScreenLinks.h"

// The level selection and the options are not written yet.
Board* NewLevelBoard() { return nullptr; }
Board* NewOptionsBoard(bool) { return nullptr; }
