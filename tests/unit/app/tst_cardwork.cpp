#include "BridgeOnKey.h"
#include "BuildSettings.h"
#include "TestCertificates.h"
#include "TransmitHook.h"
#include "sim/KeyFactory.h"
#include "sim/piv/SimPivApplet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// The bridge's card work on a worker: keys made on the card, certificate requests signed
// there, and what the slot pages learn from them (key type, where the key was made, the
// SSH line, whether a certificate fits the slot's key).
class TestCardWork : public QObject {
    Q_OBJECT

    static constexpr int kWait = 60000;
    const QString adminKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);
    const QString pin = QString::fromLatin1(buildsettings::kDefaultPivPin);

    // Starts a generation and waits for its end; the completion's result.
    static int generate(BridgeOnKey& f, const QString& adminKey, const QString& pin, int keyId, int algorithm,
                        QVariantMap* details = nullptr) {
        QSignalSpy done(f.bridge.cardWork(), &CardWork::pivKeyGenerated);
        if (!f.bridge.generatePivKeyAsync(adminKey, pin, keyId, algorithm)) return -100;
        if (!done.wait(kWait)) return -101;
        if (details != nullptr) *details = done.at(0).at(2).toMap();
        return done.at(0).at(1).toInt();
    }

    // A certificate for a key of its own, as a PEM file.
    static bool writeCertificate(const QString& path, const char* commonName) {
        const ossl::X509Ptr cert(testcerts::make({{"CN", commonName}}, {}, std::time(nullptr) + 86400 * 10));
        X509_sign(cert.get(), testcerts::ecKey(), EVP_sha256());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(testcerts::pem(cert.get())) > 0;
    }

    static sim::SimPivApplet& piv(BridgeOnKey& f) { return *f.key->applet<sim::SimPivApplet>(); }

    static QString run(const QStringList& args, int* exitCode) {
        QProcess p;
        p.start(QStringLiteral("openssl"), args);
        p.waitForFinished(30000);
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    }

