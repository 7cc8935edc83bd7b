/*
 * Finds out why the key does not answer by going from the smart-card service to its readers, to
 * the card, and then to the HID side, collecting a finding with its fix at each step. diagnose()
 * drives this through the PC/SC and HID interfaces in Environment; the helpers above it build the
 * texts, judge the FIDO2 device and search /proc for programs that may hold the reader. A stopped
 * service ends the PC/SC part early, because nothing about readers can be learned without it. No
 * state is kept between calls.
 */
#include "ConnectionDoctor.h"

#include "BuildSettings.h"
#include "HidReportDescriptor.h"
#include "ReaderList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace doctor {
namespace {

constexpr const char* kPcscdProgram = "/usr/sbin/pcscd";
// Searched for as a piece of a line, so versioned names such as libpcsclite.so.1 match too,
// whatever directory they are in.
constexpr char kPcscLibrary[] = "libpcsclite.so";
constexpr qint64 kMapsChunk = 64 * 1024;
// Linux cuts a program's name here to 15 characters and adds a newline, so one read of this size
// takes it whole.
constexpr qint64 kCommLength = 64;

// The context must be the same "Doctor" that the QT_TRANSLATE_NOOP marks carry, or the lookup
// finds no translation and the shown form stays English. The translation is looked up at the call,
// so a finding keeps the language in force when it was made.
ReadableText text(const char* source) { return readable("Doctor", source); }

// Asked only once PC/SC has reported that no service answers; `installed` merely chooses between
// advice to install it and advice to start it.
Finding serviceFinding(bool installed) {
    if (!installed)
        return {Finding::Kind::ServiceNotInstalled, text(QT_TRANSLATE_NOOP("Doctor", "The smart-card service is not installed")),
                text(QT_TRANSLATE_NOOP("Doctor", "Install it, then plug the key in again:\n"
                               "    sudo apt install pcscd"))};
    return {Finding::Kind::ServiceNotRunning, text(QT_TRANSLATE_NOOP("Doctor", "The smart-card service is not running")),
            text(QT_TRANSLATE_NOOP("Doctor", "Start it:\n"
                           "    sudo systemctl start pcscd.socket\n"
                           "and to have it at every start:\n"
                           "    sudo systemctl enable pcscd.socket"))};
}

// Pads to four lower-case digits, so 0x5a gives "005a". udev compares ATTRS values as text with
// what sysfs holds, which has this form, so a dropped zero or a capital letter would keep the rule
// from matching.
QString hex4(std::uint16_t v) { return QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0')); }

// The number 70 matters: the file has to sort before systemd's 73-seat-late.rules, which acts on
// the uaccess tag.
ReadableText udevFix(std::uint16_t vendor, std::uint16_t product) {
    return text(QT_TRANSLATE_NOOP("Doctor", "Install a udev rule that lets the user at the computer open it: the file\n"
                          "    /etc/udev/rules.d/70-ombrel-key.rules\n"
                          "holding the line\n"
                          "    KERNEL==\"hidraw*\", SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"%1\", "
                          "ATTRS{idProduct}==\"%2\", TAG+=\"uaccess\"\n"
                          "then run  sudo udevadm control --reload-rules  and plug the key in again"))
        .arg(hex4(vendor), hex4(product));
}

// What the HID side shows of the key's FIDO2 device.
enum class FidoSide { Usable, Denied, Missing };

// One usable interface settles the answer, even after others were refused; a refusal counts only
// when the whole list yields nothing usable. With a first interface denied and a second one usable
// the result is Usable.
FidoSide fidoSide(const Environment& env) {
    const HidInterfaceList list = env.hid.listInterfaces();
    bool denied = false;
    for (const HidInterfaceInfo& hid : list.interfaces) {
        if (!hid.identified || hid.vendor != env.keyVendor || hid.product != env.keyProduct) continue;
        const HidUsagePageQuery query = env.hid.queryUsagePage(hid);
        // The usage page is unknown when the open is refused, so the refusal is noted without
        // knowing which interface it was, and the search goes on.
        if (query.outcome == HidUsagePageQuery::Outcome::OpenFailed &&
            (query.error == EACCES || query.error == EPERM)) {
            denied = true;
            continue;
        }
        // Other failures, such as a device that has just been unplugged, and interfaces with
        // another usage page say nothing about permission; if nothing else turns up, the result is
        // Missing.
        if (query.outcome != HidUsagePageQuery::Outcome::Found || query.usagePage != hid::kFidoUsagePage) continue;
        // Having read the usage page does not prove that the device can be written to, so this is
        // tried separately. The result is 0 or an errno value; one other than EACCES and EPERM
        // leaves `denied` as it was.
        const std::uint32_t refusal = env.hid.probeReadWrite(hid);
        if (refusal == 0) return FidoSide::Usable;
        if (refusal == EACCES || refusal == EPERM) denied = true;
    }
    return denied ? FidoSide::Denied : FidoSide::Missing;
}

// True when the file holds `needle`. Files under /proc report a size of 0 and are made as
// they are read, so the file is read in parts until a read gives nothing; the end of each
// part is kept so that a name cut between two parts is still found.
bool fileContains(QFile& file, const QByteArray& needle) {
    QByteArray window;
    for (;;) {
        const QByteArray part = file.read(kMapsChunk);
        // A read error gives an empty part as well, so a file that fails midway counts as not
        // holding the name.
        if (part.isEmpty()) return false;
        window += part;
        if (window.contains(needle)) return true;
        // One byte less than the needle is the longest beginning of it that can be left
        // unfinished: 13 bytes for the 14 of "libpcsclite.so". If one part ends in "libpcsc" and
        // the next starts with "lite.so", the joined window holds the name. Dropping the rest
        // keeps the window little larger than one chunk.
        window = window.right(needle.size() - 1);
    }
}

// Builds the two lists side by side, as the wording around each name may differ by language, e.g.
// "scdaemon (process 900), firefox (process 1200)".
ReadableText processList(const std::vector<Process>& processes) {
    QStringList english, shown;
    for (const Process& p : processes) {
        // Both values are filled in by one call, so a program name that itself contains "%2" is
        // not filled in again.
        const ReadableText name = text(QT_TRANSLATE_NOOP("Doctor", "%1 (process %2)")).arg(p.name, QString::number(p.pid));
        english << name.english;
        shown << name.shown;
    }
    return {english.join(QStringLiteral(", ")), shown.join(QStringLiteral(", "))};
}

}  // namespace

// Scripts compare these strings, so renaming one breaks them. The switch has no default, which
// lets the compiler warn when a new Kind is not named here.
QString kindName(Finding::Kind kind) {
    switch (kind) {
    case Finding::Kind::ServiceNotInstalled: return QStringLiteral("serviceNotInstalled");
    case Finding::Kind::ServiceNotRunning: return QStringLiteral("serviceNotRunning");
    case Finding::Kind::NoReader: return QStringLiteral("noReader");
    case Finding::Kind::OtherReaders: return QStringLiteral("otherReaders");
    case Finding::Kind::ReaderWithoutCard: return QStringLiteral("readerWithoutCard");
    case Finding::Kind::ReaderHeldExclusively: return QStringLiteral("readerHeldExclusively");
    case Finding::Kind::FidoAccessDenied: return QStringLiteral("fidoAccessDenied");
    case Finding::Kind::FidoMissing: return QStringLiteral("fidoMissing");
    case Finding::Kind::KeyAnswers: return QStringLiteral("keyAnswers");
    }
    return {};
}

// A process that ends during the search is either left out or listed without its name; neither
// stops the search.
std::vector<Process> processesUsingPcsc(const std::string& procRoot, int ownPid) {
    std::vector<Process> found;
    const QDir proc(QString::fromStdString(procRoot));
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    std::vector<int> pids;
    for (const QString& entry : entries) {
        bool numeric = false;
        const int pid = entry.toInt(&numeric);
        // /proc also has directories such as "sys" and "bus"; those that are not numbers are
        // dropped here.
        if (numeric && pid > 0 && pid != ownPid) pids.push_back(pid);
    }
    // The directory is read unsorted, so this gives the list a steady order. Sorting numbers puts
    // 900 before 1200, which sorting the names as text would not.
    std::sort(pids.begin(), pids.end());
    for (int pid : pids) {
        QFile maps(proc.filePath(QStringLiteral("%1/maps").arg(pid)));
        if (!maps.open(QIODevice::ReadOnly)) continue;   // another user's process: not to be seen
        if (!fileContains(maps, QByteArray(kPcscLibrary))) continue;
        QFile comm(proc.filePath(QStringLiteral("%1/comm").arg(pid)));
        QString name = comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.read(kCommLength)).trimmed() : QString();
        // The library was already seen in this process, so it stays in the list as "?" when its
        // name cannot be read.
        found.push_back({pid, name.isEmpty() ? QStringLiteral("?") : name});
    }
    return found;
}

