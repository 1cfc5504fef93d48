#pragma once

namespace platform {

// The engine's two key codes the scene receives when a key is released:
// the device's back key and its menu key.
enum KeyCode {
    kKeyBack = 6,   // Escape, Backspace, a phone's back key
    kKeyMenu = 18,  // F1, a menu key
};

// A key of a keyboard (or a phone's back and menu keys), as every port
// names them. Letters and digits are their upper-case characters ('A' to
// 'Z', '0' to '9'); the other keys come after every character.
enum Key : int {
    kKeyNone = 0,
    kKeyTab = '\t',
    kKeyEnter = '\r',
    kKeySpace = ' ',
    kKeyEscape = 256,
    kKeyBackspace,
    kKeyLeft,
    kKeyRight,
    kKeyUp,
    kKeyDown,
    kKeyPageUp,
    kKeyPageDown,
    kKeyHome,
    kKeyEnd,
    kKeyF1,
    kKeyF11,
    kKeyMenuKey,     // the menu key of a keyboard or a phone
    kKeyDeviceBack,  // a phone's back key, a browser's back
};

// Modifier keys held with a key, as bits.
enum KeyModifier : unsigned {
    kModShift = 1u << 0,
    kModCtrl = 1u << 1,
    kModAlt = 1u << 2,
};

// The engine key code (kKeyBack, kKeyMenu) a key gives on release, or 0.
int EngineKeyCode(int key);

}  // namespace platform
