/*
 * Checks how the text of an input script becomes a list of ScriptCommand values, and which message
 * a bad line gives. Parsed runs app::ParseScript on a string and Summary turns the commands into
 * short text lines, so a test can compare a whole script with a readable list. One script line may
 * give several commands: a tap or a click gives two, and a drag gives one for each frame it lasts
 * plus two. The result is ordered by frame, so later parts of one line can end up between the
 * commands of others. Bad scripts go to ParseScript directly, as there the error is what counts.
 */
#include "app/Script.h"
#include "platform/Keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using app::ScriptCommand;

namespace {

// Uses EXPECT_TRUE because the ASSERT macros return without a value and so don't compile in a
// function that returns one. After a failed parse the test is marked as failed but the caller goes
// on with whatever the list holds, so check its size before indexing it. The name run.txt is just
// a label for messages; no file is opened.
std::vector<ScriptCommand> Parsed(const std::string& text)
{
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_TRUE(app::ParseScript(text, "run.txt", &commands, &error)) << error;
    return commands;
}

// "frame kind" lines, with coordinates for touches and the number or text.
std::vector<std::string> Summary(const std::vector<ScriptCommand>& commands)
{
    // Indexed by ScriptCommand::Kind, so the names must stay in the order of that enum. A kind
    // added in the middle shifts the names after it, and one added at the end without a name here
    // would read past the array.
    static const char* const kNames[] = {"down",         "move",          "up",           "key-back",
                                         "key-menu",     "answer-dialog", "answer-input", "answer-input-cancel",
                                         "answer-terms", "background",    "foreground",   "screenshot",
                                         "state",        "quit",          "key",          "resize",
                                         "click",        "stall",         "wait-top"};
    std::vector<std::string> lines;
    for (const ScriptCommand& c : commands) {
        std::string line = std::to_string(c.frame) + " " + kNames[c.kind];
        // The comparison relies on down, move and up being the first three kinds of the enum.
        if (c.kind <= ScriptCommand::kTouchUp || c.kind == ScriptCommand::kClick) {
            char xy[64];
            // %g drops zeros that carry nothing, so 480 prints as "480" while 196.5 keeps its
            // fraction.
            std::snprintf(xy, sizeof xy, " %g %g", c.x, c.y);
            line += xy;
        }
        if (c.kind == ScriptCommand::kAnswerDialog || c.kind == ScriptCommand::kAnswerTerms ||
            c.kind == ScriptCommand::kClick || c.kind == ScriptCommand::kStall || c.kind == ScriptCommand::kWaitTop)
            line += " " + std::to_string(c.number);
        if (c.kind == ScriptCommand::kKey) line += " " + std::to_string(c.number) + "+" + std::to_string(c.modifiers);
        if (c.kind == ScriptCommand::kResize) line += " " + std::to_string(c.width) + "x" + std::to_string(c.height);
        // The brackets make stray spaces at either end of the text visible in a comparison.
        if (!c.text.empty()) line += " [" + c.text + "]";
        lines.push_back(line);
    }
    return lines;
}

TEST(Script, EveryCommandWithCommentsAndBlankLines)
{
    // Several lines carry a trap beside their command: a comment after the values, two spaces
    // inside a name that must both stay, a file name with a space in it, and a last line with a
    // leading tab and a carriage return before the newline.
    const char* text =
        "# a whole run\n"
        "\n"
        "at 120 tap 480 300            # down, then up a frame later\n"
        "at 200 down 100 100\n"
        "at 201 move 196.5 100\n"
        "at 230 up 196 100\n"
        "at 300 key back\n"
        "at 301 key menu\n"
        "at 310 answer-dialog 1\n"
        "at 320 answer-input Alice  Smith   # two words\n"
        "at 321 answer-input-cancel\n"
        "at 330 answer-terms 1\n"
        "at 331 answer-terms 0\n"
        "at 340 background\n"
        "at 345 foreground\n"
        "at 350 screenshot out/menu screen.png\n"
        "at 360 state out/state.json\n"
        "at 370 stall 2\n"
        "at 380 wait-top GameBoard\n"
        "at 390 wait-top app::LevelSelect 30\n"
        "\tat 400 quit\r\n";
    // The tap at 120 becomes a down at 120 and an up at 121. The spaces between the answer's text
    // and its comment are dropped. A wait-top without a limit gets app::kWaitTopFrames, named here
    // by its constant so that a new default does not break the test.
    EXPECT_EQ(Summary(Parsed(text)),
              (std::vector<std::string>{"120 down 480 300",
                                        "121 up 480 300",
                                        "200 down 100 100",
                                        "201 move 196.5 100",
                                        "230 up 196 100",
                                        "300 key-back",
                                        "301 key-menu",
                                        "310 answer-dialog 1",
                                        "320 answer-input [Alice  Smith]",
                                        "321 answer-input-cancel",
                                        "330 answer-terms 1",
                                        "331 answer-terms 0",
                                        "340 background",
                                        "345 foreground",
                                        "350 screenshot [out/menu screen.png]",
                                        "360 state [out/state.json]",
                                        "370 stall 2",
                                        "380 wait-top " + std::to_string(app::kWaitTopFrames) + " [GameBoard]",
                                        "390 wait-top 30 [app::LevelSelect]",
                                        "400 quit"}));
}

TEST(Script, DragIsDownMovesEachFrameAndUp)
{
    // Move n of 3 lies n/3 of the way along: x goes 300/3 = 100 further each frame and y 60/3 =
    // 20, so the last move is exactly on the end point. The up follows one frame later, at 240 + 3
    // + 1 = 244.
    EXPECT_EQ(Summary(Parsed("at 240 drag 100 100 400 160 3\n")),
              (std::vector<std::string>{"240 down 100 100", "241 move 200 120", "242 move 300 140", "243 move 400 160",
                                        "244 up 400 160"}));
}

// Any key by its name, with the keys held with it; a phone's two keys keep
// the names scripts have always given them.
TEST(Script, KeysByNameWithModifiers)
{
    // The rows show that case does not matter in a name, that a key may have two names (Enter and
    // return), and that modifiers add up in any number before the key. A letter gives its
    // capital's code, so ctrl+z is 'Z' with the ctrl bit and no shift.
    struct Case {
        const char* name;
        ScriptCommand::Kind kind;
        int key;
        unsigned modifiers;
    } cases[] = {
        {"Enter", ScriptCommand::kKey, platform::kKeyEnter, 0},
        {"return", ScriptCommand::kKey, platform::kKeyEnter, 0},
        {"ctrl+z", ScriptCommand::kKey, 'Z', platform::kModCtrl},
        {"Shift+Alt+TAB", ScriptCommand::kKey, platform::kKeyTab, platform::kModShift | platform::kModAlt},
        {"pagedown", ScriptCommand::kKey, platform::kKeyPageDown, 0},
        {"7", ScriptCommand::kKey, '7', 0},
        {"esc", ScriptCommand::kKey, platform::kKeyEscape, 0},
        {"f11", ScriptCommand::kKey, platform::kKeyF11, 0},
        {"menukey", ScriptCommand::kKey, platform::kKeyMenuKey, 0},
        {"back", ScriptCommand::kKeyBack, 0, 0},
        {"menu", ScriptCommand::kKeyMenu, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<ScriptCommand> commands = Parsed(std::string("at 3 key ") + c.name + "\n");
        // Must stop the test on a mismatch, since the lines below read commands[0].
        ASSERT_EQ(commands.size(), 1u) << c.name;
        EXPECT_EQ(commands[0].kind, c.kind) << c.name;
        // The back and menu keys have kinds of their own, so the zeros in their rows are fillers
        // and are not compared.
        if (c.kind != ScriptCommand::kKey) continue;
        EXPECT_EQ(commands[0].number, c.key) << c.name;
        EXPECT_EQ(commands[0].modifiers, c.modifiers) << c.name;
    }
}

// A click is in the window's pixels (it may fall on the bars), down and up
// a frame later; a resize names the window's new size.
TEST(Script, ClickAndResize)
{
    // The number after the coordinates is 1 for the press and 0 for the release. The y of 1450 is
    // accepted although the line before makes the window 900 high: the parser does not hold a
    // click against the window's size.
    EXPECT_EQ(Summary(Parsed("at 10 resize 1600 900\nat 11 click 60.5 1450\n")),
              (std::vector<std::string>{"10 resize 1600x900", "11 click 60.5 1450 1", "12 click 60.5 1450 0"}));
}

TEST(Script, CommandsAreOrderedByFrameKeepingTheScriptOrderWithinOne)
{
    // The tap on the last line puts its up at frame 10, among commands from earlier lines. It
    // comes after both keys because its line does, so the sort by frame has to be a stable one.
    EXPECT_EQ(Summary(Parsed("at 50 quit\nat 10 key back\nat 10 key menu\nat 9 tap 1 2\n")),
              (std::vector<std::string>{"9 down 1 2", "10 key-back", "10 key-menu", "10 up 1 2", "50 quit"}));
}

TEST(Script, BadLinesAreRejectedWithTheirLineAndFault)
{
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"tap 1 2", "run.txt:1: expected 'at FRAME COMMAND', not 'tap'"},
        {"at", "run.txt:1: 'at' needs a frame number"},
        {"at x tap 1 2", "frame 'x' is not a whole number"},
        {"at -4 quit", "frame '-4' is not a whole number"},
        {"at 5", "missing command after 'at 5'"},
        {"# fine\nat 5 jump", "run.txt:2: unknown command 'jump'"},
        {"at 5 tap 1", "'tap' takes X Y"},
        {"at 5 down 1 2 3", "'down' takes X Y"},
        {"at 5 tap 961 2", "x 961 is outside 0..960"},
        {"at 5 move 1 -1", "y -1 is outside 0..640"},
        {"at 5 up a 2", "x 'a' is not a number"},
        {"at 5 drag 1 2 3 4", "'drag' takes X1 Y1 X2 Y2 FRAMES"},
        {"at 5 drag 1 2 3 4 0", "drag's frame count '0' is not a whole number from 1"},
        {"at 5 key", "'key' takes a key's name"},
        {"at 5 key hyper", "no key is named 'hyper'"},
        {"at 5 key ctrl+", "no key is named 'ctrl+'"},
        {"at 5 key meta+x", "no key is named 'meta+x'"},
        {"at 5 key enter tab", "'key' takes a key's name"},
        {"at 5 resize 1600", "'resize' takes a width and a height"},
        {"at 5 resize 0 900", "'resize' takes a width and a height"},
        {"at 5 resize 1600 20000", "'resize' takes a width and a height"},
        {"at 5 click 10", "'click' takes X Y in the window's pixels"},
        {"at 5 click -1 10", "x '-1' is not a pixel of a window"},
        {"at 5 answer-dialog", "'answer-dialog' takes a button number"},
        {"at 5 answer-terms 2", "'answer-terms' takes 1 (age box ticked) or 0"},
        {"at 5 answer-input   # only a comment", "'answer-input' takes a text"},
        {"at 5 screenshot", "'screenshot' takes a PNG file name"},
        {"at 5 state", "'state' takes a JSON file name"},
        {"at 5 quit now", "'quit' takes nothing after it"},
        {"at 5 background 1", "'background' takes nothing after it"},
        {"at 5 stall", "'stall' takes a number of seconds up to 3600"},
        {"at 5 stall 3601", "'stall' takes a number of seconds up to 3600"},
        {"at 5 wait-top", "'wait-top' takes a board's class name and at most a frame limit"},
        {"at 5 wait-top GameBoard 0", "'wait-top' takes a board's class name and at most a frame limit"},
        {"at 5 wait-top GameBoard 10 20", "'wait-top' takes a board's class name"},
        {"at 5 wait-top Game-Board", "'Game-Board' is not a class name"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(app::ParseScript(c.text, "run.txt", &commands, &error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << "\ngot: " << error;
    }
}

TEST(Script, MissingFileIsReported)
{
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_FALSE(app::LoadScript("/nonexistent/run.txt", &commands, &error));
    // Compares the whole message: it has the path but no line number, as no line was read.
    EXPECT_EQ(error, "cannot read the script /nonexistent/run.txt");
}

}  // namespace
