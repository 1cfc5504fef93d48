#pragma once

#include <string>

#include "platform/cpphost/HelperHost.h"

namespace platform {

// Native message boxes and a native text entry (a window is open), or
// answers that come from the automation script (headless runs).
using DesktopHostSettings = HelperHostSettings;

// The host application on the desktop: the game's helper classes with the
// machine's facts, SDL's message boxes and the desktop's entry dialog. It
// answers through the natives the game registers, always on the main
// thread, from poll() or from the automation script's commands.
class DesktopHost : public HelperHost {
public:
    explicit DesktopHost(const DesktopHostSettings& settings);

private:
    bool hasConnection() override;
    std::string countryCode() override;
    std::string languageCode() override;
    void openDialog(const HostArgs& args) override;
    void openTextEntry(const HostArgs& args) override;
    // The terms box (DesktopHostConsent.cpp).
    void openTermsBox(const HostArgs& args) override;
};

}  // namespace platform
