/*
 * Turns a key's written name, with modifiers before it, into a platform key code and a set of
 * modifier bits. KeyFromName lowers the text, takes modifier words off the front one by one and
 * leaves the last word to KeyOfWord, which looks at single letters and digits first and then at
 * the table.
 */
#include "app/KeyNames.h"

#include <cctype>

#include "platform/Keys.h"

namespace app {

namespace {

struct NamedKey {
    const char* name;
    int key;
};

// Names must be in lower case, because the text is lowered before it is compared. Several names
// may share one key, as "menukey" and "menu" do.
const NamedKey kNamedKeys[] = {
    {"enter", platform::kKeyEnter},
    {"return", platform::kKeyEnter},
    {"space", platform::kKeySpace},
    {"tab", platform::kKeyTab},
    {"escape", platform::kKeyEscape},
    {"esc", platform::kKeyEscape},
    {"backspace", platform::kKeyBackspace},
    {"left", platform::kKeyLeft},
    {"right", platform::kKeyRight},
    {"up", platform::kKeyUp},
    {"down", platform::kKeyDown},
    {"pageup", platform::kKeyPageUp},
    {"pagedown", platform::kKeyPageDown},
    {"home", platform::kKeyHome},
    {"end", platform::kKeyEnd},
    {"f1", platform::kKeyF1},
    {"f11", platform::kKeyF11},
    {"menukey", platform::kKeyMenuKey},
    {"back", platform::kKeyDeviceBack},
    {"menu", platform::kKeyMenuKey},
};

// Here the key field holds a modifier bit, to be or-ed together.
const NamedKey kModifiers[] = {
    {"ctrl", platform::kModCtrl},
    {"shift", platform::kModShift},
    {"alt", platform::kModAlt},
};

std::string Lower(const std::string& text)
{
    std::string lower = text;
    // tolower is undefined for negative values, so the char goes through unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool KeyOfWord(const std::string& word, int* key)
{
    // The code of a letter is its capital's character: "z" gives 'Z', 90. A digit keeps its own,
    // so "7" gives 55.
    if (word.size() == 1 && std::isalnum(static_cast<unsigned char>(word[0]))) {
        *key = std::toupper(static_cast<unsigned char>(word[0]));
        return true;
    }
    for (const NamedKey& k : kNamedKeys) {
        if (word != k.name) continue;
        *key = k.key;
        return true;
    }
    return false;
}

}  // namespace

bool KeyFromName(const std::string& name, int* key, unsigned* modifiers)
{
    std::string rest = Lower(name);
    unsigned held = 0;
    // "ctrl+shift+z" takes off "ctrl", then "shift", and leaves "z". A plus at the very end does
    // not split, so "ctrl+" stays whole and is then refused as a key.
    for (size_t plus = rest.find('+'); plus != std::string::npos && plus + 1 < rest.size(); plus = rest.find('+')) {
        const std::string word = rest.substr(0, plus);
        bool known = false;
        for (const NamedKey& m : kModifiers) {
            if (word != m.name) continue;
            held |= static_cast<unsigned>(m.key);
            known = true;
        }
        if (!known) return false;
        rest = rest.substr(plus + 1);
    }
    // The outputs are written only when the whole name is understood.
    if (!KeyOfWord(rest, key)) return false;
    *modifiers = held;
    return true;
}

}  // namespace app
