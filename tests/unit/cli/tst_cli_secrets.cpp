// Every ombrel-key command that carries a PIN, PUK, management key or OTP secret (health
// carries the factory management key), succeeding and failing, with every logging category
// on: none of the secrets reaches standard output, standard error, the Qt log or the debug
// channel, in any form. The one exception is asked for: a generated management key, printed
// once on standard output.
#include "BuildSettings.h"
#include "CliFixture.h"
#include "LogCapture.h"
#include "SecretSearch.h"
#include "TestCertificates.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using secrets::Secret;

namespace {

// Fixed test values, no two alike, so a hit in the final search points to one secret. The wrong
// ones are searched for as well, since a refused value must stay out of the output just as an
// accepted one must.
const QString kPin = QStringLiteral("48291573");
const QString kPinNext = QStringLiteral("52170846");
const QString kPinWrong = QStringLiteral("77104629");
const QString kPuk = QStringLiteral("73920468");
const QString kPukWrong = QStringLiteral("61847302");
const QString kKey = QStringLiteral("5f1e8c2a9d3b7046e1f5a8c3d9b2e7f4061a5c8e3b9d2f71");
const QString kKeyWrong = QStringLiteral("c4a17e29b35d08f6e2a9c17b4d3e05f8a6b2c9d1e7f30a54");
const QString kOtp = QStringLiteral("9e3f1a7c5b2d8e4f6a0c1b3d5e7f9a2c");
const QString kFidoPin = QStringLiteral("82651739");
const QString kFidoPinNext = QStringLiteral("59204817");
const QString kFidoPinWrong = QStringLiteral("30716482");

// Joins the answers a command will read, one to a line and with a newline after the last. An empty
// list gives a single blank line, which is what health receives. Latin-1 loses nothing here
// because the values passed are plain ASCII.
QByteArray lines(const QStringList& values) { return (values.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLatin1(); }

}  // namespace

class TestCliSecrets : public QObject {
    Q_OBJECT

private slots:
    // libfido2 looks at this variable in fido_init, so it has to be set before the first command
    // runs. Its debug text then goes to stderr, one of the places searched at the end.
    void initTestCase() { qputenv("FIDO_DEBUG", "1"); }

    void noSecretInAnyOutput_data() {
        QTest::addColumn<bool>("terminal");
        QTest::newRow("secrets from standard input") << false;
        QTest::newRow("secrets typed on a terminal") << true;
    }

    // Runs one long sequence on a single simulated key, so the order matters: each accepted change
    // sets the value that later steps must present. Refused attempts are mixed in to exercise the
    // error messages too. The search comes last, over everything gathered on the way.
    void noSecretInAnyOutput() {
        QFETCH(bool, terminal);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pem = dir.filePath(QStringLiteral("cert.pem"));
        QVERIFY(testcerts::writePemFile(pem, testcerts::make({{"CN", "Secret Test"}}, {}, testcerts::utcDay(2031, 1, 1))));

        const QString defaultPin = QString::fromLatin1(buildsettings::kDefaultPivPin);
        const QString defaultPuk = QString::fromLatin1(buildsettings::kDefaultPivPuk);
        const QString defaultKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);
        // Deleting asks for confirmation on a terminal, which is answered with "y" below; from
        // standard input, --force takes the place of the question. The empty string stands for no
        // option and is dropped by run().
        const QString force = terminal ? QString() : QStringLiteral("--force");
        const QString fromStdin = terminal ? QString() : QStringLiteral("--stdin");
        // A new value is typed twice on a terminal.
        auto twice = [terminal](const QString& v) { return terminal ? QStringList{v, v} : QStringList{v}; };

