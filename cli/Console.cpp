/*
 * Keeps the first failure of standard output, after which `out` and `flushOut` return false
 * without touching the stream, whereas standard error is tried again on each call.
 */
#include "Console.h"

namespace cli {

bool Console::out(const QString& text) {
    if (outError_ != 0) return false;
    outError_ = write(Stream::Out, text);
    return outError_ == 0;
}

bool Console::flushOut() {
    if (outError_ != 0) return false;
    outError_ = sync();
    return outError_ == 0;
}

void Console::err(const QString& text) {
    const int error = write(Stream::Err, text);
    if (error != 0) errError_ = error;
}

void Console::forgetFailures() {
    outError_ = 0;
    errError_ = 0;
    outErrorReported_ = false;
}

}  // namespace cli
