#pragma once

#include <string>

#include "platform/cpphost/HelperHost.h"

namespace platform {

// The page's boxes, or (a scripted run) answers from the automation script,
// as in the desktop's headless runs.
using WebHostSettings = HelperHostSettings;

// The host application on a page: the game's helper classes
// "com/kelvane/KVKSink" and "com/kelvane/KVUMP" in C++, their message
// boxes, text entry and terms-and-age box as HTML over the canvas (built
// from text nodes, so no text of the game becomes markup), device facts
// from the browser. Answers reach the game from poll(), on the main thread.
class WebHost : public HelperHost {
public:
    explicit WebHost(const WebHostSettings& settings);
    ~WebHost() override;

    // The page's box was answered: a message box with its button (0 when
    // closed otherwise), the text entry with its text (null: cancelled),
    // the terms box with the age box ticked or not.
    void DialogAnswered(int button);
    void InputAnswered(const char* text);
    void TermsAnswered(bool ageChecked);

private:
    bool hasConnection() override;
    std::string countryCode() override;
    std::string languageCode() override;
    void openDialog(const HostArgs& args) override;
    void openTextEntry(const HostArgs& args) override;
    void openTermsBox(const HostArgs& args) override;
};

}  // namespace platform
