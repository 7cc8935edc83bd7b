#pragma once
#include "KeyFactory.h"
#include "SimulatedPcsc.h"

#include <QObject>
#include <QString>

#include <memory>

class QQmlContext;
class QmlCppBridge;
class SettingsObject;

// What a screen test can do to the world around the manager: plug and pull simulated
// keys, add other readers, stop the smart-card service. Published as "simKeys"; it also
// publishes a fresh bridge on the simulated service as "qmlCppBridge".
class SimControl : public QObject {
    Q_OBJECT
public:
    explicit SimControl(QQmlContext* context, QObject* parent = nullptr);
    ~SimControl() override;

    sim::SimulatedPcsc& pcsc() { return *pcsc_; }

    // A new bridge on a new simulated service with no reader: the start of a test.
    Q_INVOKABLE void reset();
    // Plugs a key into reader slot `index` (0 or 1); returns its reader name.
    Q_INVOKABLE QString plugKey(int index, const QString& serialHex = QStringLiteral("01AB00FF"),
                                const QString& version = QStringLiteral("5.7"), int modelType = 1);
    Q_INVOKABLE void unplugKey(int index);
    Q_INVOKABLE void addOtherReader(const QString& name);
    Q_INVOKABLE void stopService();
    Q_INVOKABLE void startService();
    // Key in reader slot `index`, for tests that look inside it.
    sim::SimulatedKey* key(int index) const;
    // One value of the saved state of the key in slot `index` (names as in the state file,
    // e.g. "piv.pinTries", "otp.secret"); empty when the name or the key is absent.
    Q_INVOKABLE QString keyState(int index, const QString& name) const;
    // Sets one value of that state, keeping every other value (e.g. a certificate object
    // "piv.object.5FC105").
    Q_INVOKABLE void setKeyState(int index, const QString& name, const QString& value);
    // The OTP application of the key in slot `index` answers its next command with
    // instruction `ins` with `statusWord` instead of carrying it out.
    Q_INVOKABLE void forceOtpStatus(int index, int ins, int statusWord);

private:
    QQmlContext* context_;
    std::unique_ptr<sim::SimulatedPcsc> pcsc_;
    std::unique_ptr<QmlCppBridge> bridge_;
    std::unique_ptr<SettingsObject> settings_;
    std::shared_ptr<sim::SimulatedKey> keys_[2];
};
