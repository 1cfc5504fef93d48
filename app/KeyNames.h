#pragma once

#include <string>

namespace app {

// A key of the script's "key NAME" command: a platform key (platform/Keys.h)
// and the modifiers held with it. NAME is a key's name, case aside:
// a letter or digit, enter (or return), space, tab, escape (or esc),
// backspace, left, right, up, down, pageup, pagedown, home, end, f1, f11,
// menukey (a keyboard's menu key); or back and menu, a phone's back and
// menu keys. Modifiers come before it, each with a "+": ctrl+z,
// shift+tab, alt+enter. False for a name no key has.
bool KeyFromName(const std::string& name, int* key, unsigned* modifiers);

}  // namespace app
