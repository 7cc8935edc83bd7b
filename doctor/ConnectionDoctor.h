#pragma once
// Why the key is not found: what the smart-card service, its readers and the HID
// interfaces show, and the fix for each finding.
#include "HidDiscovery.h"
#include "PcscApi.h"

#include "ReadableText.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace doctor {

struct Finding {
    enum class Kind {
        ServiceNotInstalled,   // no smart-card service and no pcscd program
        ServiceNotRunning,     // SCARD_E_NO_SERVICE / SCARD_E_SERVICE_STOPPED
        NoReader,              // the service lists no reader
        OtherReaders,          // readers, none of them the key's
        ReaderWithoutCard,     // the key's reader, but no card in it
        ReaderHeldExclusively, // SCARD_E_SHARING_VIOLATION on connect
        FidoAccessDenied,      // the key's FIDO2 device exists, opening it is refused
        FidoMissing,           // the key's card side is there, its FIDO2 device is not
        KeyAnswers,            // nothing amiss: the key is there and answers
    };
    Finding(Kind k, const ReadableText& t, const ReadableText& f)
        : kind(k), title(t.shown), fix(f.shown), englishTitle(t.english), englishFix(f.english) {}
    Kind kind;
    QString title;   // what holds, one line, in the desktop's language
    QString fix;     // what to do about it, may span lines, in the desktop's language
    QString englishTitle;   // the same two in English, for --json
    QString englishFix;
};

// The finding's name for screens and scripts: "serviceNotInstalled", "serviceNotRunning",
// "noReader", "otherReaders", "readerWithoutCard", "readerHeldExclusively",
// "fidoAccessDenied", "fidoMissing", "keyAnswers".
QString kindName(Finding::Kind kind);

// A process using the smart-card service, as /proc shows it.
struct Process {
    int pid = 0;
    QString name;
};

// Processes other than this one that have the PC/SC client library mapped: the programs
// talking to the smart-card service. Only processes whose /proc entries this user may read
// are seen. `procRoot` is /proc, or a fixture tree of the same shape in tests.
std::vector<Process> processesUsingPcsc(const std::string& procRoot, int ownPid);

struct Environment {
    PcscApi& pcsc;
    const HidDiscovery& hid;
    std::uint16_t keyVendor = 0;
    std::uint16_t keyProduct = 0;
    std::string procRoot = "/proc";
    int ownPid = 0;
    // True when the service's program is installed (the production check looks for pcscd).
    std::function<bool()> serviceInstalled;
};

// The findings, most fundamental first; never empty.
std::vector<Finding> diagnose(const Environment& env);

// The production environment's service check: the pcscd program in its Debian place.
bool pcscdInstalled();

}  // namespace doctor
