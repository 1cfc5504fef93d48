/*
 * Plays a parsed script against a running application, frame by frame. Two positions walk the same
 * list, which must be ordered by frame: BeforeUpdate runs input and application events so that the
 * frame's update sees them, and AfterDraw runs screenshots, state files and quitting once the
 * picture is drawn. Each skips the kinds that belong to the other. A wait for a board holds both,
 * by moving itself and all later commands on a frame at a time.
 */
#include "app/ScriptRunner.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "app/Paths.h"
#include "app/StateOutput.h"
#include "framework/VirtualScreen.h"
#include "platform/App.h"
#include "platform/Automation.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace app {

namespace {

// The smallest pixel count p from the origin whose scaled value trunc(p *
// virtual / pixels) reaches v, computed with the scene's float factor.
int PixelsReaching(float v, int virtualSize, int pixels)
{
    const float scale = static_cast<float>(virtualSize) / pixels;
    // The division gives a first guess, and the loops below correct it by the truncated values.
    // With v 10.5, 960 units and 1920 pixels the guess is 21, but pixel 20 already scales to 10,
    // so the result is 20.
    int p = static_cast<int>(std::ceil(v * pixels / virtualSize));
    if (p > pixels) p = pixels;
    while (p > 0 && static_cast<int>((p - 1) * scale) >= static_cast<int>(v)) --p;
    while (p < pixels && static_cast<int>(p * scale) < static_cast<int>(v)) ++p;
    return p;
}

bool RunsAfterDraw(ScriptCommand::Kind kind)
{
    return kind == ScriptCommand::kScreenshot || kind == ScriptCommand::kState || kind == ScriptCommand::kQuit;
}

}  // namespace

void VirtualToWindowPixels(float vx, float vy, int pixelWidth, int pixelHeight, float* px, float* py)
{
    // A surface or viewport without size would make the scale divide by zero.
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        *px = *py = 0;
        return;
    }
    *px = static_cast<float>(PixelsReaching(vx, kVirtualWidth, pixelWidth));
    // The scene counts y down from the top: pixelHeight - py pixels.
    *py = static_cast<float>(pixelHeight - PixelsReaching(vy, kVirtualHeight, pixelHeight));
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, platform::App* app)
    : mCommands(std::move(commands)), mApp(app)
{}

void ScriptRunner::BeforeUpdate(long frame)
{
    // Commands of frames already passed run as well, so a skipped frame number loses none of them.
    for (; mNextBefore < mCommands.size() && mCommands[mNextBefore].frame <= frame; ++mNextBefore) {
        const ScriptCommand& c = mCommands[mNextBefore];
        // Returning here leaves the position on the wait, so the next frame looks at it again
        // before it runs what follows.
        if (c.kind == ScriptCommand::kWaitTop && !WaitIsOver(c, frame)) return;
        if (!RunsAfterDraw(c.kind)) Run(c, frame);
    }
}

void ScriptRunner::AfterDraw(long frame)
{
    // A wait still holding holds the commands after it too.
    for (; mNextAfter < mCommands.size() && mCommands[mNextAfter].frame <= frame; ++mNextAfter) {
        if (mNextAfter >= mNextBefore && mCommands[mNextAfter].kind == ScriptCommand::kWaitTop) return;
        if (RunsAfterDraw(mCommands[mNextAfter].kind)) Run(mCommands[mNextAfter], frame);
    }
}

bool ScriptRunner::WaitIsOver(const ScriptCommand& wait, long frame)
{
    const platform::AutomationHooks& hooks = platform::Automation();
    const std::string top = hooks.topBoard ? hooks.topBoard() : "";
    // The name must match exactly; the count starts again at zero for the next wait in the script.
    if (top == wait.text) {
        mWaited = 0;
        return true;
    }
    // With a limit of 3, a wait first looked at in frame 100 moves on in frames 100, 101 and 102
    // and gives up in frame 103.
    if (mWaited >= wait.number) {
        platform::Log("SCRIPT: line %d: waited %d frames for %s on top, but the top board is still %s", wait.line,
                      mWaited, wait.text.c_str(),
                      top.empty() ? "unknown (this build tells no top board)" : top.c_str());
        mFailed = true;
        // Both positions go to the end, so neither BeforeUpdate nor AfterDraw finds another
        // command, not even a screenshot in this same frame.
        mNextBefore = mNextAfter = mCommands.size();  // the rest of the script is not played
        mApp->Quit();
        return false;
    }
    // The wait and everything after it move on by a frame.
    ++mWaited;
    // Taken before the loop, because wait refers to the command at mNextBefore, whose frame the
    // loop changes. A wait at 100 looked at in frame 100 moves to 101 and a tap at 130 to 131, so
    // the gaps and the order stay as written. Commands before the wait keep their frames, and
    // AfterDraw can still run them.
    const long shift = frame + 1 - wait.frame;
    for (size_t i = mNextBefore; i < mCommands.size(); ++i) mCommands[i].frame += shift;
    return false;
}

