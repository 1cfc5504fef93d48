#pragma once

#include <functional>

namespace platform {

class App;

struct CanvasCss {
    double width = 0, height = 0;
};

// Gives the application the page's input: touches on the canvas (each
// finger by its identifier; the listener keeps the first), the mouse
// pressed on the canvas and followed over the whole window until released,
// the keyboard (while none of the host's boxes is open), and the browser's
// back button as the device's back key. cssSize tells the canvas's size on
// the page at the moment of the event.
void ListenForInput(App* app, const char* canvas, std::function<CanvasCss()> cssSize);

}  // namespace platform