bool pcscdInstalled() { return QFileInfo::exists(QString::fromLatin1(kPcscdProgram)); }

std::vector<Finding> diagnose(const Environment& env) {
    std::vector<Finding> findings;
    SCARDCONTEXT context = 0;
    LONG rv = env.pcsc.establishContext(SCARD_SCOPE_SYSTEM, &context);
    std::vector<std::string> readers;
    // `rv` keeps the first failure of the two calls, so the check below covers a service that is
    // down from the start and one that stops in between. Other errors go on with an empty list and
    // end as NoReader.
    if (rv == SCARD_S_SUCCESS) rv = env.pcsc.listReaders(context, readers);
    if (rv == SCARD_E_NO_SERVICE || rv == SCARD_E_SERVICE_STOPPED) {
        // The context is set when it was listReaders that found the service gone, and then still
        // has to be released.
        if (context != 0) env.pcsc.releaseContext(context);
        // Without a check function the service counts as installed. Testing this first also
        // matters because calling an empty std::function throws.
        findings.push_back(serviceFinding(!env.serviceInstalled || env.serviceInstalled()));
        // HID access does not pass through the smart-card service, so a refusal is worth reporting
        // now. A missing device is not reported: without readers it cannot be told whether the key
        // is plugged in.
        if (fidoSide(env) == FidoSide::Denied)
            findings.push_back({Finding::Kind::FidoAccessDenied,
                                text(QT_TRANSLATE_NOOP("Doctor", "The key's FIDO2 device is there, but you may not open it")),
                                udevFix(env.keyVendor, env.keyProduct)});
        return findings;
    }

    std::vector<std::string> keyReaders, otherReaders;
    for (const std::string& name : readers)
        (name.find(kKeyReaderFragment) != std::string::npos ? keyReaders : otherReaders).push_back(name);

    // Says that the key's reader is listed, not that its card answers; it stays true when the
    // connection below fails.
    bool cardSidePresent = false;
    if (readers.empty()) {
        findings.push_back({Finding::Kind::NoReader, text(QT_TRANSLATE_NOOP("Doctor", "The smart-card service sees no reader at all")),
                            text(QT_TRANSLATE_NOOP("Doctor", "Plug the key in, straight into the computer rather than through a hub.\n"
                                           "If it is plugged in, the service does not recognise it: unplug it and\n"
                                           "plug it in again, or restart the service:\n"
                                           "    sudo systemctl restart pcscd"))});
    } else if (keyReaders.empty()) {
        QStringList names;
        for (const std::string& name : otherReaders) names << QString::fromStdString(name);
        findings.push_back({Finding::Kind::OtherReaders,
                            text(QT_TRANSLATE_NOOP("Doctor", "Only readers of another make are attached: %1")).arg(names.join(QStringLiteral(", "))),
                            text(QT_TRANSLATE_NOOP("Doctor", "This manager looks after Ombrel FIDO2 keys only. Plug your key in; the\n"
                                           "other readers may stay."))});
    } else {
        cardSidePresent = true;
        // With several matching readers only the first is examined.
        const std::string& reader = keyReaders.front();
        SCARDHANDLE card = 0;
        DWORD protocol = 0;
        // Shared access with either protocol asks for the least, so a sharing violation means that
        // another program has exclusive hold of the card.
        const LONG connected = env.pcsc.connect(context, reader, SCARD_SHARE_SHARED,
                                                SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1, &card, &protocol);
        if (connected == SCARD_S_SUCCESS) {
            // Leaving the card as it is, without a reset, keeps what other programs have set up on
            // it, such as a verified PIN.
            env.pcsc.disconnect(card, SCARD_LEAVE_CARD);
        } else if (connected == SCARD_E_SHARING_VIOLATION) {
            // These are candidates, not the proven holder: having the library mapped does not show
            // who has the card. The list is empty when the holder's /proc entry may not be read.
            const std::vector<Process> users = processesUsingPcsc(env.procRoot, env.ownPid);
            const ReadableText fix = users.empty()
                              ? text(QT_TRANSLATE_NOOP("Doctor", "The system does not let you see which program it is. Close programs that\n"
                                               "use smart cards (mail and browser certificate add-ons, gpg's scdaemon,\n"
                                               "remote-desktop clients), or unplug the key and plug it in again."))
                              : text(QT_TRANSLATE_NOOP("Doctor", "Programs talking to the smart-card service now: %1.\n"
                                               "Close the one that holds the key (for gpg's card daemon:  gpgconf --kill "
                                               "scdaemon),\nor unplug the key and plug it in again."))
                                    .arg(processList(users));
            findings.push_back({Finding::Kind::ReaderHeldExclusively,
                                text(QT_TRANSLATE_NOOP("Doctor", "Another program holds the key for itself")), fix});
        } else if (connected == SCARD_E_NO_SMARTCARD || connected == SCARD_W_REMOVED_CARD ||
                   connected == SCARD_W_UNPOWERED_CARD || connected == SCARD_W_UNRESPONSIVE_CARD) {
            findings.push_back({Finding::Kind::ReaderWithoutCard,
                                text(QT_TRANSLATE_NOOP("Doctor", "The key's reader is there, but holds no card that answers")),
                                text(QT_TRANSLATE_NOOP("Doctor", "Unplug the key, wait a few seconds and plug it in again."))});
        } else {
            // An unexpected error shares the kind of a missing card, and its code goes into the
            // title. LONG can be 64 bits wide and negative here, so the cast keeps the low 32
            // bits: SCARD_E_TIMEOUT shows as 8010000a.
            findings.push_back({Finding::Kind::ReaderWithoutCard,
                                text(QT_TRANSLATE_NOOP("Doctor", "The key's reader does not answer (PC/SC error 0x%1)"))
                                    .arg(QStringLiteral("%1").arg(static_cast<quint32>(connected), 8, 16, QLatin1Char('0'))),
                                text(QT_TRANSLATE_NOOP("Doctor", "Unplug the key, wait a few seconds and plug it in again."))});
        }
    }
    env.pcsc.releaseContext(context);

    switch (fidoSide(env)) {
    case FidoSide::Denied:
        findings.push_back({Finding::Kind::FidoAccessDenied,
                            text(QT_TRANSLATE_NOOP("Doctor", "The key's FIDO2 device is there, but you may not open it")),
                            udevFix(env.keyVendor, env.keyProduct)});
        break;
    case FidoSide::Missing:
        // Without the key's reader the key is probably not plugged in, and the finding already
        // made says what to do; a second one would only repeat it.
        if (cardSidePresent)
            findings.push_back({Finding::Kind::FidoMissing,
                                text(QT_TRANSLATE_NOOP("Doctor", "The key's smart-card side is there, but its FIDO2 device is not")),
                                text(QT_TRANSLATE_NOOP("Doctor", "Unplug the key and plug it in again. If it stays missing, the FIDO2\n"
                                               "interface may be turned off on the key, or the kernel's hidraw driver\n"
                                               "is not loaded."))});
        break;
    case FidoSide::Usable:
        break;
    }
    // Reached with no finding only if the connection succeeded and the FIDO2 device is usable, as
    // each other path has added one. This also keeps the result from being empty.
    if (findings.empty())
        findings.push_back({Finding::Kind::KeyAnswers, text(QT_TRANSLATE_NOOP("Doctor", "The key is there and answers")),
                            text(QT_TRANSLATE_NOOP("Doctor", "If the manager still shows no key, wait two seconds for its next look."))});
    return findings;
}

}  // namespace doctor
