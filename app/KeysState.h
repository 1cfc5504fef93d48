#pragma once

namespace app {

// The "keys" section of the automation state: where the keyboard's focus
// is on the top board ({"shown": b, "button": id or null}), and on the
// puzzle board its cursor ("cursor": [x, y], "lifted": b).
void AddKeysStateSection();

}  // namespace app
