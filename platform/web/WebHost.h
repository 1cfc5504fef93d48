#pragma once

#include <string>

#include "platform/web/CppHost.h"

namespace platform {

struct WebHostSettings {
    // The answers come from the automation script instead of the page's
    // boxes (a scripted run), as in the desktop's headless runs.
    bool scriptedAnswers = false;
    // Where the host keeps the installation's identifier; ends in "/".
    std::string folder;
};

// The host application on a page: the game's helper classes
// "com/kelvane/KVKSink" and "com/kelvane/KVUMP" in C++, their message
// boxes, text entry and terms-and-age box as HTML over the canvas (built
// from text nodes, so no text of the game becomes markup), device facts
// from the browser. Answers reach the game from poll(), on the main thread.
class WebHost : public CppHost {
public:
    explicit WebHost(const WebHostSettings& settings);
    ~WebHost() override;
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    // The page's box was answered: a message box with its button (0 when
    // closed otherwise), the text entry with its text (null: cancelled),
    // the terms box with the age box ticked or not.
    void DialogAnswered(int button);
    void InputAnswered(const char* text);
    void TermsAnswered(bool ageChecked);

    // Scripted answers; false when nothing of that kind is pending.
    bool answerDialog(int button);
    bool answerInput(const char* text);
    bool answerInputCancel();
    bool answerTerms(bool ageChecked);

private:
    void addSinkMethods();
    void addConsentMethods();
    HostValue showDialog(const HostArgs& args);
    HostValue showInputDialog(const HostArgs& args);
    HostValue showTermsDialog(const HostArgs& args);

    WebHostSettings mSettings;
    std::string mHostId;
    bool mDialogPending = false;
    bool mInputPending = false;
    bool mTermsPending = false;
};

// The identifier of this installation: kept in "host_id" in folder, made at
// random the first time (a fresh one each time when it cannot be kept).
std::string LoadOrCreateWebHostId(const std::string& folder);

}  // namespace platform
