#pragma once

#include <string>
#include <vector>

namespace app {

// One timed command of a headless script. Touch coordinates are virtual
// units (960 x 640, origin top left); tap and drag are already expanded
// into their downs, moves and ups. A click is the one command in the
// window's pixels: it may land on the bars beside the picture.
struct ScriptCommand {
    enum Kind {
        kTouchDown,
        kTouchMove,
        kTouchUp,
        kKeyBack,
        kKeyMenu,
        kAnswerDialog,  // number: the button
        kAnswerInput,   // text
        kAnswerInputCancel,
        kAnswerTerms,  // number: 1 with the age box ticked, 0 without
        kBackground,
        kForeground,
        kScreenshot,  // text: the PNG file
        kState,       // text: the JSON file
        kQuit,
        kKey,      // number: a platform key; modifiers: the keys held with it
        kResize,   // width, height: the window's new size
        kClick,    // x, y: the mouse in the window's pixels, from the top left; number: 1 down, 0 up
        kStall,    // number: seconds the frame takes, as a frame that hangs
        kWaitTop,  // text: a board's class; number: the most frames to wait for it
    };

    long frame = 0;
    Kind kind = kQuit;
    float x = 0, y = 0;
    int number = 0;
    unsigned modifiers = 0;
    int width = 0, height = 0;
    std::string text;
    int line = 0;  // in the script, for messages
};

// How long "wait-top NAME" waits when the line gives no limit: twenty
// seconds of frames at sixty a second.
constexpr int kWaitTopFrames = 1200;
constexpr int kMostWaitTopFrames = 100000;

// Parses a whole script: "at FRAME COMMAND ARGUMENTS" a line, "#" starts a
// comment, blank lines are skipped. The commands come out ordered by frame
// (the script's order within a frame). False, with "NAME:LINE: what is
// wrong", at the first bad line.
bool ParseScript(const std::string& text, const std::string& name, std::vector<ScriptCommand>* out, std::string* error);

// Reads and parses the script file at path.
bool LoadScript(const std::string& path, std::vector<ScriptCommand>* out, std::string* error);

}  // namespace app
