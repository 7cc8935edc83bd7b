// A Windows program of ours doing through winscard.dll what the manager does on a key's
// arrival, and watching the key leave and return. Run under Wine by scripts/test-windows
// against pcscd serving the simulated key (through the test-only forwarder winscard.dll).
//
//   ombrel_windows_probe key SERIAL   list readers, select PIV, read the serial number and
//                                     the certificates, verify the PIN, change it and back
//   ombrel_windows_probe watch        the reader watcher: the key there, gone, back; each
//                                     step is printed once seen, so the caller can go on
// Prints "PASS step" or "FAIL step" for each step; exits 0 when every step passed.
#include "BuildSettings.h"
#include "CardConnection.h"
#include "Hex.h"
#include "KeyCommands.h"
#include "PivApplet.h"
#include "ReaderWatcher.h"
#include "SystemPcsc.h"

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr char kKeyReaderPrefix[] = "Halvorn Ombrel FIDO2 Security Key";
constexpr char kOtherPin[] = "24680135";
constexpr auto kStepLimit = std::chrono::seconds(60);  // only ends a probe that would hang

int failures = 0;

void step(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "PASS" : "FAIL", what.c_str());
    std::fflush(stdout);
    if (!ok) ++failures;
}

std::vector<std::uint8_t> pattern(std::size_t n) {
    std::vector<std::uint8_t> b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 13 + 5);
    return b;
}

bool statusIs(const std::optional<StatusWord>& sw, std::uint16_t value) { return sw && sw->value() == value; }

int probeKey(const std::string& serial) {
    SystemPcsc pcsc;
    SCARDCONTEXT context = 0;
    LONG rv = pcsc.establishContext(SCARD_SCOPE_SYSTEM, &context);
    step(rv == SCARD_S_SUCCESS, "a context with the smart-card service");
    if (rv != SCARD_S_SUCCESS) return 1;
    std::vector<std::string> readers;
    rv = pcsc.listReaders(context, readers);
    std::string reader;
    for (const auto& name : readers)
        if (name.rfind(kKeyReaderPrefix, 0) == 0) reader = name;
    step(rv == SCARD_S_SUCCESS && readers.size() == 1 && !reader.empty(), "the key's reader listed: " + reader);
    if (reader.empty()) return 1;

    CardConnection card(pcsc, context, reader);
    step(card.connectShared() == SCARD_S_SUCCESS, "connected");
    step(keycommands::readSerial(card) == serial, "serial number " + serial);

    piv::PivApplet applet(card);
    step(applet.pivSelectApplet() == 0, "PIV selected");
    // A certificate longer than one answer, so that reading it back chains through pcscd.
    std::uint8_t managementKey[piv::kManagementKeyLength];
    hexToBytes(managementKey, sizeof managementKey, buildsettings::kDefaultManagementKey);
    step(applet.pivAuthenticate(managementKey) == 0, "management key authenticated");
    const auto cert = pattern(1500);
    step(applet.pivWriteCert(piv::kSlot9A, cert.data(), cert.size()) == 0, "certificate written to 9a");
    step(applet.pivCountCerts() == 1, "one certificate counted");
    const std::uint8_t slots[] = {piv::kSlot9A, piv::kSlot9C, piv::kSlot9D, piv::kSlot9E};
    for (const std::uint8_t slot : slots) {
        std::vector<std::uint8_t> back(piv::kMaxCertificateLength);
        const int n = applet.pivReadCert(slot, back.data(), back.size());
        back.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        const std::string id = hex::encode(&slot, 1, hex::Case::Lower);
        if (slot == piv::kSlot9A)
            step(back == cert, "the certificate of " + id + " read back whole (" + std::to_string(n) + " bytes)");
        else
            step(n == -1, "no certificate on " + id + " (the key answers: not found)");
    }

    const char* pin = buildsettings::kDefaultPivPin;
    step(statusIs(keycommands::verifyPin(card, pin), 0x9000), "PIN verified");
    step(statusIs(keycommands::verifyPin(card, "11111111"), 0x63C2), "a wrong PIN refused, two tries left");
    step(statusIs(keycommands::changePin(card, pin, kOtherPin), 0x9000), "PIN changed");
    step(statusIs(keycommands::verifyPin(card, kOtherPin), 0x9000), "the new PIN verified");
    step(statusIs(keycommands::changePin(card, kOtherPin, pin), 0x9000), "PIN changed back");
    step(statusIs(keycommands::verifyPin(card, pin), 0x9000), "the first PIN verified again");
    applet.pivDeleteCert(piv::kSlot9A);
    card.disconnectLeave();
    pcsc.releaseContext(context);
    return failures == 0 ? 0 : 1;
}

int probeWatch() {
    SystemPcsc pcsc;
    std::mutex mutex;
    std::condition_variable changed;
    ReaderWatcher::Options options;
    options.retryMs = 200;
    ReaderWatcher watcher(pcsc, [&] {
        std::lock_guard<std::mutex> lock(mutex);
        changed.notify_all();
    }, options);
    const auto keyListed = [&watcher] {
        for (const auto& name : watcher.readerNames())
            if (name.rfind(kKeyReaderPrefix, 0) == 0) return true;
        return false;
    };
    // Waits until the watcher's view is as wanted, woken by its changes.
    const auto waitUntil = [&](bool listed) {
        std::unique_lock<std::mutex> lock(mutex);
        const auto limit = std::chrono::steady_clock::now() + kStepLimit;
        while (!(watcher.isWatching() && keyListed() == listed)) {
            if (std::chrono::steady_clock::now() > limit) return false;
            changed.wait_for(lock, std::chrono::milliseconds(100));
        }
        return true;
    };
    watcher.start();
    step(waitUntil(true), "watcher: the key is there");
    step(waitUntil(false), "watcher: the key left");
    step(waitUntil(true), "watcher: the key returned");
    watcher.stop();
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "key") == 0) return probeKey(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "watch") == 0) return probeWatch();
    std::fprintf(stderr, "usage: ombrel_windows_probe key SERIAL | watch\n");
    return 2;
}