void ScriptRunner::Touch(const ScriptCommand& c)
{
    // The picture's pixels for the point, then the surface's around them.
    const platform::Viewport& view = mApp->GetViewport();
    float x = 0, y = 0;
    VirtualToWindowPixels(c.x, c.y, view.width, view.height, &x, &y);
    // In a surface of 1280 x 640 with a 960 x 640 picture at x 160, the virtual point (480, 0)
    // becomes pixel (640, 640), counted from the bottom left.
    x += view.x;
    y += view.y;
    platform::InputListener& input = mApp->Input();
    // Scripted touches and clicks share the mouse's pointer, so a down and its up belong to the
    // same one.
    const int64_t pointer = platform::InputListener::kMousePointer;
    if (c.kind == ScriptCommand::kTouchDown)
        input.TouchBegan(pointer, x, y);
    else if (c.kind == ScriptCommand::kTouchMove)
        input.TouchMoved(pointer, x, y);
    else
        input.TouchEnded(pointer, x, y);
}

void ScriptRunner::PressKey(int key, unsigned modifiers)
{
    // Press and release come in one call, so the key is never held over a frame.
    mApp->Input().KeyPressed(key, modifiers);
    mApp->Input().KeyReleased(key, modifiers);
}

void ScriptRunner::Click(const ScriptCommand& c)
{
    platform::Surface* surface = mApp->GetSurface();
    if (!surface) return;
    // The listener takes pixels from the bottom left.
    const float y = static_cast<float>(surface->PixelHeight()) - c.y;
    platform::InputListener& input = mApp->Input();
    if (c.number)
        input.TouchBegan(platform::InputListener::kMousePointer, c.x, y);
    else
        input.TouchEnded(platform::InputListener::kMousePointer, c.x, y);
}

void ScriptRunner::Resize(const ScriptCommand& c)
{
    platform::Surface* surface = mApp->GetSurface();
    if (!surface) return;
    // The size must be set before the application is told, as the notice itself carries no size.
    surface->SetSize(c.width, c.height);
    // At once, not with the window's event of the next frame, so that the
    // frame's commands see the new size.
    mApp->SurfaceResized();
}

void ScriptRunner::Run(const ScriptCommand& c, long frame)
{
    // A hook may be unset. The answer is then logged with its script line and dropped, and the
    // script goes on without being marked as failed.
    const platform::AutomationHooks& hooks = platform::Automation();
    switch (c.kind) {
        case ScriptCommand::kTouchDown:
        case ScriptCommand::kTouchMove:
        case ScriptCommand::kTouchUp:
            Touch(c);
            break;
        case ScriptCommand::kKeyBack:
            PressKey(platform::kKeyDeviceBack);
            break;
        case ScriptCommand::kKeyMenu:
            PressKey(platform::kKeyMenuKey);
            break;
        case ScriptCommand::kAnswerDialog:
            if (hooks.answerDialog)
                hooks.answerDialog(c.number);
            else
                platform::Log("SCRIPT: line %d: no dialog answers", c.line);
            break;
        case ScriptCommand::kAnswerInput:
            if (hooks.answerInput)
                hooks.answerInput(c.text.c_str());
            else
                platform::Log("SCRIPT: line %d: no text input answers", c.line);
            break;
        case ScriptCommand::kAnswerInputCancel:
            if (hooks.answerInputCancel)
                hooks.answerInputCancel();
            else
                platform::Log("SCRIPT: line %d: no text input answers", c.line);
            break;
        case ScriptCommand::kAnswerTerms:
            if (hooks.answerTerms)
                hooks.answerTerms(c.number != 0);
            else
                platform::Log("SCRIPT: line %d: no terms dialog answers", c.line);
            break;
        case ScriptCommand::kBackground:
            mApp->EnterBackground();
            break;
        case ScriptCommand::kForeground:
            mApp->EnterForeground();
            break;
        case ScriptCommand::kScreenshot:
            // The order matters: the folder must exist before the file is written, and the surface
            // is checked before it is dereferenced. A failure marks the run as failed, but later
            // commands still run.
            if (!MakeParentFolder(c.text) || !mApp->GetSurface() ||
                !platform::SaveSurfaceScreenshot(*mApp->GetSurface(), c.text.c_str())) {
                platform::Log("SCRIPT: line %d: cannot write the screenshot %s", c.line, c.text.c_str());
                mFailed = true;
            }
            break;
        case ScriptCommand::kState:
            if (!WriteStateFile(c.text, frame)) mFailed = true;
            break;
        case ScriptCommand::kQuit:
            mApp->Quit();
            break;
        case ScriptCommand::kKey:
            PressKey(c.number, c.modifiers);
            break;
        case ScriptCommand::kResize:
            Resize(c);
            break;
        case ScriptCommand::kClick:
            Click(c);
            break;
        case ScriptCommand::kWaitTop:
            break;  // BeforeUpdate waits
        case ScriptCommand::kStall:
            platform::Log("SCRIPT: line %d: the frame stalls for %d s", c.line, c.number);
            // Blocks the calling thread, so the frame's update and the commands after this one
            // wait as well.
            std::this_thread::sleep_for(std::chrono::seconds(c.number));
            break;
    }
}

}  // namespace app
