/*
 * Records SIGTERM or SIGINT in a flag that QuitSignalled reports, and sets an alarm that ends the
 * process if the run does not end in time.
 */
#include "platform/desktop/QuitSignals.h"

#include <signal.h>
#include <unistd.h>

namespace platform {

namespace {

volatile sig_atomic_t sSignal = 0;

// Ends the process as the signal's own default would.
void EndBy(int signal)
{
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

void OnQuitSignal(int signal)
{
    // The signal is blocked while its own handler runs, so the one raised in EndBy takes effect
    // when this handler returns.
    if (sSignal != 0) EndBy(signal);
    sSignal = signal;
    alarm(kQuitGraceSeconds);
}

void OnGraceOver(int)
{
    EndBy(sSignal != 0 ? sSignal : SIGTERM);
}

void Handle(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void InstallQuitSignals()
{
    sSignal = 0;
    Handle(SIGTERM, OnQuitSignal);
    Handle(SIGINT, OnQuitSignal);
    Handle(SIGALRM, OnGraceOver);
}

bool QuitSignalled()
{
    return sSignal != 0;
}

}  // namespace platform
