#pragma once
// ombrel-key run in process: a scripted console (standard input given, output captured,
// a terminal or not), simulated keys behind the in-process PC/SC, and simulated FIDO2
// authenticators offered as the key's HID interfaces.
#include "CommandLine.h"
#include "Console.h"
#include "FidoDevice.h"
#include "sim/KeyFactory.h"
#include "sim/hid/MemoryHidDiscovery.h"
#include "sim/SimulatedPcsc.h"
#include "sim/fido/SoftAuthenticator.h"
#include "sim/hid/SoftFidoIo.h"
#include "sim/fido/SoftFidoTransport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class ScriptedConsole final : public cli::Console {
public:
    QByteArray input;
    bool terminal = false;
    QString stdoutText;
    QString stderrText;
    QList<bool> echoAtRead;   // the echo state at each line read
    bool echo = true;
    // A standard output that refuses every write (as /dev/full does) or fails when synced.
    int outWriteError = 0;
    int outSyncError = 0;
    int syncs = 0;

    bool inputIsTerminal() const override { return terminal; }
    bool errorIsTerminal() const override { return false; }
    void setEcho(bool on) override { echo = on; }
    bool readLine(cli::SecretText& line) override {
        echoAtRead << echo;
        line.clear();
        if (position_ >= input.size()) return false;
        while (position_ < input.size()) {
            const char c = input.at(position_++);
            if (c == '\n') break;
            line.append(c);
        }
        return true;
    }
    void reset() {
        stdoutText.clear();
        stderrText.clear();
        echoAtRead.clear();
        syncs = 0;
        position_ = 0;
        forgetFailures();
    }

protected:
    int write(Stream stream, const QString& text) override {
        if (stream == Stream::Err) {
            stderrText += text;
            return 0;
        }
        if (outWriteError != 0) return outWriteError;
        stdoutText += text;
        return 0;
    }
    int sync() override {
        ++syncs;
        return outSyncError;
    }

private:
    int position_ = 0;
};

struct SimulatedAuthenticator {
    sim::SoftAuthenticator authenticator;
    sim::SoftFidoPort port{authenticator};
};

class CliFixture {
public:
    static QString readerName(int index) {
        return QStringLiteral("Halvorn Ombrel FIDO2 Security Key %1 00").arg(index, 2, 10, QLatin1Char('0'));
    }

    // `keys` card-side keys with serials 0000AAA0, 0000AAA1, ...; `authenticators`
    // FIDO2 interfaces of the key, the first `deniedFido` of them refusing read/write.
    explicit CliFixture(int keys = 1, int authenticators = 1, int deniedFido = 0) {
        for (int i = 0; i < keys; ++i) {
            sim::KeyIdentity identity;
            identity.icSerial = 0x0000AAA0u + static_cast<std::uint32_t>(i);
            cards.push_back(std::shared_ptr<sim::SimulatedKey>(sim::makeSimulatedKey(identity)));
            pcsc.addReader(readerName(i).toStdString(), cards.back());
        }
        std::vector<MemoryHidInterface> interfaces;
        for (int i = 0; i < authenticators; ++i) {
            fido.push_back(std::make_unique<SimulatedAuthenticator>());
            MemoryHidInterface fidoInterface =
                MemoryHidDiscovery::fidoInterface(fido.back()->port.path(), keyUsbIds().vendor, keyUsbIds().product);
            if (i < deniedFido) fidoInterface.probeError = EACCES;
            fidoInterface.timeSincePlugged = [this] { return pluggedAgo; };
            interfaces.push_back(fidoInterface);
        }
        hid = std::make_unique<MemoryHidDiscovery>(interfaces);
    }

    // Runs ombrel-key with `args` and `input` on standard input; the exit status.
    int run(const QStringList& args, const QByteArray& input = {}) {
        console.reset();
        console.input = input;
        const cli::Services services{console, front != nullptr ? *front : pcsc, *hid, sim::softFidoIoFor};
        return cli::run(QStringList{QStringLiteral("ombrel-key")} + args, services);
    }

    // Commands the i-th key received since it was made or last cleared.
    std::size_t received(int i = 0) const { return cards[static_cast<std::size_t>(i)]->received().size(); }
    void clearReceived() {
        for (auto& c : cards) c->clearReceived();
    }
    std::string state(const std::string& name, int i = 0) const {
        const auto s = cards[static_cast<std::size_t>(i)]->state();
        const auto it = s.find(name);
        return it == s.end() ? std::string() : it->second;
    }
    QString stateUpper(const std::string& name, int i = 0) const { return QString::fromStdString(state(name, i)).toUpper(); }
    // Sets one value of the i-th key's state (e.g. a data object), as another program may
    // have left it; the others stay.
    void setState(const std::string& name, const std::string& value, int i = 0) {
        auto s = cards[static_cast<std::size_t>(i)]->state();
        s[name] = value;
        cards[static_cast<std::size_t>(i)]->setState(s);
    }

    QString out() const { return console.stdoutText; }
    QString err() const { return console.stderrText; }
    // Exactly one line on standard error, starting with the program's name.
    bool oneErrorLine() const {
        return err().startsWith(QLatin1String("ombrel-key: ")) && err().endsWith(QLatin1Char('\n')) &&
               err().count(QLatin1Char('\n')) == 1;
    }

    sim::SimulatedPcsc pcsc;
    // A layer over `pcsc` the program talks to instead (a TransmitHook), when set.
    PcscApi* front = nullptr;
    std::vector<std::shared_ptr<sim::SimulatedKey>> cards;
    std::vector<std::unique_ptr<SimulatedAuthenticator>> fido;
    std::unique_ptr<MemoryHidDiscovery> hid;
    // How long ago the FIDO2 interfaces were plugged in, as the platform tells it; by
    // default it cannot.
    std::optional<std::chrono::milliseconds> pluggedAgo;
    ScriptedConsole console;
};
