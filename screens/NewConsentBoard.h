#pragma once

#include "framework/Board.h"

// The privacy start-up flow, once per start: an invisible board over the
// freshly made main menu that keeps it from reacting while the host's terms
// and age dialog (first start only) and then the consent request run. When
// both are over it takes itself off the stack and the menu is on top again.
class NewConsentBoard : public Board {
public:
    enum ConsentState { kDone = 0, kWaitingForTerms = 1, kWaitingForConsent = 2 };

    NewConsentBoard();
    ~NewConsentBoard() override;

    Board* UpdateF(float step) override;
    void UpdateIdleF(float step) override;
    void Draw(Graphics* g) override;
    void Popped(int message) override;
    void SystemDialogClosed(int button) override;
    void AppDidBecomeActive() override;
    void DidReceiveDataFromURL(const char* data, int length) override;
    void DidNotReceiveDataFromURL() override;

    int mConsentState;

private:
    void RequestConsent();
};
