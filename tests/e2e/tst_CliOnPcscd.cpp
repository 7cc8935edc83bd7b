// The ombrel-key program itself on the real pcscd hosting simulated keys: two keys told
// apart by --serial, credentials, certificates and the OTP secret written as the key's state
// files show, JSON read back field by field, and no key / no service giving their exit
// status with one line and nothing written. No secret given on standard input ever shows
// in what the program prints.
#include "BuildSettings.h"
#include "PaddedPin.h"
#include "PcscdRunner.h"
#include "TestCertificates.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kDefaultPin = buildsettings::kDefaultPivPin;
const QByteArray kDefaultKey = buildsettings::kDefaultManagementKey;
const QByteArray kNewPin = "80461357";
const QByteArray kOtp = "4b7e19d2c05a83f6e1d94a27b8c3605f";
constexpr int kRunTimeoutMs = 60000;

// Result of one finished run. A status of -1 also covers a program that did not start, ran past
// the time limit or crashed. No test expects -1, so each of these fails the next comparison of the
// status.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// `outputFile`, when given, takes standard output in place of a pipe (e.g. /dev/full).
Run ombrelKey(const QStringList& args, const QByteArray& input = {}, const QString& outputFile = {}) {
    QProcess process;
    process.setProgram(QStringLiteral(OMBREL_KEY_PROGRAM));
    process.setArguments(args);
    // With the output sent to a file there is no pipe to read, so Run::out stays empty; error
    // output is still collected.
    if (!outputFile.isEmpty()) process.setStandardOutputFile(outputFile);
    process.start();
    Run run;
    if (!process.waitForStarted()) return run;
    process.write(input);
    // Closing the channel after the input gives the program an end of file. A run with no input
    // sees it at once instead of waiting for a line until the time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(kRunTimeoutMs)) {
        // Ends a program that hangs and waits for it to go, so that the QProcess is not destroyed
        // with a child still running. What it had printed is dropped and the status stays -1.
        process.kill();
        process.waitForFinished();
        return run;
    }
    // The exit code means something after a normal exit alone, so a crash is mapped to -1.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The prefix, one newline in all and that newline at the end together mean a single complete line.
// Empty output fails on the prefix, and two messages fail on the count of 2.
bool oneErrorLine(const Run& run) {
    return run.err.startsWith(QLatin1String("ombrel-key: ")) && run.err.count(QLatin1Char('\n')) == 1 &&
           run.err.endsWith(QLatin1Char('\n'));
}


}  // namespace

