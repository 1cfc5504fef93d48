#pragma once

// Small readers of the automation state dump, enough for the scripted runs:
// the text of one object-valued key, and numbers, flags and texts of keys
// inside such a text. Keys are looked up as "key": and the first match wins,
// so read a section first when a key also appears elsewhere.

#include <cstdlib>
#include <string>

namespace e2e {

// The object value of key ("{...}"), or an empty text.
inline std::string Section(const std::string& json, const std::string& key)
{
    const size_t at = json.find("\"" + key + "\": {");
    if (at == std::string::npos) return "";
    const size_t open = json.find('{', at);
    int depth = 0;
    for (size_t i = open; i < json.size(); ++i) {
        if (json[i] == '{') ++depth;
        if (json[i] == '}' && --depth == 0) return json.substr(open, i - open + 1);
    }
    return "";
}

// The raw value text after "key": up to the next comma or closing bracket at
// the same depth.
inline std::string Raw(const std::string& json, const std::string& key)
{
    const std::string pattern = "\"" + key + "\": ";
    const size_t at = json.find(pattern);
    if (at == std::string::npos) return "";
    size_t i = at + pattern.size();
    const size_t start = i;
    int depth = 0;
    bool quoted = false;
    for (; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"' && (i == start || json[i - 1] != '\\')) quoted = !quoted;
        if (quoted) continue;
        if (c == '[' || c == '{') ++depth;
        if ((c == ']' || c == '}') && depth-- == 0) break;
        if (c == ',' && depth == 0) break;
    }
    return json.substr(start, i - start);
}

// The number of key; -9999 when it is missing.
inline int Int(const std::string& json, const std::string& key)
{
    const std::string raw = Raw(json, key);
    return raw.empty() ? -9999 : std::atoi(raw.c_str());
}

inline bool Flag(const std::string& json, const std::string& key) { return Raw(json, key) == "true"; }

// A text value without its quotes.
inline std::string Text(const std::string& json, const std::string& key)
{
    const std::string raw = Raw(json, key);
    if (raw.size() < 2 || raw.front() != '"') return raw;
    return raw.substr(1, raw.size() - 2);
}

}  // namespace e2e
