#pragma once

#include <vector>

#include "app/Script.h"

namespace platform {
class App;
}

namespace app {

// The pixel of the picture (origin bottom left) for a virtual point (960 x
// 640, origin top left) in a picture of pixelWidth x pixelHeight: the pixel that
// the scene's own conversion (truncating the pixel, scaling, truncating
// again) brings back to the virtual point, or to the nearest it can when
// the window has fewer pixels than virtual units.
void VirtualToWindowPixels(float vx, float vy, int pixelWidth, int pixelHeight, float* px, float* py);

// Plays a script into a running application: at each frame, before the
// scene's update, the touches (through the application's touch listener,
// as real input), keys, answers and background/foreground of that frame;
// after the drawing, its screenshots, states and quit. A "wait-top" holds
// the script, moving itself and every later command on by a frame, until
// the board on top is of the class it names; past its limit the run ends
// as failed.
class ScriptRunner {
public:
    ScriptRunner(std::vector<ScriptCommand> commands, platform::App* app);

    void BeforeUpdate(long frame);
    void AfterDraw(long frame);

    // A screenshot or state file could not be written, or a wait ran out.
    bool Failed() const { return mFailed; }

private:
    void Run(const ScriptCommand& c, long frame);
    // True when the wait's board is on top; else moves the rest of the script
    // on by a frame, or ends the run after the wait's limit.
    bool WaitIsOver(const ScriptCommand& wait, long frame);
    void Touch(const ScriptCommand& c);
    // A key goes down and up within the frame.
    void PressKey(int key, unsigned modifiers = 0);
    void Click(const ScriptCommand& c);
    void Resize(const ScriptCommand& c);

    std::vector<ScriptCommand> mCommands;
    platform::App* mApp;
    size_t mNextBefore = 0;  // the commands are ordered by frame
    size_t mNextAfter = 0;
    bool mFailed = false;
    int mWaited = 0;  // frames the current wait has held the script
};

}  // namespace app
