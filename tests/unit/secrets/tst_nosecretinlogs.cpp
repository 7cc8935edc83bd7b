// Every bridge flow that carries a PIN, PUK, management key or OTP secret, succeeding and
// failing, on one simulated key (card side and FIDO2 side) with every logging category on:
// none of the secrets used reaches the Qt log, the debug channel or stderr (libfido2's frame
// trace included), in any form.
#include "BuildSettings.h"
#include "FidoDevice.h"
#include "LogCapture.h"
#include "sim/hid/MemoryHidDiscovery.h"
#include "sim/hid/SoftFidoIo.h"
#include "QmlCppBridge.h"
#include "SecretSearch.h"
#include "SimKeyFixture.h"
#include "sim/otp/SimOtpApplet.h"
#include "sim/fido/SoftAuthenticator.h"
#include "sim/fido/SoftFidoTransport.h"
#include "TestCertificates.h"

#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

using secrets::Secret;

namespace {

const QString kDefaultPin = QString::fromLatin1(buildsettings::kDefaultPivPin);
const QString kDefaultPuk = QString::fromLatin1(buildsettings::kDefaultPivPuk);
const QString kDefaultKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);

// Distinctive values, none a part of another and none a usual number.
const QString kPin = QStringLiteral("48291573");
const QString kPinNext = QStringLiteral("52170846");
const QString kPinWrong = QStringLiteral("77104629");
const QString kPinOverlong = QStringLiteral("917364825");
const QString kPuk = QStringLiteral("73920468");
const QString kPukNext = QStringLiteral("68150392");
const QString kPukWrong = QStringLiteral("61847302");
const QString kKey = QStringLiteral("5f1e8c2a9d3b7046e1f5a8c3d9b2e7f4061a5c8e3b9d2f71");
const QString kKeyNext = QStringLiteral("D83B27E5A1C94F060B7E2D9C45A8F13E7C62B0D94E1A5F38");
const QString kKeyWrong = QStringLiteral("c4a17e29b35d08f6e2a9c17b4d3e05f8a6b2c9d1e7f30a54");
const QString kKeyOverlong = QStringLiteral("E4C7193A5B0D82F6A1C3E5079B2D4F6810A3C5E7092B4D6F81A3C5E70B2D4F6819A3C5E7");   // 35 bytes: more than 32
const QString kOtp16 = QStringLiteral("9e3f1a7c5b2d8e4f6a0c1b3d5e7f9a2c");
const QString kOtp32 = QStringLiteral("D41C8B0E6F2A9357C1E4B8D20F6A3C95E7B1D4082C6F9A3E5B7D1C0846E2A9F1");
const QString kOtpRefusedByKey = QStringLiteral("6c3e9b1d4f7a2e8c0b5d9f1a3e7c4b2d");
const QString kOtpOverlong = QStringLiteral("b05e2c7d91a4f836").repeated(16);   // 128 bytes: more than a store holds
const QString kFidoPin = QStringLiteral("82651739");
const QString kFidoPinNext = QStringLiteral("59204817");
const QString kFidoPinWrong = QStringLiteral("30716482");
const QString kFidoPinOverlong = QStringLiteral("7318264059").repeated(7).left(64);