private slots:
    // The key is made on the card in the background: the bridge is busy and refuses a
    // second piece meanwhile; the slot's cell changes and its signal comes on this thread.
    void generatesOnTheCard_data() {
        QTest::addColumn<int>("keyId");
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("sshPrefix");
        QTest::newRow("RSA-2048 in 9A") << 0x9A << 0x07 << "RSA 2048" << "ssh-rsa ";
        QTest::newRow("P-256 in 9C") << 0x9C << 0x11 << "ECC P-256" << "ecdsa-sha2-nistp256 ";
        QTest::newRow("P-384 in 9E, no PIN") << 0x9E << 0x14 << "ECC P-384" << "ecdsa-sha2-nistp384 ";
    }
    void generatesOnTheCard() {
        QFETCH(int, keyId);
        QFETCH(int, algorithm);
        QFETCH(QString, kind);
        QFETCH(QString, sshPrefix);
        BridgeOnKey f;
        piv(f).setGenerationDelay(std::chrono::milliseconds(300));
        QThread* signalledOn = nullptr;
        connect(&f.bridge, &QmlCppBridge::certChanged9a, this, [&] { signalledOn = QThread::currentThread(); });
        connect(&f.bridge, &QmlCppBridge::certChanged9c, this, [&] { signalledOn = QThread::currentThread(); });
        connect(&f.bridge, &QmlCppBridge::certChanged9e, this, [&] { signalledOn = QThread::currentThread(); });
        QSignalSpy busy(f.bridge.cardWork(), &CardWork::busyChanged);
        QSignalSpy done(f.bridge.cardWork(), &CardWork::pivKeyGenerated);

        QVERIFY(f.bridge.generatePivKeyAsync(adminKey, keyId == 0x9E ? QString() : pin, keyId, algorithm));
        QVERIFY(f.bridge.cardWork()->busy());
        QVERIFY(!f.bridge.generatePivKeyAsync(adminKey, pin, keyId, algorithm));
        QVERIFY(!f.bridge.makeCertificateRequestAsync(pin, keyId, {{"commonName", "Second"}}));
        QVERIFY(done.wait(kWait));
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toInt(), keyId);
        QCOMPARE(done.at(0).at(1).toInt(), 0);
        QVERIFY(!f.bridge.cardWork()->busy());
        QCOMPARE(busy.count(), 2);
        QCOMPARE(signalledOn, QThread::currentThread());

        QVERIFY(f.bridge.isCertValid(keyId));
        QCOMPARE(f.bridge.getCertSubjectName(keyId), QStringLiteral("Admin"));
        const QVariantMap details = f.bridge.getCertDetails(keyId);
        QCOMPARE(details.value("keyKind").toString(), kind);
        QCOMPARE(details.value("keyOrigin").toString(), QStringLiteral("made here on the card"));
        // What the page reads afresh from the key is the same certificate.
        QCOMPARE(f.bridge.reloadPivCert(keyId), 0);
        QCOMPARE(f.bridge.getCertDetails(keyId).value("keyOrigin").toString(), QStringLiteral("made here on the card"));

        QCOMPARE(f.bridge.copyPivSshKey(keyId), 0);
        const QString line = QGuiApplication::clipboard()->text();
        QVERIFY2(line.startsWith(sshPrefix), qPrintable(line));
        QVERIFY2(line.endsWith(QStringLiteral("-slot-") + QString::number(keyId, 16)), qPrintable(line));
    }

    void refusalsOfTheCard_data() {
        QTest::addColumn<QString>("typedPin");
        QTest::addColumn<QString>("typedKey");
        QTest::addColumn<int>("forcedStatus");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("triesLeft");
        QTest::newRow("wrong PIN") << "111111" << "" << 0 << 2 << 2;
        QTest::newRow("wrong management key") << "" << "00112233445566778899AABBCCDDEEFF0011223344556677" << 0 << 5 << -1;
        QTest::newRow("a key that cannot make keys") << "" << "" << 0x6D00 << 1 << -1;
    }
    void refusalsOfTheCard() {
        QFETCH(QString, typedPin);
        QFETCH(QString, typedKey);
        QFETCH(int, forcedStatus);
        QFETCH(int, result);
        QFETCH(int, triesLeft);
        BridgeOnKey f;
        if (forcedStatus != 0) piv(f).forceStatus(0x47, static_cast<std::uint16_t>(forcedStatus));
        QSignalSpy changed(&f.bridge, &QmlCppBridge::certChanged9d);
        QVariantMap details;
        QCOMPARE(generate(f, typedKey.isEmpty() ? adminKey : typedKey, typedPin.isEmpty() ? pin : typedPin, 0x9D,
                          0x11, &details),
                 result);
        if (triesLeft >= 0) QCOMPARE(details.value("triesLeft").toInt(), triesLeft);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!f.bridge.isCertValid(0x9D));
        QCOMPARE(f.object("5FC10B"), std::string());
    }

    // The key pulled, or an answer lost, once the card was told to make the key pair: the
    // slot may now hold a new key its certificate does not fit. That is said at once (the
    // key's page may be gone), again once when the same key comes back, and its health
    // shows it until the slot is made again.
    void keyPulledDuringGeneration_data() {
        QTest::addColumn<int>("keyId");
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("slotText");
        QTest::newRow("RSA-2048 in 9A, pulled") << 0x9A << 0x07 << "pulled" << "slot 9A (Authentication)";
        QTest::newRow("P-256 in 9C, pulled") << 0x9C << 0x11 << "pulled" << "slot 9C (Digital Signature)";
        QTest::newRow("RSA-2048 in 9D, answer lost") << 0x9D << 0x07 << "lost" << "slot 9D (Key Management)";
        QTest::newRow("P-384 in 9E, answer lost") << 0x9E << 0x14 << "lost" << "slot 9E (Card Authentication)";
    }
    void keyPulledDuringGeneration() {
        QFETCH(int, keyId);
        QFETCH(int, algorithm);
        QFETCH(QString, fault);
        QFETCH(QString, slotText);
        SimKeyFixture k;
        TransmitHook hook(k.pcsc);
        QmlCppBridge bridge(hook);
        const QString reader = QString::fromLatin1(SimKeyFixture::kReader);
        const auto keyArrives = [&] {
            bridge.checkFidoTokenCount();
            bridge.initializeDevice(reader);
            return bridge.fetchTokenSerialNumberString();
        };
        const auto withoutKey = [&bridge, keyId](const QVariantList& health) {
            for (const QVariant& item : health)
                if (item.toMap().value("kind") == "certificateWithoutKey" && item.toMap().value("keyId").toInt() == keyId)
                    return true;
            return false;
        };
        const auto generated = [&] {
            QSignalSpy done(bridge.cardWork(), &CardWork::pivKeyGenerated);
            if (!bridge.generatePivKeyAsync(adminKey, keyId == 0x9E ? QString() : pin, keyId, algorithm) || !done.wait(kWait))
                return QVariantList{};
            return done.at(0);
        };
        // The slot holds a key and its certificate.
        const QString serial = keyArrives();
        QCOMPARE(generated().value(1).toInt(), 0);
        QVERIFY(!withoutKey(bridge.getKeyHealth()));

        hook.afterTransmit = [&](SCARDHANDLE, const std::uint8_t* command, DWORD length, LONG, const std::uint8_t*, DWORD) {
            if (length < 2 || command[1] != 0x47) return;
            if (fault == QLatin1String("pulled")) k.pcsc.insertCard(SimKeyFixture::kReader, nullptr);
            else k.pcsc.failTransmitAt(1);
        };
        const QVariantList broken = generated();
        hook.afterTransmit = {};
        QCOMPARE(broken.value(1).toInt(), 6);
        const QVariantMap details = broken.value(2).toMap();
        QCOMPARE(details.value("keyStopped").toBool(), true);
        const QString notice = details.value("notice").toString();
        QVERIFY2(notice.startsWith(QStringLiteral("Making a new key pair in %1 of the key %2 broke off: that slot may now "
                                                  "hold a new key that its certificate no longer fits.\n")
                                       .arg(slotText, serial)),
                 qPrintable(notice));
        QVERIFY2(notice.endsWith(QLatin1String("generate again in that slot to mend it.")), qPrintable(notice));
        // Its page said it, if it was still there, and marks the slot.
        QVERIFY(!bridge.takePivSlotInDoubt(keyId));
        QVERIFY(bridge.isPivSlotInDoubt(keyId));

        // Back (or still there): its health tells the slot, its page says it once more.
        k.pcsc.insertCard(SimKeyFixture::kReader, k.key);
        QCOMPARE(keyArrives(), serial);
        QVERIFY(withoutKey(bridge.getKeyHealth()));
        QVERIFY(bridge.takePivSlotInDoubt(keyId));
        QVERIFY(!bridge.takePivSlotInDoubt(keyId));
        QVERIFY(bridge.isPivSlotInDoubt(keyId));

        // Another key in that port has no slot in doubt.
        sim::KeyIdentity identity;
        identity.icSerial = 0x0B0B0B0Bu;
        k.pcsc.insertCard(SimKeyFixture::kReader, std::shared_ptr<sim::SimulatedKey>(sim::makeSimulatedKey(identity)));
        QCOMPARE(keyArrives(), QStringLiteral("0B0B0B0B"));
        QVERIFY(!bridge.takePivSlotInDoubt(keyId));
        QVERIFY(!bridge.isPivSlotInDoubt(keyId));
        QVERIFY(!withoutKey(bridge.getKeyHealth()));

        // Made again, the slot is whole.
        k.pcsc.insertCard(SimKeyFixture::kReader, k.key);
        keyArrives();
        QCOMPARE(generated().value(1).toInt(), 0);
        QVERIFY(!withoutKey(bridge.getKnownKeyHealth()));
        QVERIFY(!bridge.isPivSlotInDoubt(keyId));
        keyArrives();
        QVERIFY(!bridge.takePivSlotInDoubt(keyId));
        QVERIFY(!withoutKey(bridge.getKeyHealth()));
    }

    // A computer-made key is told apart from one made on the card; another certificate
    // in the slot knows neither.
    void originOfComputerKeys() {
        BridgeOnKey f;
        QCOMPARE(f.bridge.generatePivCert(adminKey, 0x9A), 0);
        QCOMPARE(f.bridge.getCertDetails(0x9A).value("keyOrigin").toString(), QStringLiteral("made on the computer"));
        QCOMPARE(f.bridge.getCertDetails(0x9A).value("keyKind").toString(), QStringLiteral("RSA 2048"));
        QTemporaryDir dir;
        const QString other = dir.filePath("other.crt");
        QVERIFY(writeCertificate(other, "Other"));
        QCOMPARE(f.bridge.loadX509CertFile(other, 0x9A), 0);
        QCOMPARE(f.bridge.getCertDetails(0x9A).value("keyOrigin").toString(), QStringLiteral("unknown"));
    }

    // A certificate for the slot's key fits; one for another key does not; a slot without
    // a certificate takes any.
    void certificateFitsTheSlotKey() {
        BridgeOnKey f;
        QTemporaryDir dir;
        const QString other = dir.filePath("other.crt");
        QVERIFY(writeCertificate(other, "Other"));
        QCOMPARE(f.bridge.certificateFileFitsSlotKey(other, 0x9C), 0);
        QCOMPARE(generate(f, adminKey, pin, 0x9C, 0x11), 0);
        const QString own = dir.filePath("own.crt");
        QCOMPARE(f.bridge.saveX509CertFile(own, 0x9C), 0);
        QCOMPARE(f.bridge.certificateFileFitsSlotKey(own, 0x9C), 0);
        QCOMPARE(f.bridge.certificateFileFitsSlotKey(other, 0x9C), 1);
        QCOMPARE(f.bridge.certificateFileFitsSlotKey(dir.filePath("missing.crt"), 0x9C), -1);
    }

    // The request is signed by the card with the slot's key and OpenSSL accepts it.
    void requestSignedByTheCard_data() {
        QTest::addColumn<int>("keyId");
        QTest::addColumn<int>("algorithm");
        QTest::newRow("RSA-2048 in 9A") << 0x9A << 0x07;
        QTest::newRow("P-384 in 9C") << 0x9C << 0x14;
    }
    void requestSignedByTheCard() {
        QFETCH(int, keyId);
        QFETCH(int, algorithm);
        BridgeOnKey f;
        QTemporaryDir dir;
        const QString file = dir.filePath("request.csr");
        QCOMPARE(f.bridge.saveCertificateRequest(file), -1);  // none made yet
        QCOMPARE(generate(f, adminKey, pin, keyId, algorithm), 0);
        const QVariantMap subject{{"commonName", "Jane, Doe"}, {"organisation", "Example"}, {"country", "DE"},
                                  {"altEmails", "jane@example.com"}, {"altDns", "host.example.com, other.example.com"}};
        QCOMPARE(f.bridge.certificateRequestProblem(subject), QString());
        QSignalSpy made(f.bridge.cardWork(), &CardWork::certificateRequestMade);
        QVERIFY(f.bridge.makeCertificateRequestAsync(pin, keyId, subject));
        QVERIFY(made.wait(kWait));
        QCOMPARE(made.at(0).at(1).toInt(), 0);
        QCOMPARE(f.bridge.saveCertificateRequest(QUrl::fromLocalFile(file).toString()), 0);
        int exitCode = 0;
        const QString out = run({"req", "-verify", "-noout", "-text", "-in", file}, &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("CN = \"Jane, Doe\"")) || out.contains(QStringLiteral("CN=Jane\\, Doe")),
                 qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("DNS:other.example.com")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("email:jane@example.com")), qPrintable(out));
    }

    void requestRefusals() {
        BridgeOnKey f;
        QSignalSpy made(f.bridge.cardWork(), &CardWork::certificateRequestMade);
        // No certificate in the slot: nothing to take the public key from.
        QVERIFY(f.bridge.makeCertificateRequestAsync(pin, 0x9A, {{"commonName", "Jane"}}));
        QVERIFY(made.wait(kWait));
        QCOMPARE(made.at(0).at(1).toInt(), 1);
        QVERIFY(!f.bridge.certificateRequestProblem({{"commonName", ""}}).isEmpty());
        // An e-mail the subject cannot hold is refused before the card is asked.
        QCOMPARE(f.bridge.certificateRequestProblem({{"commonName", "Jane"}, {"email", QString::fromUtf8("j\xC3\xBCrgen@example.com")}}),
                 QStringLiteral("The e-mail address (E) may hold ASCII characters only, no accented letters."));
        QCOMPARE(f.bridge.certificateRequestProblem({{"commonName", "Jane"}, {"email", QString(117, 'j') + "@example.com"}}),
                 QStringLiteral("The e-mail address (E) may be at most 128 characters long."));
        QCOMPARE(generate(f, adminKey, pin, 0x9A, 0x11), 0);
        QVERIFY(f.bridge.makeCertificateRequestAsync(QStringLiteral("000000"), 0x9A, {{"commonName", "Jane"}}));
        QVERIFY(made.wait(kWait));
        QCOMPARE(made.at(1).at(1).toInt(), 4);
        QCOMPARE(made.at(1).at(2).toMap().value("triesLeft").toInt(), 2);
    }
};

QTEST_MAIN(TestCardWork)
#include "tst_cardwork.moc"
