#pragma once
#include "Console.h"
#include "ExitCode.h"
#include "FidoDevice.h"
#include "PcscApi.h"
#include "Translation.h"

#include <QString>
#include <QStringList>

class HidDiscovery;

namespace cli {

// What a command works with: the console, the platform services (the real ones in the
// program, simulated ones in tests) and the options given.
struct Services {
    Console& console;
    PcscApi& pcsc;
    const HidDiscovery& hid;
    FidoIoSelector fidoIo;
};

struct Options {
    bool json = false;
    bool useStdin = false;
    bool force = false;
    bool generate = false;
    QString serial;   // empty: the one key connected
    QString device;   // empty: the one FIDO2 interface of a key
    // piv generate, piv request
    QString algorithm;   // --algorithm: rsa2048 (empty), p256, p384
    bool onComputer = false;
    QString subject;     // --subject "CN=...,O=..."
    QString altNames;    // --san email:...,dns:...
};

// "1 try left", "3 tries left".
QString triesLeft(int tries);

// Lines "Label:  value" whose values line up in any language: the labels' column is as wide
// as the widest label and its colon plus one space, and at least `least` characters.
class LabelColumn {
public:
    LabelColumn(const QStringList& labels, int least);
    QString line(const QString& label, const QString& value) const;

private:
    int width_;
};
// "write error: No space left on device", for an errno of standard output.
QString writeErrorText(int error);

class Context {
public:
    Context(Services services, Options options) : services_(std::move(services)), options_(std::move(options)) {}

    Console& console() const { return services_.console; }
    PcscApi& pcsc() const { return services_.pcsc; }
    const HidDiscovery& hid() const { return services_.hid; }
    const FidoIoSelector& fidoIo() const { return services_.fidoIo; }
    const Options& options() const { return options_; }

    // One line on standard error; returns `code` so a command can `return fail(...)`.
    int fail(int code, const QString& message) const;
    // The failure of standard output, in the one line "write error: <the system's words>;
    // `consequence`"; returns kExitWriteError.
    int failWrite(const QString& consequence) const;
    // Results and messages of success go to standard output.
    void say(const QString& line) const { console().out(line + QLatin1Char('\n')); }

private:
    Services services_;
    Options options_;
};

}  // namespace cli