QList<Secret> fixedSecrets() {
    return {
        {QStringLiteral("default PIV PIN"), kDefaultPin, false},
        {QStringLiteral("default PUK"), kDefaultPuk, false},
        {QStringLiteral("default management key"), kDefaultKey, true},
        {QStringLiteral("OTP access code"), QString::fromLatin1(buildsettings::kOtpAccessCodeHex), true},
        {QStringLiteral("PIV PIN"), kPin, false},
        {QStringLiteral("next PIV PIN"), kPinNext, false},
        {QStringLiteral("wrong PIV PIN"), kPinWrong, false},
        {QStringLiteral("overlong PIV PIN"), kPinOverlong, false},
        {QStringLiteral("PUK"), kPuk, false},
        {QStringLiteral("next PUK"), kPukNext, false},
        {QStringLiteral("wrong PUK"), kPukWrong, false},
        {QStringLiteral("management key"), kKey, true},
        {QStringLiteral("next management key"), kKeyNext, true},
        {QStringLiteral("wrong management key"), kKeyWrong, true},
        {QStringLiteral("overlong management key"), kKeyOverlong, true},
        {QStringLiteral("OTP secret of 16 bytes"), kOtp16, true},
        {QStringLiteral("OTP secret of 32 bytes"), kOtp32, true},
        {QStringLiteral("OTP secret the key refuses"), kOtpRefusedByKey, true},
        {QStringLiteral("overlong OTP secret"), kOtpOverlong, true},
        {QStringLiteral("FIDO2 PIN"), kFidoPin, false},
        {QStringLiteral("next FIDO2 PIN"), kFidoPinNext, false},
        {QStringLiteral("wrong FIDO2 PIN"), kFidoPinWrong, false},
        {QStringLiteral("overlong FIDO2 PIN"), kFidoPinOverlong, false},
    };
}

// One key with both sides: its card applications in a reader, its FIDO2 authenticator
// behind a HID interface, and a bridge found it as the main window does.
struct WholeKey : SimKeyFixture {
    sim::SoftAuthenticator authenticator;
    sim::SoftFidoPort port{authenticator};
    MemoryHidDiscovery discovery{std::vector<MemoryHidInterface>{
        MemoryHidDiscovery::fidoInterface(port.path(), keyUsbIds().vendor, keyUsbIds().product)}};
    QmlCppBridge bridge{pcsc, discovery, sim::softFidoIoFor};

    WholeKey() {
        bridge.checkFidoTokenCount();
        bridge.initializeDevice(QString::fromLatin1(kReader));
    }
};

}  // namespace

class TestNoSecretInLogs : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString certificateUrl_;

