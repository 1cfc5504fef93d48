/*
 * Reads a whole JSON text into a tree of values by recursive descent, so that a test can look up
 * fields by key and index. Parse is the way in: it starts one position at 0, and the private
 * readers move it forward, with ParseValue calling itself for each nested value. Failure is not
 * thrown; it shows as a null result or as a position past the end, and Parse gives null unless
 * reading stops exactly at the end of the text.
 */
#pragma once

// A small reader for the state dumps the game writes: objects, arrays,
// numbers, strings, true, false and null. A missing key or index gives a
// null value, so chains like state["game"]["grid"][2][3][0] never throw;
// Int() of anything but a number is the fallback.

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

class Json {
public:
    enum Kind { kNull, kBool, kNumber, kString, kArray, kObject };

    // Space after the value is allowed but nothing else: "1 x" stops at the x, short of the end,
    // and gives null. Empty text gives null too.
    static Json Parse(const std::string& text)
    {
        size_t at = 0;
        Json value = ParseValue(text, at);
        SkipSpace(text, at);
        return at == text.size() ? value : Json();
    }

    Kind kind() const { return mKind; }
    bool IsNull() const { return mKind == kNull; }
    // A fraction is cut off towards zero, so 99.9 gives 99.
    int Int(int fallback = -99999) const { return mKind == kNumber ? static_cast<int>(mNumber) : fallback; }
    // Number(), Bool() and String() take no fallback: on a value of another kind they give 0,
    // false or an empty string.
    double Number() const { return mNumber; }
    bool Bool() const { return mKind == kBool && mBool; }
    const std::string& String() const { return mString; }
    size_t Size() const { return mKind == kArray ? mItems.size() : mKind == kObject ? mFields.size() : 0; }
    // True also for a key whose value is null, which operator[] cannot tell from a missing key.
    bool Has(const std::string& key) const { return mFields.count(key) > 0; }

    // The reference points into this value or to the shared null, so a part that must outlive the
    // value it was taken from has to be copied.
    const Json& operator[](const std::string& key) const
    {
        auto it = mFields.find(key);
        return it == mFields.end() ? Null() : it->second;
    }
    const Json& operator[](size_t i) const { return i < mItems.size() ? mItems[i] : Null(); }
    // A negative index is caught before the cast, which would turn it into a huge one.
    const Json& operator[](int i) const { return i >= 0 ? (*this)[static_cast<size_t>(i)] : Null(); }

private:
    // One shared value answers the failed lookups; having no fields or items, it returns itself
    // when indexed again.
    static const Json& Null()
    {
        static const Json null;
        return null;
    }

    static void SkipSpace(const std::string& t, size_t& at)
    {
        while (at < t.size() && std::isspace(static_cast<unsigned char>(t[at]))) ++at;
    }

    // Moves the position only on a match, so the next word can be tried at the same place.
    static bool Literal(const std::string& t, size_t& at, const char* word)
    {
        std::string w(word);
        if (t.compare(at, w.size(), w) != 0) return false;
        at += w.size();
        return true;
    }

    // Expects the position on the opening quote and leaves it behind the closing one. An
    // unterminated string leaves it one past the end of the text, which makes Parse return null.
    static std::string ParseString(const std::string& t, size_t& at)
    {
        std::string out;
        ++at;  // opening quote
        while (at < t.size() && t[at] != '"') {
            char c = t[at++];
            if (c == '\\' && at < t.size()) {
                char e = t[at++];
                switch (e) {
                    case 'n':
                        out += '\n';
                        break;
                    case 't':
                        out += '\t';
                        break;
                    case 'u':
                        at += 4;
                        out += '?';
                        break;
                    default:
                        out += e;
                        break;
                }
            } else {
                out += c;
            }
        }
        ++at;  // closing quote
        return out;
    }

    // Leaves the position right behind the value it read. Each level of nesting is one more
    // recursive call.
    static Json ParseValue(const std::string& t, size_t& at)
    {
        Json v;
        SkipSpace(t, at);
        if (at >= t.size()) return v;
        char c = t[at];
        if (c == '{') {
            v.mKind = kObject;
            ++at;
            for (;;) {
                SkipSpace(t, at);
                if (at >= t.size()) return Json();
                if (t[at] == '}') {
                    ++at;
                    return v;
                }
                if (t[at] == ',') {
                    ++at;
                    continue;
                }
                if (t[at] != '"') return Json();
                std::string key = ParseString(t, at);
                SkipSpace(t, at);
                if (at >= t.size() || t[at] != ':') return Json();
                ++at;
                // A repeated key keeps its last value.
                v.mFields[key] = ParseValue(t, at);
            }
        }
        if (c == '[') {
            v.mKind = kArray;
            ++at;
            for (;;) {
                SkipSpace(t, at);
                if (at >= t.size()) return Json();
                if (t[at] == ']') {
                    ++at;
                    return v;
                }
                if (t[at] == ',') {
                    ++at;
                    continue;
                }
                v.mItems.push_back(ParseValue(t, at));
            }
        }
        if (c == '"') {
            v.mKind = kString;
            v.mString = ParseString(t, at);
            return v;
        }
        if (Literal(t, at, "true")) {
            v.mKind = kBool;
            v.mBool = true;
            return v;
        }
        if (Literal(t, at, "false")) {
            v.mKind = kBool;
            return v;
        }
        if (Literal(t, at, "null")) return v;
        const char* start = t.c_str() + at;
        char* end = nullptr;
        double number = std::strtod(start, &end);
        // Nothing was consumed. If the position stayed here, an enclosing array would try the same
        // character again without end.
        if (end == start) {
            at = t.size() + 1;  // makes Parse fail
            return v;
        }
        at += static_cast<size_t>(end - start);
        v.mKind = kNumber;
        v.mNumber = number;
        return v;
    }

    Kind mKind = kNull;
    bool mBool = false;
    double mNumber = 0;
    std::string mString;
    std::vector<Json> mItems;
    std::map<std::string, Json> mFields;
};

}  // namespace e2e
