/*
 * Turns the query of the page's address into a PageOptions. ParsePageQuery cuts the query at each
 * '&', decodes name and value separately and hands them to Apply, which checks the value and
 * stores it in the matching field. The work is done on a local copy, so the caller's options
 * change only when the entire query was accepted. The first faulty parameter ends the parse with a
 * message.
 */
#include "app/web/PageOptions.h"

#include <climits>

#include "app/Numbers.h"

namespace app {

namespace {

// A long has 32 bits in the browser's WebAssembly: seeds stop at its end
// there, and at the generator's own end where a long is wider.
constexpr long kLargestSeed = UINT_MAX > static_cast<unsigned long>(LONG_MAX) ? LONG_MAX : static_cast<long>(UINT_MAX);

// Gives 0 to 15, or -1 for a character that is no hex digit, which Decoded turns into a failure.
int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "a%20b+c" -> "a b c"; false for a broken escape.
bool Decoded(const std::string& text, std::string* out)
{
    out->clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            *out += ' ';
        } else if (text[i] == '%') {
            // Both digits must lie inside the text: "%4" has size 2 and i + 2 is 2, so it is
            // refused before the second digit is read.
            if (i + 2 >= text.size()) return false;
            const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return false;
            *out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            *out += text[i];
        }
    }
    return true;
}

// An empty value means on, so a bare "fixed-step" works as a switch. Unknown text reads as off
// here, which is why Apply asks IsFlagValue first.
bool IsFlagOn(const std::string& value)
{
    return value.empty() || value == "1" || value == "true";
}
bool IsFlagValue(const std::string& value)
{
    return IsFlagOn(value) || value == "0" || value == "false";
}

// A path on the page's own site: no scheme or host, not absolute, no "..".
bool IsSitePath(const std::string& path)
{
    if (path.empty() || path[0] == '/') return false;
    // A colon could end a scheme, and browsers read a backslash in a web address as a slash.
    if (path.find_first_of(":\\") != std::string::npos) return false;
    size_t start = 0;
    // Checks whole segments, the last one included: "runs/.." gives "runs", then "..", and is
    // refused, while "a..b" passes.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (path.substr(start, slash - start) == "..") return false;
        start = slash + 1;
    }
    return true;
}

bool Apply(const std::string& name, const std::string& value, PageOptions* o, std::string* error)
{
    long number = 0;
    if (name == "fixed-step" || name == "packing" || name == "batching") {
        if (!IsFlagValue(value)) {
            *error = name + " is 1 or 0, not '" + value + "'";
            return false;
        }
        if (name == "fixed-step")
            o->fixedStep = IsFlagOn(value);
        else if (name == "packing")
            o->packing = IsFlagOn(value);
        else
            o->batching = IsFlagOn(value);
    } else if (name == "frames") {
        if (!ParseWholeNumber(value, 1, LONG_MAX, &number)) {
            *error = "frames needs a whole number of frames above 0, not '" + value + "'";
            return false;
        }
        o->frames = number;
    } else if (name == "seed") {
        if (!ParseWholeNumber(value, 0, kLargestSeed, &number)) {
            *error = "seed needs a whole number from 0 to " + std::to_string(kLargestSeed) + ", not '" + value + "'";
            return false;
        }
        // Zero is a valid seed, so a flag of its own tells a given seed from none.
        o->hasSeed = true;
        o->seed = static_cast<unsigned>(number);
    } else if (name == "level") {
        if (!ParseLevel(value, &o->levelDifficulty, &o->level)) {
            *error = "level needs e:N, n:N or x:N with N from 1, not '" + value + "'";
            return false;
        }
    } else if (name == "script") {
        if (!IsSitePath(value)) {
            *error = "script needs a path on this site (such as runs/menu.txt), not '" + value + "'";
            return false;
        }
        o->script = value;
    }
    // An unknown name also ends here, as a success that changed nothing.
    return true;
}

}  // namespace

bool ParsePageQuery(const std::string& query, PageOptions* out, std::string* error)
{
    PageOptions o;
    size_t start = !query.empty() && query[0] == '?' ? 1 : 0;
    while (start < query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        // The cut comes before the decoding, so an escaped '&' (%26) stays part of its value.
        const std::string pair = query.substr(start, end - start);
        // Must move on before the test for an empty pair, or "a&&b" would loop forever.
        start = end + 1;
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        std::string name, value;
        if (!Decoded(pair.substr(0, equals), &name) ||
            !Decoded(equals == std::string::npos ? std::string() : pair.substr(equals + 1), &value)) {
            *error = "a broken %-escape in '" + pair + "'";
            return false;
        }
        // A name given twice is applied twice, and the later value stands.
        if (!Apply(name, value, &o, error)) return false;
    }
    *out = o;
    return true;
}

}  // namespace app
