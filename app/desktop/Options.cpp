/*
 * Turns the command line into an Options value, or into one message that names what was wrong.
 * ParseOptions walks the arguments and sorts each into help or version, a switch without a value,
 * or an option with one. Flag maps most switches to their fields, NeedsValue tells which names
 * take a value, and Apply checks that value and stores it. Everything is collected in a local copy
 * that reaches the caller only when the whole line is accepted. A repeated option simply
 * overwrites the earlier one.
 */
#include "app/desktop/Options.h"

#include <climits>
#include <cstdlib>

#include "app/Numbers.h"

namespace app {

namespace {

// Both sides are held to this limit before they are narrowed from long to int, so the casts in
// ParseWindowSize lose nothing.
constexpr long kLargestWindowSide = 16384;

// Decides whether ParseOptions may consume the next argument. A name added here also needs a
// branch in Apply, which returns true without storing anything for a non-empty value whose name it
// does not know.
bool NeedsValue(const std::string& name)
{
    static const char* const kWithValue[] = {"--frames",    "--seed",      "--script",       "--window",
                                             "--level",     "--resources", "--data-dir",     "--cache-dir",
                                             "--state-out", "--stats-out", "--timeline-out", "--callgrind-frames"};
    for (const char* option : kWithValue)
        if (name == option) return true;
    return false;
}

// The option's switch, or null when it is none.
bool* Flag(const std::string& name, Options* o)
{
    if (name == "--headless") return &o->headless;
    if (name == "--fixed-step") return &o->fixedStep;
    if (name == "--fullscreen") return &o->fullscreen;
    if (name == "--windowed") return &o->windowed;
    if (name == "--no-packing") return &o->packing;
    return nullptr;
}

// Checks and stores one value, with error set whenever it returns false. The options with a format
// of their own come first, so that a bad value gets a message describing that format. The plain
// text options follow and share a single test for emptiness.
bool Apply(const std::string& name, const std::string& value, Options* o, std::string* error)
{
    long number = 0;
    if (name == "--frames") {
        if (!ParseWholeNumber(value, 1, LONG_MAX, &number)) {
            *error = "--frames needs a whole number of frames above 0, not '" + value + "'";
            return false;
        }
        o->frames = number;
    } else if (name == "--seed") {
        if (!ParseWholeNumber(value, 0, UINT_MAX, &number)) {
            *error = "--seed needs a whole number from 0 to " + std::to_string(UINT_MAX) + ", not '" + value + "'";
            return false;
        }
        // Zero is a valid seed, so a separate field records that one was given.
        o->hasSeed = true;
        o->seed = static_cast<unsigned>(number);
    } else if (name == "--window") {
        if (!ParseWindowSize(value, &o->windowWidth, &o->windowHeight)) {
            *error = "--window needs WIDTHxHEIGHT in pixels (such as 1280x800), not '" + value + "'";
            return false;
        }
    } else if (name == "--callgrind-frames") {
        if (!ParseFrameRange(value, &o->callgrindFirst, &o->callgrindLast)) {
            *error = "--callgrind-frames needs FIRST-LAST frame numbers (such as 300-899), not '" + value + "'";
            return false;
        }
    } else if (name == "--level") {
        if (!ParseLevel(value, &o->levelDifficulty, &o->level)) {
            *error = "--level needs e:N, n:N or x:N with N from 1, not '" + value + "'";
            return false;
        }
    } else if (value.empty()) {
        *error = name + " needs a non-empty value";
        return false;
    } else if (name == "--script") {
        // From here on the value is known to be non-empty. That matters because an empty string in
        // these fields means the option was not given: SetUpFolders, for instance, then falls back
        // to its default folder.
        o->script = value;
    } else if (name == "--resources") {
        o->resources = value;
    } else if (name == "--data-dir") {
        o->dataDir = value;
    } else if (name == "--cache-dir") {
        o->cacheDir = value;
    } else if (name == "--state-out") {
        o->stateOut = value;
    } else if (name == "--stats-out") {
        o->statsOut = value;
    } else if (name == "--timeline-out") {
        o->timelineOut = value;
    }
    return true;
}

}  // namespace

// Splits at the first dash, so "300-899" gives 300 and 899. Both ends may be equal, which makes a
// range of one frame, while "899-300" is refused. The outputs are written only after both numbers
// pass, so a failure leaves the caller's -1 defaults as they were.
bool ParseFrameRange(const std::string& text, long* first, long* last)
{
    size_t dash = text.find('-');
    if (dash == std::string::npos) return false;
    long a = 0, b = 0;
    if (!ParseWholeNumber(text.substr(0, dash), 0, LONG_MAX, &a) ||
        !ParseWholeNumber(text.substr(dash + 1), 0, LONG_MAX, &b) || b < a)
        return false;
    *first = a;
    *last = b;
    return true;
}

// Splits at the first x of either case: in "1280x800" it is at index 4, leaving "1280" and "800".
// Text without an x is refused, and on any failure width and height keep their former values.
bool ParseWindowSize(const std::string& text, int* width, int* height)
{
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    long w = 0, h = 0;
    if (!ParseWholeNumber(text.substr(0, x), 1, kLargestWindowSide, &w) ||
        !ParseWholeNumber(text.substr(x + 1), 1, kLargestWindowSide, &h))
        return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

// Starts from the defaults in Options and assigns to out only at the end, so a caller that gets
// false still holds what it passed in. Parsing stops at the first faulty argument. Help and
// version are merely noted here, so a mistake later on the line is still reported.
bool ParseOptions(int argc, const char* const* argv, Options* out, std::string* error)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i] ? argv[i] : "";
        std::string name = argument, value;
        bool hasValue = false;
        size_t equals = argument.find('=');
        // Only arguments starting with two dashes are split at "=". The first one counts, so
        // "--script=a=b" gives the name "--script" and the value "a=b". Finding it sets hasValue
        // even when nothing follows, which keeps "--script=" from taking the next argument as its
        // value.
        if (argument.compare(0, 2, "--") == 0 && equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
            hasValue = true;
        }

