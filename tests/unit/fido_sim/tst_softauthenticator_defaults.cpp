// The simulated authenticator's real numbers, once each, through libfido2: 30 seconds
// without a touch end the wait, and a reset is taken only in the first 10 seconds after the
// key was plugged in. Its own test, so its half minute of waiting runs beside the others.
#include "sim/fido/SoftAuthenticator.h"
#include "sim/fido/SoftFidoTransport.h"
#include "SoftFidoDevice.h"

#include <QtTest>

#include <fido.h>

#include <memory>

using sim::SoftAuthenticator;
using Touch = SoftAuthenticator::Touch;

class TestSoftAuthenticatorDefaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fido_init(FIDO_DISABLE_U2F_FALLBACK); }
    void userActionTimeoutAndResetWindow();
};

void TestSoftAuthenticatorDefaults::userActionTimeoutAndResetWindow() {
    SoftAuthenticator key;
    key.setResetWindow(SoftAuthenticator::kResetWindow);
    key.setTouch({Touch::When::Never, {}});
    auto port = std::make_unique<sim::SoftFidoPort>(key);
    {
        fidotest::Device dev(port->path());
        QCOMPARE(dev.open, FIDO_OK);
        QCOMPARE(fido_dev_set_pin(dev.dev, "1234", nullptr), FIDO_OK);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(fido_dev_reset(dev.dev), FIDO_ERR_USER_ACTION_TIMEOUT);   // asked in time, never touched
        QVERIFY(clock.elapsed() >= 30000);
        // By now the key was plugged in more than 10 seconds ago.
        key.setTouch({Touch::When::Instant, {}});
        QCOMPARE(fido_dev_reset(dev.dev), FIDO_ERR_NOT_ALLOWED);
        QVERIFY(key.hasPin());
    }
    port = std::make_unique<sim::SoftFidoPort>(key);   // pulled out and put back
    fidotest::Device dev(port->path());
    QCOMPARE(dev.open, FIDO_OK);
    QCOMPARE(fido_dev_reset(dev.dev), FIDO_OK);
    QVERIFY(!key.hasPin());
}

QTEST_GUILESS_MAIN(TestSoftAuthenticatorDefaults)
#include "tst_softauthenticator_defaults.moc"
