/*
 * Turns the text of a script into a list of timed commands, ordered by frame. LoadScript reads the
 * file and hands its text to ParseScript, which gives each line to a fresh LineParser; all of
 * these append to one shared list. A parser splits its line into words, checks the frame number
 * and lets the command's own method check the arguments and add one or more commands. Problems
 * travel back as message texts, and the first one ends the parse and leaves the caller's list
 * untouched.
 */
#include "app/Script.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/KeyNames.h"
#include "app/Numbers.h"
#include "framework/VirtualScreen.h"

namespace app {

namespace {

// Limits both sides of "resize" and both coordinates of "click"; the real window's size is not
// known while parsing.
constexpr long kLargestWindowSide = 16384;

std::string Trimmed(const std::string& s)
{
    size_t first = s.find_first_not_of(" \t\r");
    // A text of blanks alone has no first character to cut from.
    if (first == std::string::npos) return "";
    size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Reads one line into commands; an empty result means the line was fine.
class LineParser {
public:
    LineParser(const std::string& content, int line, std::vector<ScriptCommand>* out) : mLine(line), mOut(out)
    {
        Split(content);
    }

    std::string Parse()
    {
        if (mWords.empty()) return "";
        if (mWords[0] != "at") return "expected 'at FRAME COMMAND', not '" + mWords[0] + "'";
        if (mWords.size() < 2) return "'at' needs a frame number";
        // Half the range leaves room for the frames that tap, click and drag add to this one; a
        // drag reaches at most 100001 frames further.
        if (!ParseWholeNumber(mWords[1], 0, LONG_MAX / 2, &mFrame))
            return "frame '" + mWords[1] + "' is not a whole number from 0";
        if (mWords.size() < 3) return "missing command after 'at " + mWords[1] + "'";
        return Command(mWords[2]);
    }

private:
    void Split(const std::string& content)
    {
        // Splits the line into words. Texts (answers, file names) are the
        // rest of the line after the command word, blanks inside kept.
        size_t position = 0;
        // For "at 30 answer-input two  words" the words are "at", "30", "answer-input", "two" and
        // "words", while mRest is "two  words" with both blanks kept. The carriage return counts
        // as a blank, so scripts with Windows line ends parse the same.
        while (true) {
            size_t start = content.find_first_not_of(" \t\r", position);
            if (start == std::string::npos) break;
            size_t end = content.find_first_of(" \t\r", start);
            if (end == std::string::npos) end = content.size();
            mWords.push_back(content.substr(start, end - start));
            if (mWords.size() == 3) mRest = Trimmed(content.substr(end));
            position = end;
        }
    }

    // Valid only once Parse has seen three words; with fewer the unsigned subtraction would wrap
    // to a huge count.
    size_t ArgumentCount() const { return mWords.size() - 3; }
    const std::string& Argument(size_t i) const { return mWords[3 + i]; }

    // Called with at least three words and a valid mFrame. The methods it picks return an empty
    // text after adding their commands, or a message having added none.
    std::string Command(const std::string& name)
    {
        if (name == "tap") return Tap();
        if (name == "down") return Touch(name, ScriptCommand::kTouchDown);
        if (name == "move") return Touch(name, ScriptCommand::kTouchMove);
        if (name == "up") return Touch(name, ScriptCommand::kTouchUp);
        if (name == "drag") return Drag();
        if (name == "key") return Key();
        if (name == "answer-dialog") return AnswerDialog();
        if (name == "answer-input") return Text(name, ScriptCommand::kAnswerInput, "a text");
        if (name == "answer-input-cancel") return Bare(name, ScriptCommand::kAnswerInputCancel);
        if (name == "answer-terms") return AnswerTerms();
        if (name == "background") return Bare(name, ScriptCommand::kBackground);
        if (name == "foreground") return Bare(name, ScriptCommand::kForeground);
        if (name == "screenshot") return Text(name, ScriptCommand::kScreenshot, "a PNG file name");
        if (name == "state") return Text(name, ScriptCommand::kState, "a JSON file name");
        if (name == "quit") return Bare(name, ScriptCommand::kQuit);
        if (name == "resize") return Resize();
        if (name == "click") return Click();
        if (name == "stall") return Stall();
        if (name == "wait-top") return WaitTop();
        return "unknown command '" + name + "'";
    }

    // The reference points into the shared vector and may dangle after the next Add, so callers
    // fill in one command before they add another.
    ScriptCommand& Add(ScriptCommand::Kind kind, long frame)
    {
        ScriptCommand c;
        c.frame = frame;
        c.kind = kind;
        c.line = mLine;
        mOut->push_back(c);
        return mOut->back();
    }

    // A point in virtual units from two arguments starting at first.
    std::string Point(size_t first, float* x, float* y) const
    {
        const std::string names[2] = {"x", "y"};
        // The limits themselves are allowed: x may be 960 and y 640.
        const float limits[2] = {kVirtualWidth, kVirtualHeight};
        float* values[2] = {x, y};
        for (int i = 0; i < 2; ++i) {
            const std::string& text = Argument(first + i);
            char* end = nullptr;
            double v = std::strtod(text.c_str(), &end);
            // strtod also reads "inf" and "nan", which isfinite refuses; a leftover character, as
            // in "12px", shows through end.
            if (text.empty() || *end != '\0' || !std::isfinite(v)) return names[i] + " '" + text + "' is not a number";
            if (v < 0 || v > limits[i])
                return names[i] + " " + text + " is outside 0.." + std::to_string(static_cast<int>(limits[i]));
            *values[i] = static_cast<float>(v);
        }
        return "";
    }

    std::string Touch(const std::string& name, ScriptCommand::Kind kind)
    {
        if (ArgumentCount() != 2) return "'" + name + "' takes X Y";
        float x = 0, y = 0;
        // The point is checked before the command is added, so a bad line leaves no half-filled
        // command behind.
        std::string problem = Point(0, &x, &y);
        if (!problem.empty()) return problem;
        ScriptCommand& c = Add(kind, mFrame);
        c.x = x;
        c.y = y;
        return "";
    }

    std::string Tap()
    {
        if (ArgumentCount() != 2) return "'tap' takes X Y";
        float x = 0, y = 0;
        std::string problem = Point(0, &x, &y);
        if (!problem.empty()) return problem;
        ScriptCommand& down = Add(ScriptCommand::kTouchDown, mFrame);
        down.x = x;
        down.y = y;
        // The release comes a frame after the press, so that the game gets an update in between
        // with the finger down.
        ScriptCommand& up = Add(ScriptCommand::kTouchUp, mFrame + 1);
        up.x = x;
        up.y = y;
        return "";
    }

    // Down at the frame, then one move a frame for the given number of
    // frames (the last on the end point), then up on the next frame.
    std::string Drag()
    {
        if (ArgumentCount() != 5) return "'drag' takes X1 Y1 X2 Y2 FRAMES";
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        std::string problem = Point(0, &x1, &y1);
        if (problem.empty()) problem = Point(2, &x2, &y2);
        if (!problem.empty()) return problem;
        long frames = 0;
        // The upper limit bounds the list, since a drag adds one move for each of its frames.
        if (!ParseWholeNumber(Argument(4), 1, 100000, &frames))
            return "drag's frame count '" + Argument(4) + "' is not a whole number from 1";
        ScriptCommand& down = Add(ScriptCommand::kTouchDown, mFrame);
        down.x = x1;
        down.y = y1;
        // "at 10 drag 0 0 100 0 4" gives a down at frame 10, moves to x 25, 50, 75 and 100 at
        // frames 11 to 14, and the up at frame 15. Counting from 1 leaves out a move on the start
        // point, where the down already is.
        for (long k = 1; k <= frames; ++k) {
            ScriptCommand& move = Add(ScriptCommand::kTouchMove, mFrame + k);
            float t = static_cast<float>(k) / frames;
            move.x = x1 + (x2 - x1) * t;
            move.y = y1 + (y2 - y1) * t;
        }
        ScriptCommand& up = Add(ScriptCommand::kTouchUp, mFrame + frames + 1);
        up.x = x2;
        up.y = y2;
        return "";
    }

    std::string Key()
    {
        if (ArgumentCount() != 1) return "'key' takes a key's name (such as enter, left, ctrl+z, back or menu)";
        // A phone's back and menu keys, as scripts have always named them.
        if (Argument(0) == "back" || Argument(0) == "menu") {
            Add(Argument(0) == "back" ? ScriptCommand::kKeyBack : ScriptCommand::kKeyMenu, mFrame);
            return "";
        }
        int key = 0;
        unsigned modifiers = 0;
        // Other spellings, such as "Back" or "shift+menu", come through here and become a kKey
        // command with the same key codes that the runner presses for kKeyBack and kKeyMenu.
        if (!KeyFromName(Argument(0), &key, &modifiers)) return "no key is named '" + Argument(0) + "'";
        ScriptCommand& c = Add(ScriptCommand::kKey, mFrame);
        c.number = key;
        c.modifiers = modifiers;
        return "";
    }

    std::string Resize()
    {
        long width = 0, height = 0;
        // Zero is refused, so a resize cannot ask for a window without pixels.
        if (ArgumentCount() != 2 || !ParseWholeNumber(Argument(0), 1, kLargestWindowSide, &width) ||
            !ParseWholeNumber(Argument(1), 1, kLargestWindowSide, &height))
            return "'resize' takes a width and a height, whole numbers from 1 to " + std::to_string(kLargestWindowSide);
        ScriptCommand& c = Add(ScriptCommand::kResize, mFrame);
        c.width = static_cast<int>(width);
        c.height = static_cast<int>(height);
        return "";
    }

    std::string Click()
    {
        if (ArgumentCount() != 2) return "'click' takes X Y in the window's pixels";
        float xy[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            const std::string& text = Argument(i);
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            // Fractions are allowed, and the point may lie outside the picture or even outside the
            // current window; only the general limit applies.
            if (text.empty() || *end != '\0' || !std::isfinite(v) || v < 0 || v > kLargestWindowSide)
                return std::string(i == 0 ? "x" : "y") + " '" + text + "' is not a pixel of a window";
            xy[i] = static_cast<float>(v);
        }
        // Down, and up a frame later, as a tap.
        for (int up = 0; up < 2; ++up) {
            // Both commands have the same kind, and number tells them apart: 1 at the line's frame
            // for the press, 0 a frame later for the release.
            ScriptCommand& c = Add(ScriptCommand::kClick, mFrame + up);
            c.x = xy[0];
            c.y = xy[1];
            c.number = up ? 0 : 1;
        }
        return "";
    }

    std::string AnswerDialog()
    {
        long button = 0;
        if (ArgumentCount() != 1 || !ParseWholeNumber(Argument(0), 0, 99, &button))
            return "'answer-dialog' takes a button number";
        Add(ScriptCommand::kAnswerDialog, mFrame).number = static_cast<int>(button);
        return "";
    }

    std::string Stall()
    {
        long seconds = 0;
        // The limit is an hour, since the runner really sleeps for this long.
        if (ArgumentCount() != 1 || !ParseWholeNumber(Argument(0), 0, 3600, &seconds))
            return "'stall' takes a number of seconds up to 3600";
        Add(ScriptCommand::kStall, mFrame).number = static_cast<int>(seconds);
        return "";
    }

    // "wait-top NAME [FRAMES]": the script holds until the board on top is
    // of class NAME, for FRAMES frames at the most.
    std::string WaitTop()
    {
        const std::string usage = "'wait-top' takes a board's class name and at most a frame limit from 1 to " +
                                  std::to_string(kMostWaitTopFrames);
        if (ArgumentCount() < 1 || ArgumentCount() > 2) return usage;
        const std::string& name = Argument(0);
        // Colons are let through so that a class name may carry its namespace.
        for (char c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != ':')
                return "'" + name + "' is not a class name";
        // Keeps the default when the line gives no limit; the accepted limits fit an int, so the
        // cast below loses nothing.
        long limit = kWaitTopFrames;
        if (ArgumentCount() == 2 && !ParseWholeNumber(Argument(1), 1, kMostWaitTopFrames, &limit)) return usage;
        ScriptCommand& c = Add(ScriptCommand::kWaitTop, mFrame);
        c.text = name;
        c.number = static_cast<int>(limit);
        return "";
    }

    std::string AnswerTerms()
    {
        // The words are compared as text, so "01" is refused here although it would pass as a
        // whole number.
        if (ArgumentCount() != 1 || (Argument(0) != "0" && Argument(0) != "1"))
            return "'answer-terms' takes 1 (age box ticked) or 0";
        Add(ScriptCommand::kAnswerTerms, mFrame).number = Argument(0) == "1" ? 1 : 0;
        return "";
    }

    std::string Text(const std::string& name, ScriptCommand::Kind kind, const char* what)
    {
        // Uses the rest of the line and not the argument words, so a file name may contain blanks
        // without quotes.
        if (mRest.empty()) return "'" + name + "' takes " + what;
        Add(kind, mFrame).text = mRest;
        return "";
    }

    std::string Bare(const std::string& name, ScriptCommand::Kind kind)
    {
        if (ArgumentCount() != 0) return "'" + name + "' takes nothing after it";
        Add(kind, mFrame);
        return "";
    }

    int mLine;
    std::vector<ScriptCommand>* mOut;
    std::vector<std::string> mWords;
    std::string mRest;
    long mFrame = 0;
};

}  // namespace

bool ParseScript(const std::string& text, const std::string& name, std::vector<ScriptCommand>* out, std::string* error)
{
    // Collected apart from *out, which is replaced only when the whole script is good.
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The cut comes before the line is split, so a "#" inside an answer or a file name starts
        // a comment too.
        size_t comment = line.find('#');
        if (comment != std::string::npos) line.erase(comment);
        std::string problem = LineParser(line, number, &commands).Parse();
        if (!problem.empty()) {
            *error = name + ":" + std::to_string(number) + ": " + problem;
            return false;
        }
    }
    // Lines need not be in order, and a drag runs past the frames of lines after it: a drag at 10
    // over 4 frames reaches 15, so a "state" at 12 must move in among its moves. The runner stops
    // at the first command of a later frame and relies on this order. A stable sort keeps the
    // script's order within one frame.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    *out = std::move(commands);
    return true;
}

bool LoadScript(const std::string& path, std::vector<ScriptCommand>* out, std::string* error)
{
    // Binary mode passes line ends through as they are; the parser treats a carriage return as a
    // blank.
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        *error = "cannot read the script " + path;
        return false;
    }
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    // fread returns 0 at the end of the file and on an error alike, so the error flag tells them
    // apart. It must be read before the file is closed.
    bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (readError) {
        *error = "cannot read the script " + path;
        return false;
    }
    // The path serves as the script's name, so messages read "PATH:LINE: problem".
    return ParseScript(text, path, out, error);
}

}  // namespace app
