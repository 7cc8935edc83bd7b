#pragma once
#include "Context.h"
#include "FidoDevice.h"
#include "FidoPin.h"
#include "HidDiscovery.h"

#include <QString>
#include <QVector>

#include <memory>

namespace cli {

// The HID interfaces of another discovery, narrowed to the one named `name`.
class OneInterfaceDiscovery final : public HidDiscovery {
public:
    OneInterfaceDiscovery(const HidDiscovery& all, std::string name) : all_(all), name_(std::move(name)) {}
    HidInterfaceList listInterfaces() const override;
    HidUsagePageQuery queryUsagePage(const HidInterfaceInfo& hid) const override { return all_.queryUsagePage(hid); }
    std::uint32_t probeReadWrite(const HidInterfaceInfo& hid) const override { return all_.probeReadWrite(hid); }
    std::optional<std::chrono::milliseconds> timeSincePlugged(const HidInterfaceInfo& hid) const override {
        return all_.timeSincePlugged(hid);
    }

private:
    const HidDiscovery& all_;
    std::string name_;
};

// The FIDO2 side of the chosen key: the key's FIDO2 interfaces, found one by one with the
// manager's own interface search, and the one chosen opened through libfido2.
class FidoAccess {
public:
    explicit FidoAccess(const Context& context) : context_(context) {}
    ~FidoAccess();
    FidoAccess(const FidoAccess&) = delete;
    FidoAccess& operator=(const FidoAccess&) = delete;

    // Device paths of the key's FIDO2 interfaces that open for reading and writing.
    QVector<QString> listDevices();
    // Chooses the only interface (or the one --device names) and opens it. kExitDone,
    // or the failure already reported.
    int open();
    // The same without reporting: kExitDone, or the exit status with `why` telling it.
    int tryOpen(QString& why);

    FidoDevice& device() { return *device_; }
    // How long ago the opened key was plugged in, when the platform can tell.
    std::optional<std::chrono::milliseconds> timeSincePlugged() const;

private:
    struct Found {
        std::string name;
        QString path;
    };
    QVector<Found> find();

    const Context& context_;
    QString deniedPath_;   // an interface of the key the user may not open
    std::string chosen_;   // the discovery's name of the interface opened
    std::unique_ptr<OneInterfaceDiscovery> discovery_;
    std::unique_ptr<FidoDevice> device_;
};

// The PIN typed or read from standard input, made as every path makes it: kExitDone when it
// can be sent, else the reason is reported and nothing was sent.
int checkFidoPin(const Context& context, const fido::FidoPin& pin, const QString& what);

// What the key's refusal of a FIDO2 PIN means to the person at the key (wrong, with the tries
// left; blocked; too many wrong in a row), reported; kNotPinRefusal for any other result.
constexpr int kNotPinRefusal = -1;
int failPinRefusal(const Context& context, FidoDevice& device, int result);

// libfido2's result as a person reads it.
QString fidoErrorText(int result);
// The exit status for a libfido2 result: refused by the authenticator or unreachable.
int fidoExitCode(int result);

}  // namespace cli