        if (name == "--help" || name == "-h") {
            o.help = true;
        } else if (name == "--version") {
            o.version = true;
        } else if (name == "--no-batching" || name == "--in-order-batching" || Flag(name, &o)) {
            if (hasValue) {
                *error = name + " takes no value";
                return false;
            }
            // The batching switches choose an enum value and so have no entry in Flag. For the
            // others the comparison gives the value to store: "--headless" stores true, while
            // "--no-packing" points at the packing field and stores false.
            if (name == "--no-batching")
                o.batching = platform::Batching::kOff;
            else if (name == "--in-order-batching")
                o.batching = platform::Batching::kInOrder;
            else
                *Flag(name, &o) = name != "--no-packing";
        } else if (NeedsValue(name)) {
            if (!hasValue) {
                if (i + 1 >= argc) {
                    *error = name + " needs a value";
                    return false;
                }
                // Advancing i here keeps the loop from reading the value again as an option of its
                // own. The next argument is taken whatever it looks like, even when it begins with
                // dashes.
                value = argv[++i] ? argv[i] : "";
            }
            if (!Apply(name, value, &o, error)) return false;
        } else {
            *error = "unknown option '" + argument + "' (--help lists them)";
            return false;
        }
    }
    // Tested after the loop so that the order of the two switches does not matter.
    if (o.fullscreen && o.windowed) {
        *error = "--fullscreen and --windowed cannot both be given";
        return false;
    }
    *out = o;
    return true;
}

const char* UsageText()
{
    return "Usage: facetfall [OPTION]...\n"
           "Facetfall!, a sliding-piece jewel puzzle: slide the pieces, never through each\n"
           "other, until every marked cell holds a jewel of its colour.\n"
           "\n"
           "Options:\n"
           "  --headless            offscreen drawing, no sound device, fixed 1/60 s steps\n"
           "  --frames N            quit after N frames\n"
           "  --fixed-step          fixed 1/60 s steps also with a window\n"
           "  --seed N              seed the random generator with N instead of the clock\n"
           "  --script FILE         timed input, one command a line\n"
           "  --window WxH          window size in pixels (default 960x640)\n"
           "  --fullscreen          start fullscreen (F11 or Alt+Enter switches while playing;\n"
           "                        the game starts the way it was left)\n"
           "  --windowed            start in a window\n"
           "  --level e:N|n:N|x:N   start on level N of the easy, normal or hard set\n"
           "  --resources DIR       the game's resource folder\n"
           "  --data-dir DIR        where the player's files are kept\n"
           "  --cache-dir DIR       where downloads are kept\n"
           "  --state-out FILE      write the game's state as JSON when the run ends\n"
           "  --stats-out FILE      write each frame's draw calls, CPU and wall time (CSV)\n"
           "  --timeline-out FILE   write the start-up's steps, each timed (CSV)\n"
           "  --no-batching         one draw call per picture, for comparison\n"
           "  --in-order-batching   a new draw call on any change of texture or state, for comparison\n"
           "  --no-packing          every picture in a texture of its own, for comparison\n"
           "  --callgrind-frames A-B  under callgrind (--instr-atstart=no), instrument frames A to B only\n"
           "  --help                this text\n"
           "  --version             the game's version\n"
           "\n"
           "Keys:\n"
           "  Tab, arrows           move the focus from button to button (Shift+Tab back)\n"
           "  Enter, Space          press the button the focus is on\n"
           "  Page Up, Page Down    turn the pages of the level selection\n"
           "  Escape, Backspace     back (the main menu asks whether to quit)\n"
           "  F11, Alt+Enter        fullscreen or a window\n"
           "  on the puzzle board:\n"
           "  arrows                move the cursor from piece to piece\n"
           "  Space, Enter          lift the piece; the arrows then slide it, Space or Enter\n"
           "                        puts it down, Escape puts it back where it was\n"
           "  U, Ctrl+Z             undo\n"
           "  H                     a hint\n"
           "  F1, M                 the in-game menu\n"
           "The mouse is the finger: press, drag and release.\n";
}

}  // namespace app
