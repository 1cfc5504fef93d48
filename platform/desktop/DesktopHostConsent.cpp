// The desktop host's terms-and-age dialog of the first start.
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/OpenURL.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DialogText.h"

namespace platform {

namespace {

// Two thirds of a second at 60 frames a second: the menu's fade-in.
constexpr int kTermsBoxDelayFrames = 40;

enum TermsButton { kTermsOpen = 1, kTermsToggleAge = 2, kTermsAccept = 3 };

// One showing of the terms box: the explanation, the age box drawn as a
// button that ticks and unticks it, a button that opens the terms, and OK.
// -1 when no box could be shown.
int ShowTermsBox(const std::string& title, const std::string& message, const std::string& ageLabel,
                 const std::string& termsURL, bool ticked)
{
    const std::string text = DialogTextFor(message + "\n\n" + termsURL);
    const std::string ageButton = std::string(ticked ? "[x]" : "[ ]") + ForTheMouse(ageLabel);
    const SDL_MessageBoxButtonData buttons[] = {
        {0, kTermsOpen, "Terms"},
        {0, kTermsToggleAge, ageButton.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kTermsAccept, "OK"},
    };
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.window = SDL_GL_GetCurrentWindow();
    const std::string shownTitle = ForTheMouse(title);
    box.title = shownTitle.c_str();
    box.message = text.c_str();
    box.numbuttons = 3;
    box.buttons = buttons;
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Log("KVUMP terms dialog could not be shown: %s", SDL_GetError());
        return -1;
    }
    return pressed;
}

}  // namespace

void DesktopHost::openTermsBox(const HostArgs& args)
{
    const std::string title = Text(args[0]);

    // The box blocks the frames until it is answered, so it waits until the
    // screen behind it has faded in instead of leaving the window dark.
    postAfterFrames(kTermsBoxDelayFrames,
                    [this, title, message = Text(args[1]), ageLabel = Text(args[2]), termsURL = Text(args[3])]() {
                        bool ticked = false;
                        for (;;) {
                            const int pressed = ShowTermsBox(title, message, ageLabel, termsURL, ticked);
                            if (pressed == kTermsOpen) {
                                OpenURL(termsURL.c_str());
                            } else if (pressed == kTermsToggleAge) {
                                ticked = !ticked;
                            } else {
                                break;  // OK, closed, or no box at all
                            }
                        }
                        answerTerms(ticked);
                    });
}

}  // namespace platform
