#include "app/Script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using app::ScriptCommand;

namespace {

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
    static const char* const kNames[] = {"down", "move", "up", "key-back", "key-menu", "answer-dialog",
                                         "answer-input", "answer-input-cancel", "answer-terms", "background",
                                         "foreground", "screenshot", "state", "quit"};
    std::vector<std::string> lines;
    for (const ScriptCommand& c : commands) {
        std::string line = std::to_string(c.frame) + " " + kNames[c.kind];
        if (c.kind <= ScriptCommand::kTouchUp) {
            char xy[64];
            std::snprintf(xy, sizeof xy, " %g %g", c.x, c.y);
            line += xy;
        }
        if (c.kind == ScriptCommand::kAnswerDialog || c.kind == ScriptCommand::kAnswerTerms)
            line += " " + std::to_string(c.number);
        if (!c.text.empty()) line += " [" + c.text + "]";
        lines.push_back(line);
    }
    return lines;
}

TEST(Script, EveryCommandWithCommentsAndBlankLines)
{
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
        "\tat 400 quit\r\n";
    EXPECT_EQ(Summary(Parsed(text)),
              (std::vector<std::string>{"120 down 480 300", "121 up 480 300", "200 down 100 100",
                                        "201 move 196.5 100", "230 up 196 100", "300 key-back", "301 key-menu",
                                        "310 answer-dialog 1", "320 answer-input [Alice  Smith]",
                                        "321 answer-input-cancel", "330 answer-terms 1", "331 answer-terms 0",
                                        "340 background", "345 foreground", "350 screenshot [out/menu screen.png]",
                                        "360 state [out/state.json]", "400 quit"}));
}

TEST(Script, DragIsDownMovesEachFrameAndUp)
{
    EXPECT_EQ(Summary(Parsed("at 240 drag 100 100 400 160 3\n")),
              (std::vector<std::string>{"240 down 100 100", "241 move 200 120", "242 move 300 140",
                                        "243 move 400 160", "244 up 400 160"}));
}

TEST(Script, CommandsAreOrderedByFrameKeepingTheScriptOrderWithinOne)
{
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
        {"at 5 key home", "'key' takes back or menu"},
        {"at 5 answer-dialog", "'answer-dialog' takes a button number"},
        {"at 5 answer-terms 2", "'answer-terms' takes 1 (age box ticked) or 0"},
        {"at 5 answer-input   # only a comment", "'answer-input' takes a text"},
        {"at 5 screenshot", "'screenshot' takes a PNG file name"},
        {"at 5 state", "'state' takes a JSON file name"},
        {"at 5 quit now", "'quit' takes nothing after it"},
        {"at 5 background 1", "'background' takes nothing after it"},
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
    EXPECT_EQ(error, "cannot read the script /nonexistent/run.txt");
}

}  // namespace
