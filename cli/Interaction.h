#pragma once
#include "Context.h"
#include "SecretText.h"

#include <QString>

#include <atomic>
#include <thread>

namespace cli {

enum class Repeat { No, OnTerminal };

// Asks for a secret: on a terminal with a prompt and without echo (a new value typed
// twice when `repeat` says so), else one line of standard input when --stdin was given.
// kExitDone, or the failure already reported.
int askSecret(const Context& context, const QString& what, SecretText& secret, Repeat repeat = Repeat::No);

// Asks before something that cannot be undone: --force answers yes; a terminal asks
// "question [y/N]"; without either the command is refused. kExitDone to go ahead.
int confirm(const Context& context, const QString& question, const QString& action);

// A line on standard error with a turning wheel while a long step runs, drawn only on a
// terminal and wiped when the step is over.
class Progress {
public:
    Progress(const Context& context, const QString& text);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

private:
    Console& console_;
    QString text_;
    std::atomic<bool> running_{false};
    std::thread thread_;
};

}  // namespace cli
