#pragma once
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class FidoDevice;

// The FIDO2 settings page's way to the key: the settings of CTAP 2.1 read and changed on the
// device the FIDO2 page opened, each change with the FIDO2 PIN typed there (none when the key
// has no PIN). Published to the screens as the bridge's `fidoSettings`. Like the other FIDO2
// pages' calls these are short exchanges that need no touch, answered before they return.
class FidoSettings : public QObject {
    Q_OBJECT

public:
    // `device` gives the FIDO2 page's device, or nullptr when none is open.
    explicit FidoSettings(std::function<FidoDevice*()> device, QObject* parent = nullptr);

    // See fido::settingsForScreen.
    Q_INVOKABLE QVariantMap read();
    // libfido2's result: 0 done; the key's answer (0x31 wrong PIN, 0x37 a PIN change is
    // forced or the minimum would be lowered, 0x36 a PIN is needed, 0x35 no PIN is set...).
    // An empty PIN is sent as none. Each call wipes the PIN it is handed.
    Q_INVOKABLE int raiseMinPinLength(int length, QString pin);
    Q_INVOKABLE int forcePinChange(QString pin);
    Q_INVOKABLE int setAlwaysUv(bool on, QString pin);
    // The characters of a typed PIN as the key counts them against its minimum length (by the
    // same conversion that sends it); 0 for a PIN that cannot be sent at all.
    Q_INVOKABLE int pinCharacters(QString pin);

signals:
    // A setting was changed on the key.
    void changed();

private:
    int finish(int result);
    std::function<FidoDevice*()> device_;
};
