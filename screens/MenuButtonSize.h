#pragma once

// The width of a cel of buttons1.png and buttons2.png, in virtual units: the
// menu screens place their buttons symmetric about the middle by it.
constexpr int kMenuButtonWidth = 314;
