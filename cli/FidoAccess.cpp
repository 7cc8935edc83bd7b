/*
 * Finds the FIDO2 interfaces that can be used, opens one of them and words its failures. `open`
 * prints the reason that `tryOpen` only returns; `tryOpen` relies on `find`, which probes the
 * interfaces one at a time. The chosen interface is then wrapped in a discovery that shows nothing
 * else, and `device_` uses that wrapper, so it must outlive the device. The free functions turn
 * PIN checks and libfido2 results into messages and exit statuses.
 */
#include "FidoAccess.h"

#include "FidoOperations.h"

#include <QStringList>

#include <cstring>

namespace cli {

// Asks the wrapped discovery afresh on each call, so an interface that has gone yields an empty
// list, with the underlying error passed on.
HidInterfaceList OneInterfaceDiscovery::listInterfaces() const {
    HidInterfaceList all = all_.listInterfaces();
    HidInterfaceList one;
    one.error = all.error;
    for (HidInterfaceInfo& hid : all.interfaces)
        if (hid.name == name_) one.interfaces.push_back(std::move(hid));
    return one;
}

FidoAccess::~FidoAccess() {
    device_.reset();   // closes the libfido2 handle before the discovery it used goes
    discovery_.reset();
}

QVector<FidoAccess::Found> FidoAccess::find() {
    QVector<Found> found;
    // Forgets the last search, so that a path found here belongs to this one. Only the first
    // refused interface is kept.
    deniedPath_.clear();
    const HidInterfaceList list = context_.hid().listInterfaces();
    for (const HidInterfaceInfo& hid : list.interfaces) {
        // The probe sees a single interface, so its success or access error can be tied to this
        // `hid` and not to another key.
        OneInterfaceDiscovery one(context_.hid(), hid.name);
        FidoDevice probe(one);
        if (probe.findHidInterface())
            found.push_back({hid.name, QString::fromLocal8Bit(probe.devicePath())});
        else if (FidoDevice::isAccessDenied(probe.lastError()) && deniedPath_.isEmpty())
            deniedPath_ = QString::fromLocal8Bit(hid.path.c_str());
    }
    return found;
}

QVector<QString> FidoAccess::listDevices() {
    QVector<QString> paths;
    for (const Found& f : find()) paths << f.path;
    return paths;
}

int FidoAccess::open() {
    QString why;
    const int opened = tryOpen(why);
    return opened == kExitDone ? opened : context_.fail(opened, why);
}

int FidoAccess::tryOpen(QString& why) {
    const auto refuse = [&why](int code, const QString& message) {
        why = message;
        return code;
    };
    const auto noPermission = [&refuse](const QString& path) {
        return refuse(kExitUnreachable,
                      OmbrelKey::tr("no permission to open the key's FIDO2 device %1: install the udev rule (see the README)")
                          .arg(path));
    };
    // `chosen` will point into this list, which therefore has to stay unchanged until the function
    // returns.
    const QVector<Found> found = find();
    const QString wanted = context_.options().device;
    const Found* chosen = nullptr;
    QStringList paths;
    for (const Found& f : found) {
        paths << f.path;
        if (!wanted.isEmpty() && f.path == wanted) chosen = &f;
    }
    // Missing permission is reported only when no interface could be used; with one usable key and
    // one denied, the usable one counts as found.
    if (found.isEmpty() && !deniedPath_.isEmpty()) return noPermission(deniedPath_);
    if (found.isEmpty()) return refuse(kExitNoKey, OmbrelKey::tr("no FIDO2 key found: plug in a key"));
    if (!wanted.isEmpty() && chosen == nullptr)
        return refuse(kExitNoKey, OmbrelKey::tr("no FIDO2 key at %1 (found: %2)").arg(wanted, paths.join(QStringLiteral(", "))));
    if (wanted.isEmpty()) {
        if (found.size() > 1)
            return refuse(kExitNoKey, OmbrelKey::tr("%1 FIDO2 keys are connected (%2): choose one with --device")
                                          .arg(QString::number(found.size()), paths.join(QStringLiteral(", "))));
        chosen = &found.front();
    }

    // The name, not the path, identifies the interface from here on: `timeSincePlugged` looks it
    // up again by this name.
    chosen_ = chosen->name;
    discovery_ = std::make_unique<OneInterfaceDiscovery>(context_.hid(), chosen->name);
    const int result = fido::initializeInterface(device_, *discovery_, context_.fidoIo());
    if (result == 0) return kExitDone;
    // The probe in `find` was a separate opening, so access can still be denied now and gets the
    // same advice.
    if (FidoDevice::isAccessDenied(device_->lastError())) return noPermission(chosen->path);
    return refuse(kExitUnreachable,
                  OmbrelKey::tr("the key's FIDO2 device %1 cannot be opened: %2").arg(chosen->path, fidoErrorText(result)));
}

// Gives nothing before an interface was chosen, or once the chosen one is no longer listed.
std::optional<std::chrono::milliseconds> FidoAccess::timeSincePlugged() const {
    if (discovery_ == nullptr) return std::nullopt;
    for (const HidInterfaceInfo& hid : discovery_->listInterfaces().interfaces)
        if (hid.name == chosen_) return discovery_->timeSincePlugged(hid);
    return std::nullopt;
}

int checkFidoPin(const Context& context, const fido::FidoPin& pin, const QString& what) {
    switch (pin.fit()) {
    case fido::PinFit::Fits:
        return kExitDone;
    case fido::PinFit::TooShort:
        return context.fail(kExitUsage, OmbrelKey::tr("the %1 must be at least 4 characters; nothing was sent").arg(what));
    case fido::PinFit::TooLong:
        return context.fail(kExitUsage, OmbrelKey::tr("the %1 must be at most 63 bytes in UTF-8 (a digit takes 1, "
                                                       "an accented letter 2 or more); nothing was sent").arg(what));
    case fido::PinFit::NotText:
        break;
    }
    return context.fail(kExitUsage, OmbrelKey::tr("the %1 is not UTF-8 text (is the terminal set to UTF-8?); nothing was sent").arg(what));
}

int failPinRefusal(const Context& context, FidoDevice& device, int result) {
    switch (result) {
    case FIDO_ERR_PIN_INVALID: {
        // Asks the key again for its remaining tries; a negative answer means the count is
        // unknown, and the message leaves it out.
        const int tries = fido::pinRetryCount(&device);
        return context.fail(kExitRefused, tries >= 0 ? OmbrelKey::tr("wrong FIDO2 PIN; %1").arg(triesLeft(tries))
                                                     : OmbrelKey::tr("wrong FIDO2 PIN"));
    }
    case FIDO_ERR_PIN_BLOCKED:
        return context.fail(kExitRefused, OmbrelKey::tr("the FIDO2 PIN is blocked; only a reset makes the key usable again"));
    case FIDO_ERR_PIN_AUTH_BLOCKED:
        return context.fail(kExitRefused, OmbrelKey::tr("too many wrong FIDO2 PINs in a row: unplug the key and plug it in again"));
    default:
        // Nothing was printed in this case, so the caller still has to report the result.
        return kNotPinRefusal;
    }
}

QString fidoErrorText(int result) {
    return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(fido_strerr(result)), QString::number(result));
}

// Meant for failures only: 0, libfido2's success, would come out as kExitRefused.
int fidoExitCode(int result) {
    // libfido2's own failures are negative (transport, memory, arguments); positive values
    // are the authenticator's CTAP2 answers.
    return result < 0 ? kExitUnreachable : kExitRefused;
}

}  // namespace cli
