#pragma once
#include "SecretText.h"

#include <QString>

namespace cli {

// Where ombrel-key talks to the person or script that runs it: standard output for
// results, standard error for errors, prompts and progress, standard input for secrets
// and confirmations. The terminal implementation is the program's; tests script one.
class Console {
public:
    virtual ~Console() = default;

    virtual void out(const QString& text) = 0;
    virtual void err(const QString& text) = 0;

    // Standard input is a terminal: prompts and confirmations may be asked there.
    virtual bool inputIsTerminal() const = 0;
    // Standard error is a terminal: progress may be drawn there.
    virtual bool errorIsTerminal() const = 0;

    // Switches the terminal's echo of typed characters (only called on a terminal).
    virtual void setEcho(bool on) = 0;
    // One line of standard input, without its line end, into `line`. False at the end of
    // input with nothing read.
    virtual bool readLine(SecretText& line) = 0;
};

}  // namespace cli
