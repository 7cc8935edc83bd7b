#pragma once
#include "SecretText.h"

#include <QString>

#include <atomic>

namespace cli {

// Where ombrel-key talks to the person or script that runs it: standard output for
// results, standard error for errors, prompts and progress, standard input for secrets
// and confirmations. The terminal implementation is the program's; tests script one.
//
// Every write goes through here and is checked: the first failure of standard output is
// kept (its errno), nothing more is written there after it, and the run ends with status 1
// and "ombrel-key: write error: ..." (see run()). A failure of standard error is kept too.
class Console {
public:
    virtual ~Console() = default;

    // Writes to standard output; false when this write or an earlier one failed.
    bool out(const QString& text);
    // Pushes what standard output was given through to its device (a file is synced to its
    // disk); false when that, or an earlier write, failed.
    bool flushOut();
    void err(const QString& text);

    // The errno of the first failed write or flush of standard output; 0 while none failed.
    int outError() const { return outError_; }
    bool errFailed() const { return errError_ != 0; }
    // The output failure was reported already, by the command that noticed it.
    void markOutErrorReported() { outErrorReported_ = true; }
    bool outErrorReported() const { return outErrorReported_; }

    // Standard input is a terminal: prompts and confirmations may be asked there.
    virtual bool inputIsTerminal() const = 0;
    // Standard error is a terminal: progress may be drawn there.
    virtual bool errorIsTerminal() const = 0;

    // Switches the terminal's echo of typed characters (only called on a terminal).
    virtual void setEcho(bool on) = 0;
    // One line of standard input, without its line end, into `line`. False at the end of
    // input with nothing read.
    virtual bool readLine(SecretText& line) = 0;

protected:
    enum class Stream { Out, Err };
    // Writes all of `text` to the stream: 0, or the errno of the failure. The bytes handed
    // to the system are wiped afterwards: a secret printed once (a generated management key)
    // leaves no copy behind.
    virtual int write(Stream stream, const QString& text) = 0;
    // Pushes standard output through to its device: 0, or the errno of the failure.
    virtual int sync() = 0;
    // Starts afresh, as a new run of the program would (for consoles used for several runs).
    void forgetFailures();

private:
    int outError_ = 0;
    std::atomic<int> errError_{0};   // progress is drawn from a thread of its own
    bool outErrorReported_ = false;
};

}  // namespace cli
