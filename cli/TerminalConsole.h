/*
 * A Console on the process's standard descriptors, read and written directly rather than through
 * stdio.
 */
#pragma once
#include "Console.h"

namespace cli {

// The process's own standard input, output and error.
class TerminalConsole final : public Console {
public:
    TerminalConsole();
    // Puts echo back if setEcho(false) is still in effect.
    ~TerminalConsole() override;

    bool inputIsTerminal() const override { return inputIsTerminal_; }
    bool errorIsTerminal() const override { return errorIsTerminal_; }
    void setEcho(bool on) override;
    bool readLine(SecretText& line) override;

protected:
    int write(Stream stream, const QString& text) override;
    int sync() override;

private:
    // Both answers are taken once, at construction; setEcho does nothing without a terminal.
    bool inputIsTerminal_;
    bool errorIsTerminal_;
};

}  // namespace cli
