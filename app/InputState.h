#pragma once

namespace app {

// Two sections of the automation state. "keys": where the keyboard's focus
// is on the top board ({"shown": b, "button": id or null}), and on the
// puzzle board its cursor ("cursor": [x, y], "lifted": b). "window": the
// surface in pixels, whether it is fullscreen, and the viewport the
// picture fills in it ({"width": w, "height": h, "fullscreen": b,
// "viewport": [x, y, w, h]}, from the bottom left).
void AddInputStateSections();

}  // namespace app
