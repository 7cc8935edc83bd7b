#pragma once

// What ombrel-key tells its caller through its exit status.
namespace cli {

enum ExitCode : int {
    kExitDone = 0,          // the command did what was asked
    kExitRefused = 1,       // the key refused (wrong PIN, PUK or management key), or the person said no
    kExitWriteError = 1,    // standard output could not be written (as coreutils tell it)
    kExitUsage = 2,         // bad command line or bad input (slot, file, PIN format): nothing was sent
    kExitNoKey = 3,         // no key, several keys and none chosen, or another key in the chosen key's port
    kExitUnreachable = 4,   // the smart-card service or the device could not be reached
    kExitNoTouch = 5,       // the key waited for a touch that did not come in time
    kExitInterrupted = 130, // Ctrl+C while the key waited for a touch: the wait was cancelled at the key
};

}  // namespace cli
