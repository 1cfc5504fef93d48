#pragma once

#include <functional>
#include <string>

namespace platform {

// Hooks through which the headless script runner reaches the parts of the game
// that answer system dialogs and report state. Each part installs its hook at
// start-up; the script runner calls whichever are installed (an empty hook
// means nothing is pending or nothing answers).
struct AutomationHooks {
    // "answer-dialog N": the pending native message box closes with button N.
    std::function<void(int button)> answerDialog;
    // "answer-input TEXT" / "answer-input-cancel": the pending text entry.
    std::function<void(const char* text)> answerInput;
    std::function<void()> answerInputCancel;
    // "answer-terms 0|1": the terms dialog closes with the age box (un)ticked.
    std::function<void(bool ageChecked)> answerTerms;
    // "state FILE" and --state-out: the game's state as one JSON object.
    std::function<std::string()> stateJson;
    // "wait-top NAME": the class name of the board on top ("null" for none).
    std::function<std::string()> topBoard;
};

AutomationHooks& Automation();

}  // namespace platform
