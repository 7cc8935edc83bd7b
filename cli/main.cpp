// ombrel-key: the command-line companion of the Ombrel Key Manager.
#include "CommandLine.h"
#include "DebugChannel.h"
#include "LinuxHidDiscovery.h"
#include "SystemPcsc.h"
#include "TerminalConsole.h"
#include "Translations.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The libraries' diagnostic lines are for the window's debug log; here standard error
// carries only the one line of an error, so they are dropped. Warnings still show.
void quietDiagnostics(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    std::fprintf(stderr, "ombrel-key: %s\n", message.toLocal8Bit().constData());
}

// A standard descriptor the program was started without is taken by a placeholder opened
// the other way round, so the files, sockets and pipes the program opens later never get
// its number: writing to a closed standard output fails (EBADF) instead of landing in the
// smart-card service's socket, and reading a closed standard input finds nothing.
void holdStandardDescriptors() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int placeholder = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (placeholder >= 0 && placeholder != fd) {
            ::dup2(placeholder, fd);
            ::close(placeholder);
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    holdStandardDescriptors();
    // A reader that went away (a closed pipe) is a failed write like any other, reported
    // with "write error" rather than ending the program before it can say what was not done.
    std::signal(SIGPIPE, SIG_IGN);
    qInstallMessageHandler(quietDiagnostics);
    setDebugChannelSink([](const QString&) {});
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ombrel-key"));
    translations::install(app);

    cli::TerminalConsole console;
    SystemPcsc pcsc;
    const cli::Services services{console, pcsc, systemHidDiscovery(), {}};
    return cli::run(QCoreApplication::arguments(), services);
}