private slots:
    void initTestCase() {
        // libfido2's own trace of every HID frame, to stderr: the FIDO2 PIN must go there
        // only encrypted. (The card connection's trace stays off, as in the product.)
        qputenv("FIDO_DEBUG", "1");
        QVERIFY(dir_.isValid());
        X509* cert = testcerts::make({{"CN", "Log Test"}}, {}, testcerts::utcDay(2031, 1, 1));
        const QString path = dir_.filePath(QStringLiteral("log test.pem"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testcerts::pem(cert));
        X509_free(cert);
        certificateUrl_ = QUrl::fromLocalFile(path).toString();
    }

    // The debug channel once to a sink of the test's own, once on stderr as the product
    // leaves it; the card trace stays off as the product has it.
    void everyFlowWithEveryCategoryOn_data() {
        QTest::addColumn<bool>("channelToSink");
        QTest::newRow("debug channel to a sink") << true;
        QTest::newRow("debug channel on stderr") << false;
    }

    void everyFlowWithEveryCategoryOn() {
        QFETCH(bool, channelToSink);
        QList<Secret> used = fixedSecrets();
        LogCapture capture(channelToSink ? LogCapture::DebugChannelTo::Sink : LogCapture::DebugChannelTo::Stderr);
        QVERIFY(capture.stderrRedirected());
        QVERIFY(QLoggingCategory("ombrel.any").isDebugEnabled());
        QVERIFY(QLoggingCategory("qt.any").isDebugEnabled());
        std::string fidoPath;
        {
            WholeKey k;
            fidoPath = k.port.path();

            // PIV PIN and PUK: accepted, refused by the card, refused before sending.
            QCOMPARE(k.bridge.changePivPin(kDefaultPin, kPin), 0);
            QCOMPARE(k.bridge.changePivPin(kPinWrong, kPinNext), -1);
            QCOMPARE(k.bridge.changePivPin(kPin, kPinNext), 0);
            QCOMPARE(k.bridge.changePivPin(kPinNext, kPinOverlong), -1);
            QCOMPARE(k.bridge.getPivPinRetriesLeft(), 3);
            QCOMPARE(k.bridge.changePivPuk(kDefaultPuk, kPuk), 0);
            QCOMPARE(k.bridge.changePivPuk(kPukWrong, kPukNext), -1);
            QCOMPARE(k.bridge.changePivPuk(kPuk, kPukNext), 0);
            // PIN unblock with the PUK: wrong PUK, accepted.
            QCOMPARE(k.bridge.unblockPivPin(kPukWrong, kPin), 1);
            QCOMPARE(k.bridge.unblockPivPin(kPukNext, kPin), 0);
            QCOMPARE(k.bridge.changePivPin(kPin, kPinNext), 0);

            // Management key: changed, refused, generated and put in, too long.
            QCOMPARE(k.bridge.changePivAdminKey(kDefaultKey, kKey), 0);
            QCOMPARE(k.bridge.changePivAdminKey(kKeyWrong, kKeyNext), 1);
            const QString generated = k.bridge.generatePivAdminKey();
            used << Secret{QStringLiteral("generated management key"), generated, true};
            QCOMPARE(k.bridge.changePivAdminKey(kKey, generated), 0);
            QCOMPARE(k.bridge.changePivAdminKey(generated, kKeyOverlong), -1);
            QCOMPARE(k.bridge.changePivAdminKey(generated, kKeyNext), 0);
            QCOMPARE(k.stateUpper("piv.mgmtKey"), kKeyNext);

            // Certificates behind the management key: import, delete, generate.
            QCOMPARE(k.bridge.loadX509CertFile(certificateUrl_, 0x9A), 0);
            QCOMPARE(k.bridge.authenticateAndImportX509Cert(kKeyWrong, 0x9A), 1);
            QCOMPARE(k.bridge.authenticateAndImportX509Cert(kKeyNext, 0x9A), 0);
            QCOMPARE(k.bridge.deletePivCert(kKeyWrong, 0x9A), 1);
            QCOMPARE(k.bridge.deletePivCert(kKeyNext, 0x9A), 0);
            QCOMPARE(k.bridge.generatePivCert(kKeyWrong, 0x9C), 1);
            QCOMPARE(k.bridge.generatePivCert(kKeyNext.toLower(), 0x9E), 0);

            // OTP secrets: 16 and 32 bytes written, one refused by the key, one too long.
            QCOMPARE(k.bridge.writeOtpKey(kOtp16), 0);
            QCOMPARE(k.bridge.writeOtpKey(kOtp32), 0);
            QCOMPARE(k.stateUpper("otp.secret"), kOtp32);
            k.key->applet<sim::SimOtpApplet>()->forceStatus(0x10, 0x6A80);
            QCOMPARE(k.bridge.writeOtpKey(kOtpRefusedByKey), -1);
            QCOMPARE(k.bridge.writeOtpKey(kOtpOverlong), -1);

            // FIDO2 PIN: first PIN, a wrong current PIN, a change, one refused before sending.
            QCOMPARE(k.bridge.initializeFidoInterface(), 0);
            QCOMPARE(k.bridge.setFidoDevicePin(QString(), kFidoPin), 0);
            QCOMPARE(k.bridge.setFidoDevicePin(kFidoPinWrong, kFidoPinNext), int(FIDO_ERR_PIN_INVALID));
            QCOMPARE(k.bridge.setFidoDevicePin(kFidoPin, kFidoPinNext), 0);
            QCOMPARE(k.bridge.setFidoDevicePin(kFidoPinNext, kFidoPinOverlong), FidoDevice::kPinRefused);
            // The same PIN for the passkeys: a wrong one, one too long, the right one.
            QCOMPARE(k.bridge.unlockFidoPasskeys(kFidoPinWrong), int(FIDO_ERR_PIN_INVALID));
            QCOMPARE(k.bridge.unlockFidoPasskeys(kFidoPinOverlong), FidoDevice::kPinRefused);
            QCOMPARE(k.bridge.unlockFidoPasskeys(kFidoPinNext), 0);
            k.bridge.closeFidoPasskeys();
            QCOMPARE(k.bridge.getFidoDevicePinRetryCount(), 8);
        }
        capture.finish();

        const QByteArray qtLog = capture.qtLog().toUtf8();
        const QByteArray channel = capture.debugChannelLines().toUtf8();
        const QByteArray errors = capture.stderrBytes();
        const QByteArray& channelText = channelToSink ? channel : errors;

        // The capture sees what the manager writes: bridge and certificate lines in the Qt
        // log, the FIDO2 path and the generation's steps on the debug channel, libfido2's
        // frames on stderr.
        QVERIFY(qtLog.contains("QmlCppBridge::constructor"));
        QVERIFY(qtLog.contains("authenticate passed"));
        QVERIFY(qtLog.contains("cert generated status 0"));
        QVERIFY(channelText.contains(QByteArray::fromStdString(fidoPath)));
        QVERIFY(channelText.contains("key pair generated"));
        QVERIFY(errors.contains("fido_tx"));
        if (channelToSink) QVERIFY(!errors.contains("key pair generated"));

        // The card trace is off: no command or answer bytes, no PC/SC results.
        QCOMPARE(secrets::traceLines(QString::fromUtf8(channel + '\n' + errors)), QStringList());

        const QList<secrets::Haystack> captured{
            secrets::Haystack(QStringLiteral("the Qt log"), qtLog),
            secrets::Haystack(QStringLiteral("the debug channel"), channel),
            secrets::Haystack(QStringLiteral("stderr"), errors),
        };
        QStringList leaks;
        for (const Secret& secret : used)
            for (const secrets::Haystack& where : captured) leaks << where.find(secret);
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
    }

    // The search itself: each form a leak could take is found; digits that only happen to
    // hold a PIN inside a longer hexadecimal run (a pointer) are not.
    void search_data() {
        QTest::addColumn<QString>("captured");
        QTest::addColumn<bool>("hexText");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<bool>("found");
        QTest::newRow("PIN as text") << "pin=48291573." << false << kPin << true;
        QTest::newRow("PIN after letters") << "PIN48291573" << false << kPin << true;
        QTest::newRow("PIN as hex, upper") << "x 3438323931353733 y" << false << kPin << true;
        QTest::newRow("PIN as hex, spaced") << "APDU: 00 24 00 80 10 34 38 32 39 31 35 37 33" << false << kPin << true;
        QTest::newRow("PIN as hex, over trace lines")
            << "APDU: 00 20 00 80 08 00 00 00 00 00 00 00 00 00 00 34\n      38 32 39 31 35 37 33" << false << kPin << true;
        QTest::newRow("PIN as UTF-16 hex") << "34003800320039003100350037003300" << false << kPin << true;
        QTest::newRow("PIN as base64") << "NDgyOTE1NzM=" << false << kPin << true;
        QTest::newRow("PIN inside a pointer") << "QQuickItem(0x7f48291573a0)" << false << kPin << false;
        QTest::newRow("another PIN") << "pin=13572468" << false << kPin << false;
        QTest::newRow("key in upper case") << "key " + kKey.toUpper() << true << kKey << true;
        QTest::newRow("key bytes, spaced lower")
            << "5f 1e 8c 2a 9d 3b 70 46 e1 f5 a8 c3 d9 b2 e7 f4 06 1a 5c 8e 3b 9d 2f 71" << true << kKey << true;
        QTest::newRow("key as hex of its text") << QString::fromLatin1(kKey.toUpper().toLatin1().toHex()) << true << kKey
                                                << true;
        QTest::newRow("key bytes in base64")
            << QString::fromLatin1(QByteArray::fromHex(kKey.toLatin1()).toBase64()) << true << kKey << true;
        QTest::newRow("part of the key") << kKey.left(40) << true << kKey << false;
    }
    void search() {
        QFETCH(QString, captured);
        QFETCH(bool, hexText);
        QFETCH(QString, secret);
        QFETCH(bool, found);
        const secrets::Haystack here(QStringLiteral("text"), captured.toUtf8());
        QCOMPARE(!here.find({QStringLiteral("secret"), secret, hexText}).isEmpty(), found);
    }
};

QTEST_GUILESS_MAIN(TestNoSecretInLogs)
#include "tst_nosecretinlogs.moc"
