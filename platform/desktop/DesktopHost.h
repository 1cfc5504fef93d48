#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/HostBridge.h"

namespace platform {

struct DesktopHostSettings {
    // Native message boxes and a native text entry (a window is open), or
    // answers that come from the automation script (headless runs).
    bool scriptedAnswers = false;
    // Where the host keeps its own file (the installation's identifier);
    // ends in "/". Empty keeps nothing.
    std::string folder;
};

// The host application on the desktop: the static methods of the game's
// helper classes, written in C++. It answers through the natives the game
// registers, always on the main thread, from poll() or from the automation
// script's commands.
class DesktopHost : public HostBridge {
public:
    using Method = std::function<HostValue(const HostArgs&)>;

    explicit DesktopHost(const DesktopHostSettings& settings);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    bool findStaticMethod(const char* className, const char* name, const char* signature,
                          HostMethod* out) override;
    HostValue callStatic(const HostMethod& method, const HostArgs& args) override;
    void registerNatives(const char* className, const HostNative* natives, int count) override;
    void poll() override;

    // Adds (or replaces) a static method of a host class.
    void addMethod(const char* className, const char* name, const char* signature, Method method);

    // Scripted answers to the pending message box and text entry; false
    // when nothing of that kind is pending.
    bool answerDialog(int button);
    bool answerInput(const char* text);
    bool answerInputCancel();
    bool dialogPending() const { return mDialogPending; }
    bool inputPending() const { return mInputPending; }
    // The scripted answer to the terms-and-age dialog: the age box ticked
    // or not. False when no terms dialog is waiting.
    bool answerTerms(bool ageChecked);
    bool termsPending() const { return mTermsPending; }

    // Calls a registered native of a class; false when none is registered
    // under that name and signature.
    bool callNative(const char* className, const char* name, int button);
    bool callNativeText(const char* className, const char* name, const char* text);
    bool callNativeVoid(const char* className, const char* name);
    bool callNativeFlag(const char* className, const char* name, bool flag);

    // Queues work for the next poll(); safe from any thread.
    void post(std::function<void()> task);
    // Queues work for the poll after `frames` more polls (0: the next one).
    void postAfterFrames(int frames, std::function<void()> task);

    struct AnswerQueue;

private:
    using Key = std::tuple<std::string, std::string, std::string>;

    void addSinkMethods();
    // The privacy-consent helper's methods (DesktopHostConsent.cpp).
    void addConsentMethods();
    HostValue showTermsDialog(const HostArgs& args);
    HostValue showDialog(const HostArgs& args);
    HostValue showInputDialog(const HostArgs& args);
    void startTextEntry(const std::string& title, const std::string& text);
    void* nativeFor(const char* className, const char* name, const char* signature) const;

    DesktopHostSettings mSettings;
    std::map<Key, Method> mMethods;
    std::map<Key, void*> mNatives;
    std::shared_ptr<AnswerQueue> mQueue;
    std::string mHostId;
    bool mDialogPending = false;
    bool mInputPending = false;
    bool mTermsPending = false;
};

}  // namespace platform
