// ombrel-key: the command-line companion of the Ombrel Key Manager.
#include "CommandLine.h"
#include "DebugChannel.h"
#include "LinuxHidDiscovery.h"
#include "SystemPcsc.h"
#include "TerminalConsole.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// The libraries' diagnostic lines are for the window's debug log; here standard error
// carries only the one line of an error, so they are dropped. Warnings still show.
void quietDiagnostics(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    std::fprintf(stderr, "ombrel-key: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(quietDiagnostics);
    setDebugChannelSink([](const QString&) {});
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ombrel-key"));

    cli::TerminalConsole console;
    SystemPcsc pcsc;
    const cli::Services services{console, pcsc, systemHidDiscovery(), {}};
    return cli::run(QCoreApplication::arguments(), services);
}
