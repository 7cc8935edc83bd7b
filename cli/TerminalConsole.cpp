#include "TerminalConsole.h"

#include "Secure.h"

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace cli {
namespace {

// The terminal settings from before echo was switched off, put back if the program is
// interrupted while a secret is being typed.
struct termios savedTerminal;
volatile std::sig_atomic_t echoIsOff = 0;

void restoreTerminalAndExit(int signal) {
    if (echoIsOff != 0) ::tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// 0, or the errno of the failure. Straight to the descriptor: no stdio buffer holds back
// what was written, or keeps a copy of it.
int writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno != 0 ? errno : EIO;
        if (n == 0) return EIO;
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace

TerminalConsole::TerminalConsole()
    : inputIsTerminal_(::isatty(STDIN_FILENO) == 1), errorIsTerminal_(::isatty(STDERR_FILENO) == 1) {}

TerminalConsole::~TerminalConsole() {
    if (echoIsOff != 0) setEcho(true);
}

int TerminalConsole::write(Stream stream, const QString& text) {
    QByteArray bytes = text.toLocal8Bit();
    const int error = writeAll(stream == Stream::Out ? STDOUT_FILENO : STDERR_FILENO, bytes);
    secureWipe(bytes);
    return error;
}

int TerminalConsole::sync() {
    // A terminal or a pipe holds what was written once write() returned; a file may still
    // fail on the way to its disk (full, quota, a network file system), which syncing tells.
    struct stat info {};
    if (::fstat(STDOUT_FILENO, &info) != 0) return errno != 0 ? errno : EIO;
    if (!S_ISREG(info.st_mode) && !S_ISBLK(info.st_mode)) return 0;
    while (::fdatasync(STDOUT_FILENO) != 0) {
        if (errno == EINTR) continue;
        if (errno == EINVAL || errno == EROFS) return 0;   // a file that cannot be synced
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

void TerminalConsole::setEcho(bool on) {
    if (!inputIsTerminal_) return;
    if (!on) {
        if (echoIsOff != 0 || ::tcgetattr(STDIN_FILENO, &savedTerminal) != 0) return;
        struct termios quiet = savedTerminal;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        std::signal(SIGINT, restoreTerminalAndExit);
        std::signal(SIGTERM, restoreTerminalAndExit);
        std::signal(SIGHUP, restoreTerminalAndExit);
        if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0) echoIsOff = 1;
    } else if (echoIsOff != 0) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
        echoIsOff = 0;
    }
}

bool TerminalConsole::readLine(SecretText& line) {
    line.clear();
    bool any = false;
    // One byte at a time, straight from the descriptor: no stdio buffer keeps a copy.
    for (;;) {
        char c = 0;
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        any = true;
        if (c == '\n') break;
        if (c != '\r') line.append(c);
        c = 0;
    }
    return any;
}

}  // namespace cli