// Each test hosts its own simulated keys and runs the program as a separate process, so what
// passes between them goes through pcscd, the exit status and the output. Writes are then checked
// in the key's state file, read by the key's index, without relying on what the program reports.
// Within a test the runs build on each other: a PIN changed or a certificate written by one run is
// the starting point of the next, so their order matters.
class CliOnPcscd : public QObject {
    Q_OBJECT

private slots:
    void twoKeysChosenBySerial() {
        PcscdRunner pcscd;
        // The index of a serial in this list is the index for readerName and readState: 0 is
        // 0000AAAA, 1 is 0000BBBB.
        QVERIFY2(pcscd.start(2, {"0000AAAA", "0000BBBB"}), qPrintable(pcscd.errorString()));
        QString printed;

        Run run = ombrelKey({"list", "--json"});
        QCOMPARE(run.status, 0);
        const QJsonArray keys = QJsonDocument::fromJson(run.out.toUtf8()).object().value("keys").toArray();
        QCOMPARE(keys.size(), 2);
        QCOMPARE(keys.at(0).toObject().value("serial").toString(), QStringLiteral("0000AAAA"));
        QCOMPARE(keys.at(0).toObject().value("reader").toString(), PcscdRunner::readerName(0));
        QCOMPARE(keys.at(1).toObject().value("serial").toString(), QStringLiteral("0000BBBB"));

        // Two keys and no --serial: the program refuses to pick one. It names both serials in its
        // error line, so the user can choose, and leaves standard output empty.
        run = ombrelKey({"info"});
        QCOMPARE(run.status, 3);
        QVERIFY2(oneErrorLine(run), qPrintable(run.err));
        QVERIFY(run.err.contains(QLatin1String("0000AAAA, 0000BBBB")));
        QCOMPARE(run.out, QString());

        run = ombrelKey({"info", "--serial", "0000BBBB", "--json"});
        QCOMPARE(run.status, 0);
        const QJsonObject info = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(info.value("serial").toString(), QStringLiteral("0000BBBB"));
        QCOMPARE(info.value("reader").toString(), PcscdRunner::readerName(1));
        QCOMPARE(info.value("version").toString(), QStringLiteral("5.7"));
        QCOMPARE(info.value("model").toString(), QStringLiteral("Ombrel FIDO2 Tap+"));
        QCOMPARE(info.value("applications").toObject().value("piv"), QJsonValue(true));
        QCOMPARE(info.value("applications").toObject().value("otp"), QJsonValue(true));

        // The PIN of the second key only.
        run = ombrelKey({"piv", "change-pin", "--stdin", "--serial", "0000BBBB"}, kDefaultPin + "\n" + kNewPin + "\n");
        QCOMPARE(run.status, 0);
        printed += run.out + run.err;
        // The change is looked for on both keys: the second must hold the new PIN and the first
        // still the default, which shows that --serial chose the target. Upper case on the state's
        // side makes the comparison independent of how its hex digits are written.
        QCOMPARE(pcscd.readState(1).value("piv.pin").toUpper(), paddedHex(kNewPin));
        QCOMPARE(pcscd.readState(0).value("piv.pin").toUpper(), paddedHex(kDefaultPin));
        // The same input again now carries an outdated PIN. The card refuses it and one of the 3
        // tries is spent; the piv info check further down counts on the 2 that remain.
        run = ombrelKey({"piv", "change-pin", "--stdin", "--serial", "0000BBBB"}, kDefaultPin + "\n" + kNewPin + "\n");
        QCOMPARE(run.status, 1);
        QVERIFY2(oneErrorLine(run), qPrintable(run.err));
        QVERIFY(run.err.contains(QLatin1String("wrong PIV PIN; 2 tries left")));
        printed += run.out + run.err;

        // A certificate made on the first key, exported, imported into the second, deleted.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("made on AAAA.pem"));
        run = ombrelKey({"piv", "generate", "9a", "--stdin", "--serial", "0000AAAA"}, kDefaultKey + "\n" + kDefaultPin + "\n");
        QCOMPARE(run.status, 0);
        printed += run.out + run.err;
        // 512 hex digits are 256 bytes, the modulus of a 2048-bit RSA key.
        QCOMPARE(pcscd.readState(0).value("piv.key.9A.modulus").size(), 512);
        run = ombrelKey({"piv", "export", "9a", file, "--serial", "0000AAAA"});
        QCOMPARE(run.status, 0);
        QVERIFY(QFile::exists(file));
        run = ombrelKey({"piv", "import", "9c", file, "--stdin", "--serial", "0000BBBB"}, kDefaultKey + "\n");
        QCOMPARE(run.status, 0);
        printed += run.out + run.err;
        // The object of slot 9c begins with 53, the tag that wraps PIV data objects. It must exist
        // on the second key and be absent from the first, where the certificate came from.
        QVERIFY(pcscd.readState(1).value("piv.object.5FC10A").startsWith(QLatin1String("53")));
        QVERIFY(!pcscd.readState(0).contains(QStringLiteral("piv.object.5FC10A")));

        run = ombrelKey({"piv", "info", "--json", "--serial", "0000BBBB"});
        QCOMPARE(run.status, 0);
        const QJsonObject piv = QJsonDocument::fromJson(run.out.toUtf8()).object();
        // Still 2: the import in between used the management key and did not touch the PIN
        // counter. The default of -1 keeps a missing field from reading as a count of 0.
        QCOMPARE(piv.value("pinTriesLeft").toInt(-1), 2);
        const QJsonObject slot9c = piv.value("slots").toArray().at(1).toObject();
        QCOMPARE(slot9c.value("slot").toString(), QStringLiteral("9c"));
        QCOMPARE(slot9c.value("state").toString(), QStringLiteral("certificate"));
        // Admin is the subject given by the generate run on the first key, so it shows that the
        // same certificate came across through the PEM file.
        QCOMPARE(slot9c.value("certificate").toObject().value("subject").toString(), QStringLiteral("Admin"));

        run = ombrelKey({"piv", "delete", "9c", "--stdin", "--serial", "0000BBBB"}, kDefaultKey + "\n");
        QCOMPARE(run.status, 2);   // no terminal to ask: --force needed
        // The refusal comes before anything is sent that would change the slot: the certificate is
        // still there for the forced delete that follows.
        QVERIFY(pcscd.readState(1).contains(QStringLiteral("piv.object.5FC10A")));
        run = ombrelKey({"piv", "delete", "9c", "--stdin", "--force", "--serial", "0000BBBB"}, kDefaultKey + "\n");
        QCOMPARE(run.status, 0);
        printed += run.out + run.err;
        QVERIFY(!pcscd.readState(1).contains(QStringLiteral("piv.object.5FC10A")));

        run = ombrelKey({"otp", "set", "--stdin", "--serial", "0000AAAA"}, kOtp + "\n");
        QCOMPARE(run.status, 0);
        printed += run.out + run.err;
        QCOMPARE(pcscd.readState(0).value("otp.secret").toUpper(), QString::fromLatin1(kOtp).toUpper());

        // Case is ignored because hex secrets could be printed in either case. The text searched
        // holds both output and error streams, including those of the refused PIN change.
        for (const QByteArray& secret : {kDefaultPin, kNewPin, kDefaultKey, kOtp})
            QVERIFY2(!printed.contains(QString::fromLatin1(secret), Qt::CaseInsensitive), secret.constData());
    }

