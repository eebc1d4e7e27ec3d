#include "plan/files/SignalCleanup.h"

#ifndef _WIN32
#include <array>
#include <climits>
#include <csignal>

#include <unistd.h>
#endif

namespace mondrel {

#ifdef _WIN32

SignalsHeld::SignalsHeld() = default;
SignalsHeld::~SignalsHeld() = default;
void RemoveOnSignal(const std::string&) {}
void ForgetRemoveOnSignal() {}

#else

namespace {

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};

// A signal handler may only use what was stored before it runs, and only
// calls that are safe there: the name lives in a fixed buffer for unlink().
char gTemporaryPath[PATH_MAX] = {};
volatile std::sig_atomic_t gHasTemporary = 0;

void RemoveTemporaryAndEnd(int signal) {
    if (gHasTemporary != 0) ::unlink(gTemporaryPath);
    // SA_RESETHAND has given back the default action: the signal ends the
    // program, and the shell sees 128 + its number.
    ::raise(signal);
}

sigset_t EndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : kEndingSignals) sigaddset(&signals, signal);
    return signals;
}

void HandleEndingSignals() {
    static bool handled = false;
    if (handled) return;
    handled = true;
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndEnd;
    action.sa_mask = EndingSignals();
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    for (const int signal : kEndingSignals) {
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN) {
            ::sigaction(signal, &action, nullptr);
        }
    }
}

}  // namespace

SignalsHeld::SignalsHeld() {
    const sigset_t signals = EndingSignals();
    ::sigprocmask(SIG_BLOCK, &signals, &previous_);
}

SignalsHeld::~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }

void RemoveOnSignal(const std::string& path) {
    // The kernel refuses longer names, so such a file was never made.
    if (path.size() >= sizeof gTemporaryPath) return;
    HandleEndingSignals();
    path.copy(gTemporaryPath, path.size());
    gTemporaryPath[path.size()] = '\0';
    gHasTemporary = 1;
}

void ForgetRemoveOnSignal() { gHasTemporary = 0; }

#endif

}  // namespace mondrel
