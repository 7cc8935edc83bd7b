// Keys made on the simulated key, judged by clients no one here wrote, through the real
// pcscd: OpenSC's PIV driver lists them and signs with them (pkcs11-tool), OpenSSL checks
// those signatures against the slot certificates' keys and accepts every certificate
// request, OpenSSH's PKCS#11 listing gives the same key lines as ombrel-key, and
// piv-tool makes a key on the card with the standard command after its own mutual
// authentication.
#include "BuildSettings.h"
#include "OpenSslPtr.h"
#include "PcscdRunner.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kPin = buildsettings::kDefaultPivPin;
const QByteArray kManagementKey = buildsettings::kDefaultManagementKey;
const QString kModule = QStringLiteral("/usr/lib/x86_64-linux-gnu/opensc-pkcs11.so");
constexpr int kRunTimeoutMs = 120000;

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString& program, const QStringList& args, const QByteArray& input = {},
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    Run result;
    if (!process.waitForStarted()) return result;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(kRunTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

Run ombrelKey(const QStringList& args, const QByteArray& input = {}) {
    return run(QStringLiteral(OMBREL_KEY_PROGRAM), args, input);
}

QString describe(const Run& r) { return QString::fromUtf8(r.out + r.err).right(2000); }

// The lines of OpenSC's debug log that carry the bytes of each APDU, in order:
// "Outgoing APDU (11 bytes):" or "Incoming APDU (72 bytes):" and the hex rows after it.
struct LoggedApdu {
    bool outgoing = false;
    QByteArray bytes;
};
QList<LoggedApdu> apdusInLog(const QByteArray& log) {
    static const QRegularExpression head(QStringLiteral("^(Outgoing|Incoming) APDU \\((\\d+) bytes\\):$"));
    QList<LoggedApdu> apdus;
    const QList<QByteArray> lines = log.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const auto match = head.match(QString::fromLatin1(lines[i]).trimmed());
        if (!match.hasMatch()) continue;
        LoggedApdu apdu;
        apdu.outgoing = match.captured(1) == QLatin1String("Outgoing");
        const int length = match.captured(2).toInt();
        for (int j = i + 1; j < lines.size() && apdu.bytes.size() < length; ++j) {
            const QList<QByteArray> tokens = lines[j].simplified().split(' ');
            const int take = std::min<int>({16, length - apdu.bytes.size(), static_cast<int>(tokens.size())});
            for (int t = 0; t < take; ++t) apdu.bytes += QByteArray::fromHex(tokens[t]);
        }
        apdus << apdu;
    }
    return apdus;
}

// The uncompressed public point of the EC private key the simulated key keeps (DER, hex).
QByteArray publicPointOf(const QString& privateKeyHex) {
    const QByteArray der = QByteArray::fromHex(privateKeyHex.toLatin1());
    const unsigned char* in = reinterpret_cast<const unsigned char*>(der.constData());
    const ossl::EvpPkeyPtr key(d2i_PrivateKey(EVP_PKEY_EC, nullptr, &in, der.size()));
    if (!key) return {};
    QByteArray point(97, '\0');
    std::size_t length = 0;
    if (EVP_PKEY_get_octet_string_param(key.get(), OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY,
                                        reinterpret_cast<unsigned char*>(point.data()), std::size_t(point.size()), &length) != 1)
        return {};
    return point.left(int(length));
}

}  // namespace