    // Through the real pcscd: the largest certificate that can be imported is read back
    // whole, and an object larger than any import (the largest the key stores, left by
    // another program) is present but not readable; piv info and health go on, and
    // delete clears the slot.
    void slotObjectsOfEverySize() {
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(1, {"0000DDDD"}), qPrintable(pcscd.errorString()));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("largest.pem"));
        // The caller owns the X509 and frees it once the PEM is written. 4087 is the size of the
        // DER encoding, not of the PEM text, which is longer.
        X509* largest = testcerts::ofDerSize(4087);
        {
            // The inner block ends the life of this QFile, so the PEM is flushed and closed before
            // the program opens it.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(testcerts::pem(largest));
        }
        X509_free(largest);
        Run run = ombrelKey({"piv", "import", "9a", file, "--stdin"}, kDefaultKey + "\n");
        QCOMPARE(run.status, 0);

        // 53 82 LL LL and filler, 8187 bytes: all the chained data a PUT DATA may carry.
        QVERIFY(pcscd.stop());
        const int size = 8187;
        QFile state(pcscd.statePath(0));
        QVERIFY(state.open(QIODevice::Append | QIODevice::Text));
        // One line of the state file is a name, a space and hex digits. For 8187 bytes the header
        // takes 4 and leaves 8183, which is 1ff7 in hex, so the object starts 53821ff7 and 8183
        // bytes of AB follow. Appending keeps the certificate already stored for 9a.
        state.write("piv.object.5FC10A 5382" + QByteArray::number(size - 4, 16).rightJustified(4, '0') +
                    QByteArray("AB").repeated(size - 4) + "\n");
        state.close();
        QVERIFY2(pcscd.start(1, {"0000DDDD"}), qPrintable(pcscd.errorString()));

        run = ombrelKey({"piv", "info", "--json"});
        QCOMPARE(run.status, 0);
        // An unreadable object in one slot is a state to report, not an error of the run: the
        // status is 0, nothing goes to error output, and the other slot is still shown in full.
        QCOMPARE(run.err, QString());
        const QJsonArray slotList = QJsonDocument::fromJson(run.out.toUtf8()).object().value("slots").toArray();
        QCOMPARE(slotList.at(0).toObject().value("state").toString(), QStringLiteral("certificate"));
        QCOMPARE(slotList.at(0).toObject().value("certificate").toObject().value("subject").toString(), QStringLiteral("Sized"));
        QCOMPARE(slotList.at(1).toObject().value("state").toString(), QStringLiteral("unreadable"));
        run = ombrelKey({"health"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        run = ombrelKey({"piv", "delete", "9c", "--stdin", "--force"}, kDefaultKey + "\n");
        QCOMPARE(run.status, 0);
        QVERIFY(!pcscd.readState(0).contains(QStringLiteral("piv.object.5FC10A")));
        run = ombrelKey({"piv", "export", "9a", dir.filePath(QStringLiteral("back.pem"))});
        QCOMPARE(run.status, 0);
        QFile back(dir.filePath(QStringLiteral("back.pem")));
        QVERIFY(back.open(QIODevice::ReadOnly));
        QFile original(file);
        QVERIFY(original.open(QIODevice::ReadOnly));
        // Byte equality of the two PEM files covers the line layout as well as the certificate, so
        // export must add no text of its own.
        QCOMPARE(back.readAll(), original.readAll());
    }

    void noKeyAndNoService() {
        PcscdRunner pcscd;
        // The service runs here but has no reader. That gives status 3, as two keys without
        // --serial do, and the message tells the two cases apart; a stopped service gives 4.
        QVERIFY2(pcscd.start(0), qPrintable(pcscd.errorString()));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("never.pem"));

        Run run = ombrelKey({"piv", "info"});
        QCOMPARE(run.status, 3);
        QVERIFY2(oneErrorLine(run), qPrintable(run.err));
        QVERIFY(run.err.contains(QLatin1String("no key found")));

        QVERIFY(pcscd.stop());
        for (const QStringList& args : {QStringList{"info"}, QStringList{"piv", "export", "9a", file}}) {
            run = ombrelKey(args);
            QCOMPARE(run.status, 4);
            QVERIFY2(oneErrorLine(run), qPrintable(run.err));
            QVERIFY(run.err.contains(QLatin1String("the smart-card service (pcscd) is not running")));
            QCOMPARE(run.out, QString());
        }
        // The failed export must not leave an empty file behind either.
        QVERIFY(!QFile::exists(file));
    }

    // A generated management key goes to standard output before the card takes it: into a
    // device that is always full the program fails, and the card keeps the key it had.
    void generatedKeyIntoFullDevice() {
        if (!QFile::exists(QStringLiteral("/dev/full"))) QSKIP("this machine has no /dev/full");
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(1, {"0000DDDD"}), qPrintable(pcscd.errorString()));
        const QStringList generate{"piv", "change-management-key", "--stdin", "--generate"};
        // Writes to /dev/full fail with "No space left on device". With buffered output the
        // failure may show up at the flush, so the program has to know the outcome of the flush
        // before it sends the new key to the card.
        Run run = ombrelKey(generate, kDefaultKey + "\n", QStringLiteral("/dev/full"));
        QCOMPARE(run.status, 1);
        // Just the end of the error output is compared, which leaves room for other text before
        // it.
        QVERIFY2(run.err.endsWith(QLatin1String("ombrel-key: write error: No space left on device; "
                                                "the management key was not changed\n")),
                 qPrintable(run.err));
        QCOMPARE(pcscd.readState(0).value("piv.mgmtKey").toUpper(), QString::fromLatin1(kDefaultKey).toUpper());

        run = ombrelKey(generate, kDefaultKey + "\n");
        QCOMPARE(run.status, 0);
        // With a working pipe, standard output holds the new key and nothing else apart from
        // surrounding white space, so it can be compared whole with what the card stored.
        QCOMPARE(pcscd.readState(0).value("piv.mgmtKey").toUpper(), run.out.trimmed().toUpper());
    }

    // The doctor and the health check of the program itself: a key on the real service,
    // then the service really gone.
    void doctorAndHealth() {
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(1, {"0000CCCC"}), qPrintable(pcscd.errorString()));

        // The machine has no hidraw node of a key: the card side answers, the FIDO2 side is missing.
        Run run = ombrelKey({"doctor", "--json"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QJsonArray findings = QJsonDocument::fromJson(run.out.toUtf8()).object().value("findings").toArray();
        // A finding does not make doctor fail: the status above is 0 although something is
        // missing.
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.at(0).toObject().value("kind").toString(), QStringLiteral("fidoMissing"));

        run = ombrelKey({"health", "--json"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        const QJsonObject report = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(report.value("serial").toString(), QStringLiteral("0000CCCC"));
        QCOMPARE(report.value("fidoChecked"), QJsonValue(false));
        const QJsonArray items = report.value("items").toArray();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0).toObject().value("kind").toString(), QStringLiteral("factoryManagementKey"));
        // isNull is false for a field that is absent, so the report must carry an explicit null:
        // this item concerns the key as a whole, not a slot.
        QVERIFY(items.at(0).toObject().value("slot").isNull());
        // The health check must not spend a PIN try; all 3 are left.
        QCOMPARE(pcscd.readState(0).value("piv.pinTries"), QStringLiteral("3"));
        QVERIFY(!(run.out + run.err).contains(QString::fromLatin1(kDefaultKey), Qt::CaseInsensitive));

        QVERIFY(pcscd.stop());
        run = ombrelKey({"doctor"});
        // Doctor treats a stopped service as its result, on standard output with status 0. Health
        // cannot do its work without the service, so below it fails with 4 and one error line.
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith(QLatin1String("The smart-card service is not running\n")), qPrintable(run.out));
        // The newlines on both sides pin the command to an indented line of its own, ready to be
        // copied.
        QVERIFY(run.out.contains(QLatin1String("\n        sudo systemctl start pcscd.socket\n")));
        QCOMPARE(run.err, QString());
        run = ombrelKey({"health"});
        QCOMPARE(run.status, 4);
        QVERIFY2(oneErrorLine(run), qPrintable(run.err));
        QCOMPARE(run.out, QString());
    }
};

QTEST_GUILESS_MAIN(CliOnPcscd)
#include "tst_CliOnPcscd.moc"
