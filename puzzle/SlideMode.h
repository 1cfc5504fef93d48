#pragma once

// How the lifted piece moves: resting on a cell, or sliding along a row or
// a column until it rests again.
enum SlideMode { kSlideAtRest = 0, kSlideHorizontal = 1, kSlideVertical = 2 };
