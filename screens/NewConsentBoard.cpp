#include "screens/NewConsentBoard.h"

#include "BuildSettings.h"
#include "services/UMPManager.h"

NewConsentBoard::NewConsentBoard() : mConsentState(kWaitingForTerms)
{
    mSeeThrough = true;
    if (UMPManager::Age() != UMPManager::kAgeNotAnswered) {
        RequestConsent();
        return;
    }
    // A host that cannot ask lets the game go on as if no consent were
    // needed; the terms are asked at the next start.
    bool asked = UMPManager::ShowTOSAndAgeDialog(
        "Facetfall!",
        "We care about your privacy and data security. Please take a moment to read "
        "and accept our Terms of Service and Privacy Policy by tapping the Terms button "
        "below.",
        " I am 16 years or older", FACETFALL_TERMS_URL);
    if (!asked) mConsentState = kDone;
}

NewConsentBoard::~NewConsentBoard() = default;

void NewConsentBoard::RequestConsent()
{
    mConsentState = kWaitingForConsent;
    UMPManager::RequestConsent(UMPManager::Age() == UMPManager::kAgeNotConfirmed);
}

Board* NewConsentBoard::UpdateF(float)
{
    switch (mConsentState) {
        case kWaitingForTerms:
            if (UMPManager::Age() != UMPManager::kAgeNotAnswered) RequestConsent();
            break;
        case kWaitingForConsent:
            if (UMPManager::ConsentRequestFinished()) mConsentState = kDone;
            break;
        default:
            // The menu beneath becomes the top board again, without a Popped.
            SilentPopBoard(true);
            break;
    }
    return nullptr;
}

void NewConsentBoard::UpdateIdleF(float) {}
void NewConsentBoard::Draw(Graphics*) {}
void NewConsentBoard::Popped(int) {}
void NewConsentBoard::SystemDialogClosed(int) {}
void NewConsentBoard::AppDidBecomeActive() {}
void NewConsentBoard::DidReceiveDataFromURL(const char*, int) {}
void NewConsentBoard::DidNotReceiveDataFromURL() {}
