#pragma once

#include <string>

#ifndef _WIN32
#include <signal.h>
#endif

namespace mondrel {

// SIGINT, SIGTERM and SIGHUP end the program with their usual status, but
// first remove the temporary output file on record, which would otherwise
// stay hidden beside the target. A signal the program was started ignoring
// stays ignored, as nohup and background jobs expect.
//
// Windows ends a program on Ctrl+C without a handler this program could use
// to remove a file it still holds open, so there these do nothing.

// Holds those signals back for its lifetime, so that a file is never made or
// renamed without the record saying so.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

#ifndef _WIN32
private:
    sigset_t previous_{};
#endif
};

// Call both while the signals are held.
void RemoveOnSignal(const std::string& path);
void ForgetRemoveOnSignal();

}  // namespace mondrel
