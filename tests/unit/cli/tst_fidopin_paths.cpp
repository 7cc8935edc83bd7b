// One FIDO2 PIN across every path that sends it, on one simulated authenticator through real
// libfido2: set on the window's PIN page (the bridge) or with ombrel-key fido2 set-pin from a
// terminal; then the passkeys page, ombrel-key fido2 passkeys, a passkey made through libfido2
// with the PIN's UTF-8 as a browser sends it, and a change on the window's PIN page. Each is
// accepted at its first try, so no try is used on the way.
#include "CliFixture.h"
#include "DebugChannel.h"
#include "QmlCppBridge.h"
#include "sim/fido/PlatformCredential.h"

#include <QtTest>

#include <fido.h>

namespace {

constexpr int kAllTries = 8;

struct Paths {
    CliFixture cli;
    MemoryHidDiscovery discovery{std::vector<MemoryHidInterface>{
        MemoryHidDiscovery::fidoInterface(port().path(), keyUsbIds().vendor, keyUsbIds().product)}};
    sim::SimulatedPcsc pcsc;
    QmlCppBridge bridge{pcsc, discovery, sim::softFidoIoFor};

    sim::SoftFidoPort& port() { return cli.fido.front()->port; }
    sim::SoftAuthenticator& key() { return cli.fido.front()->authenticator; }
};

}  // namespace

class TestFidoPinPaths : public QObject {
    Q_OBJECT

private slots:
    // The device paths opened stay out of the test log.
    void initTestCase() { setDebugChannelSink([](const QString&) {}); }
    void cleanupTestCase() { setDebugChannelSink({}); }

    void samePinEverywhere_data();
    void samePinEverywhere();
};

void TestFidoPinPaths::samePinEverywhere_data() {
    QTest::addColumn<bool>("setInWindow");   // else with ombrel-key
    QTest::addColumn<QString>("window");     // as typed in the window
    QTest::addColumn<QByteArray>("terminal");   // as typed on a UTF-8 terminal
    QTest::addColumn<QByteArray>("browser");    // as a browser sends it
    const QByteArray kaese("K\xc3\xa4se1234");
    const QString composed = QString::fromUtf8(kaese);
    const QString decomposed = QStringLiteral("Ka") + QChar(0x0308) + QStringLiteral("se1234");
    const QByteArray euro("\xe2\x82\xacuro-PIN");
    QTest::newRow("digits, set in the window") << true << "24681357" << QByteArray("24681357") << QByteArray("24681357");
    QTest::newRow("umlaut, set in the window") << true << composed << kaese << kaese;
    QTest::newRow("umlaut, set on the terminal") << false << composed << kaese << kaese;
    QTest::newRow("umlaut typed as a and a mark in the window") << true << decomposed << kaese << kaese;
    QTest::newRow("umlaut typed as a and a mark on the terminal")
        << false << composed << QByteArray("Ka\xcc\x88se1234") << kaese;
    QTest::newRow("euro sign, outside Latin-1") << true << QString::fromUtf8(euro) << euro << euro;
}

void TestFidoPinPaths::samePinEverywhere() {
    QFETCH(bool, setInWindow);
    QFETCH(QString, window);
    QFETCH(QByteArray, terminal);
    QFETCH(QByteArray, browser);
    Paths p;
    QCOMPARE(p.bridge.initializeFidoInterface(), 0);
    if (setInWindow)
        QCOMPARE(p.bridge.setFidoDevicePin(QString(), window), 0);
    else
        QCOMPARE(p.cli.run({"fido2", "set-pin", "--stdin"}, terminal + '\n'), 0);
    QVERIFY(p.key().hasPin());

    sim::PlatformCredentialRequest request;
    request.rpId = "example.com";
    request.userId = "id-alice";
    request.userName = "alice";
    request.displayName = "Alice";
    QCOMPARE(sim::makePlatformCredential(p.port().path(), request, browser.constData()), int(FIDO_OK));
    QCOMPARE(p.key().pinRetries(), kAllTries);

    QCOMPARE(p.bridge.initializeFidoInterface(), 0);   // the FIDO2 page opened again
    QCOMPARE(p.bridge.unlockFidoPasskeys(window), 0);
    QCOMPARE(p.bridge.getFidoPasskeys().size(), 1);
    p.bridge.closeFidoPasskeys();
    QCOMPARE(p.key().pinRetries(), kAllTries);

    QCOMPARE(p.cli.run({"fido2", "passkeys", "--stdin"}, terminal + '\n'), 0);
    QVERIFY2(p.cli.out().contains(QLatin1String("example.com  alice")), qPrintable(p.cli.out() + p.cli.err()));
    QCOMPARE(p.key().pinRetries(), kAllTries);

    QCOMPARE(p.bridge.setFidoDevicePin(window, QStringLiteral("13572468")), 0);
    QCOMPARE(p.key().pinRetries(), kAllTries);
}

QTEST_GUILESS_MAIN(TestFidoPinPaths)
#include "tst_fidopin_paths.moc"