        CliFixture cli;
        cli.console.terminal = terminal;
        QString output;
        QString generated;
        LogCapture capture(LogCapture::DebugChannelTo::Sink);
        auto run = [&](QStringList args, const QStringList& input) {
            // Without this, an unused --stdin or --force would reach the program as an empty
            // argument.
            args.removeAll(QString());
            const int status = cli.run(args, lines(input));
            // The fixture holds the output of the latest run only, as the length check on the
            // generated key relies on, so it has to be added up after each command.
            output += cli.out() + cli.err();
            return status;
        };
        // health tries the factory management key on the key by itself.
        QCOMPARE(run({"health"}, {}), 0);
        // A refused change must leave the default PIN in force, because the next line still
        // presents it.
        QCOMPARE(run({"piv", "change-pin", fromStdin}, QStringList{kPinWrong} + twice(kPin)), 1);
        QCOMPARE(run({"piv", "change-pin", fromStdin}, QStringList{defaultPin} + twice(kPin)), 0);
        QCOMPARE(run({"piv", "change-pin", fromStdin}, QStringList{kPin} + twice(kPinNext)), 0);
        // Three refusals in a row, with no correct PIN between them, before the unblock commands
        // take over. The PIN in force at this point is kPinNext.
        for (int i = 0; i < 3; ++i) QCOMPARE(run({"piv", "change-pin", fromStdin}, QStringList{kPinWrong} + twice(kPin)), 1);
        QCOMPARE(run({"piv", "unblock-pin", fromStdin}, QStringList{kPukWrong} + twice(kPin)), 1);
        // Unblocking takes the PUK and a new PIN, not the old one. The PIN is kPin afterwards, and
        // the next line starts from that.
        QCOMPARE(run({"piv", "unblock-pin", fromStdin}, QStringList{defaultPuk} + twice(kPin)), 0);
        QCOMPARE(run({"piv", "change-pin", fromStdin}, QStringList{kPin} + twice(kPinNext)), 0);
        QCOMPARE(run({"piv", "change-puk", fromStdin}, QStringList{kPukWrong} + twice(kPuk)), 1);
        // Has to come after the unblock above, which still presents the default PUK.
        QCOMPARE(run({"piv", "change-puk", fromStdin}, QStringList{defaultPuk} + twice(kPuk)), 0);
        QCOMPARE(run({"piv", "change-management-key", fromStdin}, QStringList{kKeyWrong} + twice(kKey)), 1);
        QCOMPARE(run({"piv", "change-management-key", fromStdin}, QStringList{defaultKey} + twice(kKey)), 0);
        // From here on the management key is kKey, so kKeyWrong is refused and slot 9a stays as it
        // was until the next line fills it.
        QCOMPARE(run({"piv", "import", "9a", pem, fromStdin}, {kKeyWrong}), 1);
        QCOMPARE(run({"piv", "import", "9a", pem, fromStdin}, {kKey}), 0);
        // Generating reads two secrets, the management key and then the PIN. The right key with a
        // wrong PIN brings the failure to the second one.
        QCOMPARE(run({"piv", "generate", "9c", fromStdin}, {kKey, kPinWrong}), 1);
        QCOMPARE(run({"piv", "generate", "9c", fromStdin}, {kKey, kPinNext}), 0);
        // Needs the key just generated in 9c, and reads the PIN alone.
        QCOMPARE(run({"piv", "request", "9c", dir.filePath(QStringLiteral("request.pem")), "--subject", "CN=Jane", fromStdin},
                     {kPinNext}),
                 0);
        // The confirmation is read before the management key, so "y" must be the first answer on a
        // terminal.
        QCOMPARE(run({"piv", "delete", "9a", fromStdin, force}, terminal ? QStringList{"y", kKeyWrong} : QStringList{kKeyWrong}), 1);
        QCOMPARE(run({"piv", "delete", "9a", fromStdin, force}, terminal ? QStringList{"y", kKey} : QStringList{kKey}), 0);
        QCOMPARE(run({"otp", "set", fromStdin}, twice(kOtp)), 0);
        QCOMPARE(run({"fido2", "set-pin", fromStdin}, twice(kFidoPin)), 0);
        // The refused change leaves kFidoPin valid for the next line; after that only kFidoPinNext
        // opens the passkeys.
        QCOMPARE(run({"fido2", "change-pin", fromStdin}, QStringList{kFidoPinWrong} + twice(kFidoPinNext)), 1);
        QCOMPARE(run({"fido2", "change-pin", fromStdin}, QStringList{kFidoPin} + twice(kFidoPinNext)), 0);
        QCOMPARE(run({"fido2", "passkeys", fromStdin}, {kFidoPinWrong}), 1);
        QCOMPARE(run({"fido2", "passkeys", fromStdin}, {kFidoPinNext}), 0);
        // The generated key is printed on request: it goes to standard output and nowhere else.
        QCOMPARE(cli.run({"piv", "change-management-key", "--generate", "--stdin"}, lines({kKey})), 0);
        // This command went through cli.run() and not run(), so its standard output stays out of
        // the text searched. Only its standard error is added, where the generated key would count
        // as a leak.
        generated = cli.out().trimmed();
        output += cli.err();
        // As long as kKey, 48 characters. An empty or cut value would make the search for it below
        // meaningless.
        QCOMPARE(generated.size(), 48);
        // Ends the capture before its records are read below.
        capture.finish();

        // Shows that the secrets really reached the key, without which a search finding nothing
        // would prove little. The PIN is stored as the hex of its digits: "52170846" becomes
        // 3532313730383436.
        QCOMPARE(cli.stateUpper("piv.pin"), QString::fromLatin1(kPinNext.toLatin1().toHex()).toUpper());
        QCOMPARE(cli.stateUpper("otp.secret"), kOtp.toUpper());

        // The last field is true for the values written in hex, the keys and the OTP secret, and
        // false for the PINs and PUKs.
        const QList<Secret> all = {
            {"default PIN", defaultPin, false},   {"default PUK", defaultPuk, false},
            {"default management key", defaultKey, true},
            {"PIN", kPin, false},                 {"next PIN", kPinNext, false},
            {"wrong PIN", kPinWrong, false},      {"PUK", kPuk, false},
            {"wrong PUK", kPukWrong, false},      {"management key", kKey, true},
            {"wrong management key", kKeyWrong, true},
            {"generated management key", generated, true},
            {"OTP secret", kOtp, true},           {"FIDO2 PIN", kFidoPin, false},
            {"next FIDO2 PIN", kFidoPinNext, false},
            {"wrong FIDO2 PIN", kFidoPinWrong, false},
        };
        const QList<secrets::Haystack> places{
            secrets::Haystack(QStringLiteral("the program's output"), output.toUtf8()),
            secrets::Haystack(QStringLiteral("the Qt log"), capture.qtLog().toUtf8()),
            secrets::Haystack(QStringLiteral("the debug channel"), capture.debugChannelLines().toUtf8()),
            secrets::Haystack(QStringLiteral("stderr"), capture.stderrBytes()),
        };
        // Collects the finds for all pairs of secret and place before judging, so one failing run
        // lists them all.
        QStringList leaks;
        for (const Secret& secret : all)
            for (const secrets::Haystack& place : places) leaks << place.find(secret);
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestCliSecrets)
#include "tst_cli_secrets.moc"