class OpenScJudges : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // The slot's certificate exported and its public key as PEM, for openssl to check with.
    QString publicKeyFile(const QString& slot) {
        const QString cert = path("cert" + slot + ".pem");
        const QString key = path("pub" + slot + ".pem");
        if (ombrelKey({"piv", "export", slot, cert, "--force"}).status != 0) return {};
        if (run(tool("openssl"), {"x509", "-in", cert, "-pubkey", "-noout", "-out", key}).status != 0) return {};
        return key;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        for (const char* name : {"pkcs11-tool", "piv-tool", "ssh-keygen", "openssl"})
            QVERIFY2(!tool(name).isEmpty(), qPrintable(QStringLiteral("%1 is missing: install the packages of scripts/lib.sh").arg(name)));
        QVERIFY2(QFile::exists(kModule), "OpenSC's PKCS#11 module is missing (opensc-pkcs11)");
    }

    void keysMadeOnTheKeyPassTheJudges() {
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(1), qPrintable(pcscd.errorString()));
        const struct {
            const char* slot;
            const char* algorithm;
        } made[] = {{"9a", "rsa2048"}, {"9c", "p256"}, {"9d", "p384"}, {"9e", "p384"}};
        for (const auto& m : made) {
            const QByteArray input = kManagementKey + '\n' + (QByteArray(m.slot) == "9e" ? QByteArray() : kPin + '\n');
            const Run generated = ombrelKey({"piv", "generate", m.slot, "--algorithm", m.algorithm, "--stdin"}, input);
            QVERIFY2(generated.status == 0, qPrintable(describe(generated)));
        }

        // OpenSC lists a private key for each slot (after the PIN: they are private objects).
        const Run listed = run(tool("pkcs11-tool"), {"--module", kModule, "-O", "--login", "--pin", QString::fromLatin1(kPin)});
        QVERIFY2(listed.status == 0, qPrintable(describe(listed)));
        QCOMPARE(listed.out.count("Private Key Object; RSA"), 1);
        QCOMPARE(listed.out.count("Private Key Object; EC"), 3);

        // OpenSC signs with them after the PIN; openssl checks with the certificates' keys.
        QFile data(path("data.txt"));
        QVERIFY(data.open(QIODevice::WriteOnly) && data.write("signed by a key that never left the card\n") > 0);
        data.close();
        const struct {
            const char* slot;
            const char* id;
            const char* mechanism;
            const char* digest;
        } signers[] = {{"9a", "01", "SHA256-RSA-PKCS", "-sha256"},
                       {"9c", "02", "ECDSA-SHA256", "-sha256"},
                       {"9e", "04", "ECDSA-SHA384", "-sha384"}};
        for (const auto& s : signers) {
            const QString signature = path(QStringLiteral("sig%1").arg(s.slot));
            const Run signedRun = run(tool("pkcs11-tool"),
                                      {"--module", kModule, "--login", "--pin", QString::fromLatin1(kPin), "--sign", "--id", s.id,
                                       "-m", s.mechanism, "--signature-format", "openssl", "--input-file", data.fileName(),
                                       "--output-file", signature});
            QVERIFY2(signedRun.status == 0, qPrintable(describe(signedRun)));
            const QString key = publicKeyFile(s.slot);
            QVERIFY(!key.isEmpty());
            const Run verified = run(tool("openssl"), {"dgst", s.digest, "-verify", key, "-signature", signature, data.fileName()});
            QVERIFY2(verified.status == 0 && verified.out.contains("Verified OK"), qPrintable(describe(verified)));
        }

        // Requests signed by each slot's key pass openssl req -verify.
        for (const auto& m : made) {
            const QString request = path(QStringLiteral("req%1.pem").arg(m.slot));
            const QByteArray input = QByteArray(m.slot) == "9e" ? QByteArray() : kPin + '\n';
            const Run requested = ombrelKey({"piv", "request", m.slot, request, "--subject", "CN=Jürgen Müller,O=Example\\, Inc.",
                                             "--san", "email:jm@example.com,dns:host.example.com", "--stdin", "--force"},
                                            input);
            QVERIFY2(requested.status == 0, qPrintable(describe(requested)));
            const Run verified = run(tool("openssl"), {"req", "-verify", "-noout", "-in", request});
            QVERIFY2(verified.status == 0, qPrintable(describe(verified)));
            // One attribute each: the comma stays inside the organisation's name.
            const Run subject = run(tool("openssl"), {"req", "-noout", "-subject", "-nameopt", "multiline,-esc_msb,utf8", "-in", request});
            QCOMPARE(QString::fromUtf8(subject.out),
                     QStringLiteral("subject=\n    organizationName          = Example, Inc.\n    commonName                = Jürgen Müller\n"));
        }

        // OpenSSH's PKCS#11 listing holds exactly the key lines ombrel-key prints.
        const Run ssh = run(tool("ssh-keygen"), {"-D", kModule});
        QVERIFY2(ssh.status == 0, qPrintable(describe(ssh)));
        QSet<QByteArray> theirs;
        for (const QByteArray& line : ssh.out.split('\n'))
            if (!line.trimmed().isEmpty()) theirs << line.split(' ').mid(0, 2).join(' ');
        QCOMPARE(theirs.size(), 4);
        for (const auto& m : made) {
            const Run ours = ombrelKey({"piv", "ssh-key", m.slot});
            QVERIFY2(ours.status == 0, qPrintable(describe(ours)));
            const QList<QByteArray> fields = ours.out.trimmed().split(' ');
            QCOMPARE(fields.size(), 3);
            QVERIFY2(theirs.contains(fields.mid(0, 2).join(' ')), ours.out.constData());
            QVERIFY(fields[2].endsWith(QByteArray("-slot-") + m.slot));
        }
    }

    // A retired key-management slot made by ombrel-key: OpenSC finds it through the Key
    // History, lists it as a retired key management certificate, reads it byte for byte,
    // decrypts with its RSA key and agrees a secret with its EC key.
    void retiredSlotsPassTheJudges() {
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(1), qPrintable(pcscd.errorString()));
        for (const auto& m : {std::pair<const char*, const char*>{"82", "rsa2048"}, {"83", "p256"}}) {
            const Run generated = ombrelKey({"piv", "generate", m.first, "--algorithm", m.second, "--stdin"},
                                            kManagementKey + '\n' + kPin + '\n');
            QVERIFY2(generated.status == 0, qPrintable(describe(generated)));
        }

        const Run listed = run(tool("pkcs15-tool"), {"--list-certificates"});
        QVERIFY2(listed.status == 0, qPrintable(describe(listed)));
        QVERIFY2(listed.out.contains("X.509 Certificate [Retired Certificate for Key Management 1]"), listed.out.constData());
        QVERIFY2(listed.out.contains("X.509 Certificate [Retired Certificate for Key Management 2]"), listed.out.constData());
        QVERIFY2(!listed.out.contains("Key Management 3"), listed.out.constData());

        const QString ours = path("retired82.pem");
        QVERIFY(ombrelKey({"piv", "export", "82", ours, "--force"}).status == 0);
        QFile exported(ours);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const Run theirs = run(tool("pkcs15-tool"), {"--read-certificate", "05"});
        QVERIFY2(theirs.status == 0, qPrintable(describe(theirs)));
        QCOMPARE(theirs.out.trimmed(), exported.readAll().trimmed());

        // RSA: encrypted to the certificate's key by openssl, decrypted on the key.
        QFile secret(path("secret.txt"));
        QVERIFY(secret.open(QIODevice::WriteOnly) && secret.write("old mail, still readable\n") > 0);
        secret.close();
        const QString rsaKey = publicKeyFile("82");
        QVERIFY(!rsaKey.isEmpty());
        const Run encrypted = run(tool("openssl"), {"pkeyutl", "-encrypt", "-pubin", "-inkey", rsaKey, "-in",
                                                    secret.fileName(), "-out", path("secret.enc")});
        QVERIFY2(encrypted.status == 0, qPrintable(describe(encrypted)));
        const Run decrypted = run(tool("pkcs11-tool"), {"--module", kModule, "--login", "--pin", QString::fromLatin1(kPin),
                                                        "--decrypt", "--id", "05", "-m", "RSA-PKCS", "--input-file",
                                                        path("secret.enc"), "--output-file", path("secret.dec")});
        QVERIFY2(decrypted.status == 0, qPrintable(describe(decrypted)));
        QFile back(path("secret.dec"));
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), QByteArray("old mail, still readable\n"));

        // ECDH: the key's secret with another party's key equals what that party works out.
        const QString ecKey = publicKeyFile("83");
        QVERIFY(!ecKey.isEmpty());
        QVERIFY(run(tool("openssl"), {"ecparam", "-name", "prime256v1", "-genkey", "-noout", "-out", path("peer.pem")}).status == 0);
        QVERIFY(run(tool("openssl"), {"pkey", "-in", path("peer.pem"), "-pubout", "-outform", "DER", "-out",
                                      path("peer.der")}).status == 0);
        const Run derived = run(tool("pkcs11-tool"), {"--module", kModule, "--login", "--pin", QString::fromLatin1(kPin),
                                                      "--derive", "--id", "06", "-m", "ECDH1-DERIVE", "--input-file",
                                                      path("peer.der"), "--output-file", path("card.secret")});
        QVERIFY2(derived.status == 0, qPrintable(describe(derived)));
        const Run expected = run(tool("openssl"), {"pkeyutl", "-derive", "-inkey", path("peer.pem"), "-peerkey", ecKey,
                                                   "-out", path("peer.secret")});
        QVERIFY2(expected.status == 0, qPrintable(describe(expected)));
        QFile cardSecret(path("card.secret")), peerSecret(path("peer.secret"));
        QVERIFY(cardSecret.open(QIODevice::ReadOnly) && peerSecret.open(QIODevice::ReadOnly));
        const QByteArray agreed = cardSecret.readAll();
        QCOMPARE(agreed.size(), 32);
        QCOMPARE(agreed, peerSecret.readAll());
    }

    // piv-tool makes a key on the card its own way. (Its 3DES external authentication, -A A:...,
    // fails inside piv-tool before any answer is judged; its mutual authentication is used.)
    void pivToolGeneratesOnTheKey() {
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(1), qPrintable(pcscd.errorString()));
        QString keyText;
        for (int i = 0; i < kManagementKey.size(); i += 2) keyText += (i > 0 ? ":" : "") + QString::fromLatin1(kManagementKey.mid(i, 2));
        QFile keyFile(path("admin.key"));
        QVERIFY(keyFile.open(QIODevice::WriteOnly) && keyFile.write(keyText.toLatin1() + '\n') > 0);
        keyFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        keyFile.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PIV_EXT_AUTH_KEY"), keyFile.fileName());
        environment.insert(QStringLiteral("OPENSC_DEBUG"), QStringLiteral("9"));
        const Run generated = run(tool("piv-tool"), {"-A", "M:9B:03", "-G", "9C:11", "-o", path("piv-tool.pub")}, {}, environment);
        QVERIFY2(!generated.err.contains("admin_mode failed") && !generated.err.contains("gen_key failed"),
                 qPrintable(describe(generated)));

        // The card answered piv-tool's GENERATE with the public half of the key it now holds.
        const QList<LoggedApdu> apdus = apdusInLog(generated.err);
        const QByteArray command = QByteArray::fromHex("0047009C05AC03800111");
        QByteArray answer;
        for (int i = 0; i + 1 < apdus.size(); ++i)
            if (apdus[i].outgoing && apdus[i].bytes.startsWith(command) && !apdus[i + 1].outgoing) answer = apdus[i + 1].bytes;
        QVERIFY2(answer.startsWith(QByteArray::fromHex("7F4943864104")) && answer.endsWith(QByteArray::fromHex("9000")),
                 answer.toHex(' ').constData());
        const QMap<QString, QString> state = pcscd.readState(0);
        QVERIFY(state.contains("piv.key.9C.ecP256"));
        QCOMPARE(answer.mid(5, 65).toHex(), publicPointOf(state.value("piv.key.9C.ecP256")).toHex());
    }
};

QTEST_GUILESS_MAIN(OpenScJudges)
#include "tst_OpenScJudges.moc"
