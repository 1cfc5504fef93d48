#pragma once

#include <string>

#include "platform/cpphost/CppHost.h"

namespace platform {

// How a C++ host is set up.
struct HelperHostSettings {
    // The boxes are not shown (no player is there to answer them): the
    // answers come from the automation script.
    bool scriptedAnswers = false;
    // Where the host keeps its own file (the installation's identifier);
    // ends in "/". Empty keeps nothing.
    std::string folder;
};

// The game's two helper classes written in C++, the half the desktop and
// the page share: "com/kelvane/KVKSink" (device facts, message boxes, text
// entry) and "com/kelvane/KVUMP" (consent, which neither needs to ask for,
// and the terms-and-age box). A port says how it finds its facts and shows
// its boxes; the answers come back through answerDialog() and the others,
// from the automation script when the answers are scripted.
class HelperHost : public CppHost {
public:
    static constexpr const char* kSinkClass = "com/kelvane/KVKSink";
    static constexpr const char* kConsentClass = "com/kelvane/KVUMP";

    explicit HelperHost(const HelperHostSettings& settings);
    ~HelperHost() override;

    // The answer to the box that waits, given to the game; false when no box
    // of that kind waits.
    bool answerDialog(int button);
    bool answerInput(const char* text);
    bool answerInputCancel();
    bool answerTerms(bool ageChecked);
    bool dialogPending() const { return mDialogPending; }
    bool inputPending() const { return mInputPending; }
    bool termsPending() const { return mTermsPending; }

    // A text argument, empty when it is null.
    static std::string Text(const HostArg& arg) { return arg.isNull ? std::string() : arg.text; }

protected:
    // The port's facts.
    virtual bool hasConnection() = 0;
    virtual std::string countryCode() = 0;
    virtual std::string languageCode() = 0;
    // The port's boxes, with the arguments of the helper's call: a message
    // box (title, message, up to three button labels, cancelable), the text
    // entry (title, text) and the terms box (title, message, age label,
    // terms address). Each answers through the answer... method above, from
    // a later poll.
    virtual void openDialog(const HostArgs& args) = 0;
    virtual void openTextEntry(const HostArgs& args) = 0;
    virtual void openTermsBox(const HostArgs& args) = 0;

private:
    void addSinkMethods();
    void addConsentMethods();
    // Marks the box of that kind waiting; true when the port is to show it.
    bool waitForAnswer(bool* pending, const char* helper, const char* what, const HostArgs& args);

    bool mScriptedAnswers;
    std::string mHostId;
    bool mDialogPending = false;
    bool mInputPending = false;
    bool mTermsPending = false;
};

}  // namespace platform
