// ombrel-key's commands on simulated keys: exit statuses, JSON field by field, the choice
// among several keys, secrets from standard input or a terminal without echo, certificate
// files, confirmations, and the FIDO2 commands through real libfido2.
#include "BuildSettings.h"
#include "PaddedPin.h"
#include "PlantedLink.h"
#include "CliFixture.h"
#include "DebugChannel.h"
#include "sim/fido/PlatformCredential.h"
#include "SlotCertificate.h"
#include "TestCertificates.h"
#include "TransmitHook.h"
#include "sim/piv/SimPivApplet.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include <sys/types.h>
#include <unistd.h>

namespace {

// The three factory credentials come from the build settings, and the tests rely on a new
// simulated card holding exactly these: they are given as the current value when a change should
// succeed, and compared with the card's stored state when nothing should have changed.
const QByteArray kDefaultPin = buildsettings::kDefaultPivPin;
const QByteArray kDefaultPuk = buildsettings::kDefaultPivPuk;
const QByteArray kDefaultKey = buildsettings::kDefaultManagementKey;
// Well formed on purpose: 48 hexadecimal digits, so it passes the tool's own check and only the
// card can refuse it. The tests use it both as a wrong current management key and as the new key
// to change to, which works as long as it differs from the factory key.
const QByteArray kOtherKey = "0123456789abcdef0123456789abcdef0123456789abcdef";

// Builds what standard input or the simulated terminal delivers, one value to a line in the order
// the command reads them. lines({a, b}) gives "a\nb\n", and lines({""}) gives a single line end,
// which is an empty answer and not the same as input that has already ended.
QByteArray lines(const QList<QByteArray>& values) {
    QByteArray text;
    for (const QByteArray& v : values) text += v + '\n';
    return text;
}

// Bad JSON, and JSON whose top level is not an object, both come back as an empty object. The
// tests then fail on the first field they compare, because a missing key reads as undefined.
// Undefined is not null either, so an isNull() check on a field also proves that the field is
// present.
QJsonObject jsonOf(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}


// No control character but the line ends of the output itself.
bool plainText(const QString& text) {
    // The line end is the one character below 0x20 that passes, so a tab fails too. The second
    // range covers DEL and the C1 controls: U+009B, which some terminals take as the start of an
    // escape sequence, is refused, while a letter such as U+00FC passes.
    for (const QChar c : text)
        if (c != QLatin1Char('\n') && (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))) return false;
    return true;
}

// Expected messages take the system's own text for an errno value, so the comparison does not
// depend on the wording the platform or its locale uses for errors such as ENOSPC.
QString systemWords(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Whether an authenticatorConfig request reached the authenticator since its record was cleared.
bool sentConfig(const sim::SoftAuthenticator& authenticator) {
    // The first byte of a CTAP request is its command, so one byte tells the request apart. The
    // empty check has to come first, since the next operand reads that byte. What this looks back
    // over starts at the last clearReceived(), so a test that wants to judge a single run clears
    // the record before it.
    for (const auto& request : authenticator.receivedRequests())
        if (!request.empty() && request[0] == sim::ctap::cmd::kAuthenticatorConfig) return true;
    return false;
}

// Creates the file or replaces what it held, and counts a short write as a failure. The QFile is
// closed when the function returns, so its bytes are on their way to the file before the tool is
// run on the path.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// Each test builds its own CliFixture, runs the tool in it with run(), and reads the exit status
// and that run's out() and err(). The statuses checked are 0 for done, 1 for a refusal by the key,
// a "no" from the person or failed output, 2 for bad input or a missing confirmation, 3 for no key
// or no single matching key, 4 for a key or service that cannot be reached, 5 for a touch that did
// not come, and 130 after Ctrl+C. Qt Test calls a slot once for each row of its _data table.
class TestCli : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Writes a certificate for commonName, issued by "Test Issuer", into the shared folder and
    // returns its path. The folder lives as long as the test object, so a second call with the
    // same name replaces the earlier file, and a file written by one test or table row is still
    // there for the next. The default expiry is the first day of 2030, which several expected
    // outputs spell out.
    QString certificateFile(const char* name, const char* commonName, bool pem = true,
                            std::time_t notAfter = testcerts::utcDay(2030, 1, 1)) {
        // The certificate belongs to this function from here on and is freed below, once its PEM
        // or DER bytes have been written out.
        X509* cert = testcerts::make({{"CN", commonName, true}}, {{"CN", "Test Issuer"}}, notAfter);
        const QString path = dir_.filePath(QString::fromLatin1(name));
        writeFile(path, pem ? testcerts::pem(cert) : testcerts::der(cert));
        X509_free(cert);
        return path;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // The modules' diagnostic lines are not what these tests look at.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        setDebugChannelSink([](const QString&) {});
    }

    // Bad command lines and bad input: status 2, one line on stderr, nothing on stdout and
    // nothing sent to the key.
    void refusedBeforeTheKey_data() {
        // Each row gives the arguments, the whole of standard input, and a fragment that the
        // single error line must contain. Rows that need no input pass an empty array, so a
        // command that tried to read a secret before checking its arguments would complain about
        // the input instead and miss the expected text.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("says");
        const QByteArray none;
        QTest::newRow("no command") << QStringList{} << none << "no command given";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << none << "unknown command 'frobnicate'";
        QTest::newRow("piv alone") << QStringList{"piv"} << none << "'piv' needs a command";
        QTest::newRow("unknown piv command") << QStringList{"piv", "erase"} << none << "unknown command 'piv erase'";
        QTest::newRow("unknown option") << QStringList{"info", "--loud"} << none << "Unknown option 'loud'";
        QTest::newRow("missing file") << QStringList{"piv", "export", "9a"} << none << "piv export needs SLOT FILE";
        QTest::newRow("extra argument") << QStringList{"info", "now"} << none << "info takes no arguments";
        QTest::newRow("unknown slot") << QStringList{"piv", "delete", "9b"} << none << "unknown slot '9b'";
        QTest::newRow("unknown slot on export") << QStringList{"piv", "export", "96", "x.pem"} << none << "unknown slot '96'";
        // 0x81 lies one below the first retired slot, 82, so this row pins the lower edge of the
        // range. It also checks the full hint that lists which slots can be named.
        QTest::newRow("before the retired slots") << QStringList{"piv", "delete", "0x81"} << none
                                                  << "unknown slot '0x81': use 9a, 9c, 9d, 9e or 82 to 95";
        QTest::newRow("json on a write command") << QStringList{"piv", "change-pin", "--json"} << none
                                                 << "piv change-pin does not take --json";
        QTest::newRow("generate elsewhere") << QStringList{"piv", "change-pin", "--generate"} << none
                                            << "does not take --generate";
        QTest::newRow("serial for fido2") << QStringList{"fido2", "info", "--serial", "0000AAA0"} << none
                                          << "fido2 info does not take --serial";
        QTest::newRow("serial for doctor") << QStringList{"doctor", "--serial", "0000AAA0"} << none
                                           << "doctor does not take --serial";
        QTest::newRow("health takes no slot") << QStringList{"health", "9a"} << none << "health takes no arguments";
        // An option given with an empty value is a mistake of its own. It must not be taken as if
        // the option were absent, because the tool would then act on whichever single key happens
        // to be connected.
        QTest::newRow("empty serial") << QStringList{"info", "--serial", ""} << none << "--serial needs a serial number";
        QTest::newRow("empty device") << QStringList{"fido2", "info", "--device", ""} << none << "--device needs a device path";
        // The input holds two perfectly good lines here. Without a terminal and without --stdin
        // the tool must still refuse, so that a secret is read from a pipe only when that was
        // asked for.
        QTest::newRow("no terminal, no --stdin") << QStringList{"piv", "change-pin"} << lines({kDefaultPin, "123456"})
                                                 << "give --stdin";
        // One line is given where two are needed. The message has to name the value that is
        // missing, here the new PIN, since the current one was read.
        QTest::newRow("input ends early") << QStringList{"piv", "change-pin", "--stdin"} << lines({kDefaultPin})
                                          << "standard input ended before the new PIV PIN";
        QTest::newRow("new PIN too short") << QStringList{"piv", "change-pin", "--stdin"} << lines({kDefaultPin, "12345"})
                                           << "the new PIV PIN must be 6 to 8 digits";
        QTest::newRow("new PIN not digits") << QStringList{"piv", "change-pin", "--stdin"} << lines({kDefaultPin, "12a456"})
                                            << "the new PIV PIN must be 6 to 8 digits";
        // The current PIN may have 1 to 8 digits while a new one needs 6 to 8, so nine digits are
        // the way to break the rule for the current value. The second line is a valid new PIN,
        // which leaves only the first one to complain about.
        QTest::newRow("current PIN too long") << QStringList{"piv", "change-pin", "--stdin"}
                                              << lines({"123456789", "123456"}) << "the current PIV PIN must be 1 to 8 digits";
        QTest::newRow("new PUK too long") << QStringList{"piv", "change-puk", "--stdin"} << lines({kDefaultPuk, "123456789"})
                                          << "the new PUK must be 6 to 8 digits";
        // One digit short of 48, with a valid new key beside it, so only the length of the current
        // key can be the reason for the refusal.
        QTest::newRow("management key 47 digits") << QStringList{"piv", "change-management-key", "--stdin"}
                                                  << lines({kDefaultKey.left(47), kOtherKey}) << "48 hexadecimal digits";
        // 47 good digits and a "g" make the right length, so only the check of the characters can
        // refuse this one. With --generate the command reads just the current key, hence the
        // single line.
        QTest::newRow("management key not hex") << QStringList{"piv", "change-management-key", "--stdin", "--generate"}
                                                << lines({kDefaultKey.left(47) + "g"}) << "48 hexadecimal digits";
        // The rule allows 16 to 32 whole bytes. The rows below mostly break one condition at a
        // time: 33 digits are within the range but odd, 31 digits and a "g" have a fitting length
        // but a wrong character, and 30 and 66 are even but just outside the two ends. An empty
        // line falls under the same rule and gives the same message.
        const QString otpRule = "the OTP secret must be 32 to 64 hexadecimal digits, an even number";
        QTest::newRow("OTP secret odd") << QStringList{"otp", "set", "--stdin"} << lines({QByteArray(33, 'a')}) << otpRule;
        QTest::newRow("OTP secret not hex") << QStringList{"otp", "set", "--stdin"} << lines({QByteArray(31, 'a') + "g"})
                                            << otpRule;
        QTest::newRow("OTP secret 30 digits") << QStringList{"otp", "set", "--stdin"} << lines({QByteArray(30, 'a')}) << otpRule;
        QTest::newRow("OTP secret 66 digits") << QStringList{"otp", "set", "--stdin"} << lines({QByteArray(66, 'a')}) << otpRule;
        QTest::newRow("OTP secret empty") << QStringList{"otp", "set", "--stdin"} << lines({""}) << otpRule;
        // 300 characters get a message of their own instead of the rule on 32 to 64 digits, which
        // shows that an overlong line is caught while it is read and is not cut down to something
        // that might pass.
        QTest::newRow("secret longer than any buffer") << QStringList{"otp", "set", "--stdin"} << lines({QByteArray(300, 'a')})
                                                       << "too long";
        QTest::newRow("FIDO2 PIN too short") << QStringList{"fido2", "set-pin", "--stdin"} << lines({"123"})
                                             << "the new FIDO2 PIN must be at least 4 characters; nothing was sent";
        // Counted as the authenticator counts: characters for the shortest, UTF-8 bytes for the longest.
        QTest::newRow("FIDO2 PIN of 3 characters in 6 bytes") << QStringList{"fido2", "set-pin", "--stdin"}
                                                              << lines({"\xc3\xa4\xc3\xb6\xc3\xbc"}) << "at least 4 characters";
        // 32 times a two-byte letter makes 64 bytes, one more than the 63 allowed, although it is
        // only 32 characters. A check that counted characters would let it through.
        QTest::newRow("FIDO2 PIN of 64 bytes") << QStringList{"fido2", "set-pin", "--stdin"}
                                               << lines({QByteArray("\xc3\xa4").repeated(32)}) << "at most 63 bytes in UTF-8";
        QTest::newRow("current FIDO2 PIN too short") << QStringList{"fido2", "change-pin", "--stdin"} << lines({"123", "5678"})
                                                     << "the current FIDO2 PIN must be at least 4 characters";
        // The byte E4 announces a three-byte UTF-8 sequence, but a plain "s" follows, so the line
        // is not valid UTF-8. It is eight characters long in Latin-1, so its length cannot be the
        // reason for the refusal.
        QTest::newRow("FIDO2 PIN in Latin-1") << QStringList{"fido2", "passkeys", "--stdin"} << lines({"K\xe4se1234"})
                                              << "the FIDO2 PIN is not UTF-8 text";
        // 3 and, in the next row, 64 are the nearest numbers outside the range from 4 to 63, so
        // together they pin both ends of it. The message repeats what was typed, also when that
        // was not a number at all.
        QTest::newRow("minimum PIN length 3") << QStringList{"fido2", "config", "min-pin-length", "3"} << none
                                              << "the minimum PIN length must be a number from 4 to 63, not '3'";
        QTest::newRow("minimum PIN length 64") << QStringList{"fido2", "config", "min-pin-length", "64"} << none
                                               << "from 4 to 63, not '64'";
        QTest::newRow("minimum PIN length not a number") << QStringList{"fido2", "config", "min-pin-length", "six"} << none
                                                         << "from 4 to 63, not 'six'";
        QTest::newRow("always-uv maybe") << QStringList{"fido2", "config", "always-uv", "maybe"} << none
                                         << "always-uv takes on or off, not 'maybe'";
        QTest::newRow("always-uv without a word") << QStringList{"fido2", "config", "always-uv"} << none
                                                  << "fido2 config always-uv needs on|off";
        // An unknown setting is not looked up as a command. It is treated as a stray argument to
        // plain "fido2 config", which takes none, and that is why the message reads as it does.
        QTest::newRow("unknown setting") << QStringList{"fido2", "config", "pin-expiry"} << none
                                         << "fido2 config takes no arguments";
        QTest::newRow("import without file") << QStringList{"piv", "import", "9a", "/nonexistent/x.pem"} << none
                                             << "cannot read /nonexistent/x.pem: no such file";
        QTest::newRow("unknown algorithm") << QStringList{"piv", "generate", "9a", "--algorithm", "rsa4096"} << none
                                           << "unknown algorithm 'rsa4096': use rsa2048, p256 or p384";
        QTest::newRow("ECC on the computer") << QStringList{"piv", "generate", "9a", "--on-computer", "--algorithm", "p256"}
                                             << none << "--on-computer makes RSA-2048 keys only";
        // --stdin is given but there is nothing to read. The message must still be about the
        // missing --subject, so the options have to be checked before the PIN is read.
        QTest::newRow("request without subject") << QStringList{"piv", "request", "9a", "r.pem", "--stdin"} << none
                                                 << "piv request needs --subject";
        QTest::newRow("request without common name") << QStringList{"piv", "request", "9a", "r.pem", "--subject", "O=Example"}
                                                     << none << "The common name is required.";
        QTest::newRow("request with an unknown field") << QStringList{"piv", "request", "9a", "r.pem", "--subject", "CN=a,L=b"}
                                                       << none << "--subject: unknown field 'L'";
        QTest::newRow("request with a bad alternative name")
            << QStringList{"piv", "request", "9a", "r.pem", "--subject", "CN=a", "--san", "ip:10.0.0.1"} << none
            << "--san: 'ip:10.0.0.1' is not email:ADDRESS or dns:NAME";
        // OpenSSL takes the subject's e-mail only as ASCII and up to 128 characters.
        QTest::newRow("request with an accented e-mail")
            << QStringList{"piv", "request", "9a", "r.pem", "--subject", QString::fromUtf8("CN=x,E=j\xC3\xBCrgen@example.com"), "--stdin"}
            << lines({kDefaultPin})
            << "The e-mail address (E) may hold ASCII characters only, no accented letters. Nothing was sent.";
        // 117 letters and the 12 characters of "@example.com" add up to 129, one more than the
        // limit of 128. The PIN is supplied and valid, so nothing but the address can stop the
        // run.
        QTest::newRow("request with a long e-mail")
            << QStringList{"piv", "request", "9a", "r.pem", "--subject", "CN=x,E=" + QString(117, 'j') + "@example.com", "--stdin"}
            << lines({kDefaultPin}) << "The e-mail address (E) may be at most 128 characters long. Nothing was sent.";
        QTest::newRow("ssh-key takes no secret") << QStringList{"piv", "ssh-key", "9a", "--stdin"} << none
                                                 << "piv ssh-key does not take --stdin";
    }

    void refusedBeforeTheKey() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QString, says);
        // Built without arguments, the fixture has one card and one FIDO2 authenticator, both
        // working. Any command that got past its checks would therefore find a key to talk to, and
        // the zero counts at the end of this test mean something.
        CliFixture cli;
        QCOMPARE(cli.run(args, input), 2);
        QVERIFY2(cli.oneErrorLine(), qPrintable(cli.err()));
        QVERIFY2(cli.err().contains(says), qPrintable(cli.err()));
        QCOMPARE(cli.out(), QString());
        // Not even the serial number may be read: the count of card exchanges stays at zero, and
        // the two checks after it say the same for the authenticator. A check moved behind the
        // choice of the key would still give the right message but fail here.
        QCOMPARE(cli.received(), std::size_t(0));
        QVERIFY(!cli.fido.front()->authenticator.hasPin());
        QVERIFY(cli.fido.front()->authenticator.receivedRequests().empty());
    }

    void helpAndVersion() {
        CliFixture cli;
        QCOMPARE(cli.run({"--help"}), 0);
        // These words are a sample across the command groups, the options and the closing section
        // on exit statuses. The word itself is the failure message, so a failed run tells which
        // one is gone from the help.
        for (const char* word : {"piv change-management-key", "piv export SLOT FILE", "otp set", "fido2 reset", "doctor",
                                 "health", "--serial SERIAL", "--stdin", "--force", "--json", "Exit status"})
            QVERIFY2(cli.out().contains(QLatin1String(word)), word);
        // Keys are made on the key unless asked otherwise; the help must not say the opposite.
        QVERIFY(cli.out().contains(QLatin1String("piv generate makes the key pair on the key itself")));
        QVERIFY(!cli.out().contains(QLatin1String("piv generate makes the key pair on this computer")));
        QCOMPARE(cli.err(), QString());
        // Help must work with no key asked for anything, which also means that it works when no
        // key is connected.
        QCOMPARE(cli.received(), std::size_t(0));
        QCOMPARE(cli.run({"--version"}), 0);
        QVERIFY(cli.out().startsWith(QLatin1String("ombrel-key ")));
    }

    void infoAsJson() {
        CliFixture cli;
        QCOMPARE(cli.run({"info", "--json"}), 0);
        QCOMPARE(cli.err(), QString());
        const QJsonObject info = jsonOf(cli.out());
        QCOMPARE(info.value("serial").toString(), QStringLiteral("0000AAA0"));
        QCOMPARE(info.value("version").toString(), QStringLiteral("5.7"));
        QCOMPARE(info.value("model").toString(), QStringLiteral("Ombrel FIDO2 Tap+"));
        QCOMPARE(info.value("modelType").toInt(-1), 1);
        QCOMPARE(info.value("reader").toString(), CliFixture::readerName(0));
        const QJsonObject applications = info.value("applications").toObject();
        // Comparing with a QJsonValue is stricter than toBool(): a field that is missing, or that
        // holds the text "true", is not equal to the JSON value true. For the fields expected to
        // be false this matters most, because toBool() would turn a missing field into false.
        QCOMPARE(applications.value("piv"), QJsonValue(true));
        QCOMPARE(applications.value("otp"), QJsonValue(true));
        QCOMPARE(applications.value("fido2"), QJsonValue(true));
        // The six fields read above are the whole object. The count fails when a field is added
        // without a test for it, and scripts that read this output depend on the names.
        QCOMPARE(info.size(), 6);

        // A card without a FIDO2 side, given another model type before its first run. The number
        // in the card's identity decides the model name that is printed, and with no FIDO2 device
        // in the fixture the fido2 application must be reported as false, not left out.
        CliFixture cardOnly(1, 0);
        cardOnly.cards.front()->identity().modelType = 2;
        QCOMPARE(cardOnly.run({"info", "--json"}), 0);
        const QJsonObject civic = jsonOf(cardOnly.out());
        QCOMPARE(civic.value("model").toString(), QStringLiteral("Ombrel FIDO2 Civic"));
        QCOMPARE(civic.value("applications").toObject().value("fido2"), QJsonValue(false));

        // Back to the first fixture, whose key has all three applications, for the text form of
        // the same answer.
        QCOMPARE(cli.run({"info"}), 0);
        QVERIFY(cli.out().contains(QLatin1String("Serial number:  0000AAA0\n")));
        QVERIFY(cli.out().contains(QLatin1String("Applications:   PIV, OTP, FIDO2\n")));
    }

    void pivInfoAsJson() {
        CliFixture cli;
        const QString file = certificateFile("for info.pem", "Jane Doe");
        // Importing into 9c makes the second of the four main slots the only one in use, so the
        // loop further down can tell a wrong slot order from a right one.
        QCOMPARE(cli.run({"piv", "import", "9c", file, "--stdin"}, lines({kDefaultKey})), 0);
        QCOMPARE(cli.run({"piv", "change-pin", "--stdin"}, lines({"11111111", "123456"})), 1);   // one try used

        QCOMPARE(cli.run({"piv", "info", "--json"}), 0);
        QCOMPARE(cli.err(), QString());
        const QJsonObject info = jsonOf(cli.out());
        QCOMPARE(info.value("serial").toString(), QStringLiteral("0000AAA0"));
        // Three tries less the one wasted above leave two. The default of -1 keeps a missing field
        // or one of another type from passing as a number.
        QCOMPARE(info.value("pinTriesLeft").toInt(-1), 2);
        QCOMPARE(info.value("pinBlocked"), QJsonValue(false));
        QVERIFY(info.value("pukTriesLeft").isNull());   // a PIV card keeps the PUK's count to itself
        QCOMPARE(info.value("pukBlocked"), QJsonValue(false));
        QCOMPARE(info.size(), 6);
        const QJsonArray slotList = info.value("slots").toArray();
        // Four main slots and the twenty retired ones, 82 to 95 in hexadecimal, make 24. The JSON
        // lists empty slots as well, so the position in the array is the same whatever the card
        // holds.
        QCOMPARE(slotList.size(), 24);
        const QStringList ids{"9a", "9c", "9d", "9e"};
        const QStringList names{"PIV Authentication", "Digital Signature", "Key Management", "Card Authentication"};
        for (int i = 0; i < 4; ++i) {
            const QJsonObject slot = slotList.at(i).toObject();
            QCOMPARE(slot.value("slot").toString(), ids.at(i));
            QCOMPARE(slot.value("name").toString(), names.at(i));
            QCOMPARE(slot.value("state").toString(), i == 1 ? QStringLiteral("certificate") : QStringLiteral("empty"));
            // An empty slot carries its certificate field as null. Since a missing field would not
            // count as null, this line also checks that the field is there in the empty slots.
            QCOMPARE(slot.value("certificate").isNull(), i != 1);
        }
        const QJsonObject cert = slotList.at(1).toObject().value("certificate").toObject();
        QCOMPARE(cert.value("subject").toString(), QStringLiteral("Jane Doe"));
        QCOMPARE(cert.value("subjectDn").toString(), QStringLiteral("/CN=Jane Doe"));
        QCOMPARE(cert.value("issuer").toString(), QStringLiteral("Test Issuer"));
        QCOMPARE(cert.value("issuerDn").toString(), QStringLiteral("/CN=Test Issuer"));
        // The expiry is given in UTC in ISO form, with the time of day; testcerts::utcDay puts it
        // at noon. The text listing shows only the day.
        QCOMPARE(cert.value("notAfter").toString(), QStringLiteral("2030-01-01T12:00:00Z"));

        QCOMPARE(cli.run({"piv", "info"}), 0);
        QVERIFY(cli.out().contains(QLatin1String("PIN tries left: 2\n")));
        QVERIFY(cli.out().contains(QLatin1String("Jane Doe, expires 2030-01-01")));

        // The retired slots after the four: every one in JSON, only those holding a
        // certificate in the listing.
        QCOMPARE(cli.run({"piv", "import", "83", certificateFile("retired.pem", "Old Mail"), "--stdin"},
                         lines({kDefaultKey})), 0);
        QCOMPARE(cli.run({"piv", "info", "--json"}), 0);
        const QJsonArray all = jsonOf(cli.out()).value("slots").toArray();
        QCOMPARE(all.size(), 24);
        // Index 4 is slot 82, and each further index is one slot on: index 5 is 83 with the name
        // "Retired Key Management 2", and index 23 is 95, number 20. The slot is printed as
        // lower-case hexadecimal without a prefix, while the number in the name is decimal and
        // starts at 1.
        for (int i = 4; i < 24; ++i) {
            const QJsonObject slot = all.at(i).toObject();
            QCOMPARE(slot.value("slot").toString(), QString::number(0x82 + i - 4, 16));
            QCOMPARE(slot.value("name").toString(), QStringLiteral("Retired Key Management %1").arg(i - 3));
            QCOMPARE(slot.value("state").toString(), i == 5 ? QStringLiteral("certificate") : QStringLiteral("empty"));
        }
        QCOMPARE(all.at(5).toObject().value("certificate").toObject().value("subject").toString(), QStringLiteral("Old Mail"));
        QCOMPARE(cli.run({"piv", "info"}), 0);
        const QStringList listed = cli.out().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Three lines about the key, the four main slots whether empty or not, and the one retired
        // slot that holds a certificate. Nineteen empty retired slots must add nothing. The empty
        // piece after the last line end is dropped by the split, so it does not count.
        QCOMPARE(listed.size(), 3 + 4 + 1);
        QVERIFY2(listed.last().startsWith(QLatin1String("Slot 83 (Retired Key Management 2)  Old Mail, expires 2030-01-01")),
                 qPrintable(listed.last()));
    }

    // The retired slots take every command a slot takes, named as the four are.
    void retiredSlotCommands_data() {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("algorithm");
        QTest::addColumn<QString>("sshStart");
        // The rows cover the first retired slot, one in the middle and the last. They also cover
        // the accepted spellings: bare, with 0x and with 0X, and digits in capitals, while id is
        // the one form the tool prints. The object tags run in step with the slots: 82 is 5FC10D,
        // 8A is eight further on at 5FC115, and 95 is hexadecimal 13 further on at 5FC120. Each
        // row also takes a different algorithm.
        QTest::newRow("82") << "82" << "82" << "5FC10D" << "p256" << "ecdsa-sha2-nistp256 ";
        QTest::newRow("0x8A") << "0x8A" << "8a" << "5FC115" << "rsa2048" << "ssh-rsa ";
        QTest::newRow("0X95") << "0X95" << "95" << "5FC120" << "p384" << "ecdsa-sha2-nistp384 ";
    }
    void retiredSlotCommands() {
        QFETCH(QString, slot);
        QFETCH(QString, id);
        QFETCH(QString, tag);
        QFETCH(QString, algorithm);
        QFETCH(QString, sshStart);
        CliFixture cli;
        // The simulated card keeps each data object as hexadecimal text under its tag. An empty
        // string from state() means that the card holds nothing there, which is how the delete
        // below is checked.
        const std::string object = "piv.object." + tag.toStdString();
        const QString pem = certificateFile("retired in.pem", "Retired Owner");
        QCOMPARE(cli.run({"piv", "import", slot, pem, "--stdin"}, lines({kDefaultKey})), 0);
        QCOMPARE(cli.out(), QStringLiteral("Certificate (Retired Owner) imported into slot %1.\n").arg(id));
        QVERIFY(!cli.state(object).empty());
        const QString out = dir_.filePath(QStringLiteral("retired out.pem"));
        // The folder is shared by all rows, so the file of the row before is still there. Left in
        // place, it would make this export ask for a confirmation, and the run would end with
        // status 2.
        QFile::remove(out);
        QCOMPARE(cli.run({"piv", "export", slot, out}), 0);
        QFile exported(out), original(pem);
        QVERIFY(exported.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
        // The certificate must come back byte for byte as the PEM file that went in, so nothing
        // may be lost or laid out differently on the way to the card and back.
        QCOMPARE(exported.readAll(), original.readAll());
        QCOMPARE(cli.run({"piv", "delete", slot, "--stdin", "--force"}, lines({kDefaultKey})), 0);
        // After the delete the slot's own object is gone. The object 5FC10C beside it is checked
        // as well: it must hold exactly the ten bytes given on the next line, compared in capitals
        // so that the case of the stored text does not matter.
        QCOMPARE(cli.state(object), std::string());
        QCOMPARE(QString::fromStdString(cli.state("piv.object.5FC10C")).toUpper(), QStringLiteral("5308C10100C20100FE00"));

        // For this slot the generation reads two secrets, the management key first and the PIN
        // second. The slot was emptied just before, so no --force is needed. The request further
        // down reads the PIN alone.
        QCOMPARE(cli.run({"piv", "generate", slot, "--algorithm", algorithm, "--stdin"}, lines({kDefaultKey, kDefaultPin})), 0);
        QVERIFY2(cli.out().contains(QStringLiteral("in slot %1, expires ").arg(id)), qPrintable(cli.out() + cli.err()));
        QCOMPARE(cli.run({"piv", "ssh-key", slot}), 0);
        QVERIFY2(cli.out().startsWith(sshStart), qPrintable(cli.out()));
        QVERIFY(cli.out().endsWith(QStringLiteral("-slot-%1\n").arg(id)));
        const QString request = dir_.filePath(QStringLiteral("retired request.pem"));
        QFile::remove(request);
        QCOMPARE(cli.run({"piv", "request", slot, request, "--subject", "CN=Old Mail", "--stdin"}, lines({kDefaultPin})), 0);
        QVERIFY(QFile::exists(request));
        QCOMPARE(cli.run({"piv", "info", "--json"}), 0);
        const QJsonArray all = jsonOf(cli.out()).value("slots").toArray();
        // The last two characters are the slot number in every spelling used by the rows. For
        // "0x8A" that is 8A, or 138; less 130 for slot 82 and plus the four main slots, this gives
        // index 12 of the array.
        QCOMPARE(all.at(4 + slot.right(2).toInt(nullptr, 16) - 0x82).toObject().value("state").toString(),
                 QStringLiteral("certificate"));
    }

    // Several keys: the tool lists them and acts only on the one --serial names.
    void choosingAmongKeys() {
        // Two cards at once, with the serial numbers 0000AAA0 and 0000AAA1. The second argument of
        // stateUpper() below picks the card whose state is read.
        CliFixture cli(2);
        QCOMPARE(cli.run({"list", "--json"}), 0);
        const QJsonArray keys = jsonOf(cli.out()).value("keys").toArray();
        QCOMPARE(keys.size(), 2);
        QCOMPARE(keys.at(1).toObject().value("serial").toString(), QStringLiteral("0000AAA1"));
        QCOMPARE(keys.at(1).toObject().value("reader").toString(), CliFixture::readerName(1));

        // The PINs given are right and would work on either card. The command has to stop before
        // it tries, so both stored PINs are compared afterwards and not only the one the tool
        // might have picked first.
        QCOMPARE(cli.run({"piv", "change-pin", "--stdin"}, lines({kDefaultPin, "123456"})), 3);
        QVERIFY(cli.oneErrorLine());
        QVERIFY(cli.err().contains(QLatin1String("2 keys are connected (0000AAA0, 0000AAA1): choose one with --serial")));
        QCOMPARE(cli.stateUpper("piv.pin", 0), paddedHex(kDefaultPin));
        QCOMPARE(cli.stateUpper("piv.pin", 1), paddedHex(kDefaultPin));

        // The serial number is typed in small letters here and still finds the key that prints it
        // in capitals. The first card's PIN is checked again, since a change on the wrong card
        // would also end with status 0.
        QCOMPARE(cli.run({"piv", "change-pin", "--stdin", "--serial", "0000aaa1"}, lines({kDefaultPin, "123456"})), 0);
        QCOMPARE(cli.stateUpper("piv.pin", 0), paddedHex(kDefaultPin));
        QCOMPARE(cli.stateUpper("piv.pin", 1), paddedHex("123456"));

        QCOMPARE(cli.run({"info", "--serial", "0000AAA1", "--json"}), 0);
        QCOMPARE(jsonOf(cli.out()).value("reader").toString(), CliFixture::readerName(1));
        // A serial number that no connected key has is refused with status 3, and the message
        // lists those that are there. The tool must not fall back on another key.
        QCOMPARE(cli.run({"info", "--serial", "12345678"}), 3);
        QVERIFY(cli.oneErrorLine());
        QVERIFY(cli.err().contains(QLatin1String("no key with serial 12345678 (connected: 0000AAA0, 0000AAA1)")));
    }

    // No key, no service, a service that stops half-way, a key pulled out.
    void unreachable_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        // Status 3 says that the service works but there is no key to act on; status 4 says that
        // the service or the key failed. Plain "list" is the exception among the rows without a
        // key: an empty list is a valid answer, so it ends with 0. With the service missing, it
        // fails as every other command here does.
        QTest::newRow("no key") << "no key" << QStringList{"piv", "info"} << 3 << "no key found";
        QTest::newRow("no key, list") << "no key" << QStringList{"list"} << 0 << "";
        QTest::newRow("service missing") << "service missing" << QStringList{"info"} << 4 << "pcscd) is not running";
        QTest::newRow("service missing, list") << "service missing" << QStringList{"list", "--json"} << 4 << "is not running";
        QTest::newRow("service stops during piv info") << "service stops" << QStringList{"piv", "info"} << 4
                                                       << "the key stopped answering";
        QTest::newRow("key pulled during piv info") << "key pulled" << QStringList{"piv", "info", "--json"} << 4
                                                    << "the key stopped answering";
        // The "@" is a placeholder that the test replaces with a path in its temporary folder. The
        // row is about the file that a failed export must not leave behind.
        QTest::newRow("exchange fails during export") << "exchange fails" << QStringList{"piv", "export", "9a", "@"} << 4
                                                      << "the key stopped answering";
        QTest::newRow("no key, health") << "no key" << QStringList{"health"} << 3 << "no key found";
        QTest::newRow("service stops during health") << "service stops" << QStringList{"health", "--json"} << 4
                                                     << "the key stopped answering";
    }

    void unreachable() {
        QFETCH(QString, fault);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, says);
        CliFixture cli(fault == QLatin1String("no key") ? 0 : 1);
        const QString target = dir_.filePath(QStringLiteral("never written.pem"));
        args.replaceInStrings(QStringLiteral("@"), target);
        // Listing the keys reads each serial number (2 exchanges); the faults come after.
        if (fault == QLatin1String("service missing")) cli.pcsc.setServiceMissing(true);
        // The numbers are counts of exchanges from the start of the run. The first two go to the
        // serial number, so a service that stops after 4 or a key pulled after 5 is lost in the
        // middle of the command itself, and a failure at the third hits the first exchange the
        // export makes on its own.
        if (fault == QLatin1String("service stops")) cli.pcsc.stopServiceAfterTransmit(4);
        if (fault == QLatin1String("key pulled")) cli.pcsc.removeCardAfterTransmit(5);
        if (fault == QLatin1String("exchange fails")) cli.pcsc.failTransmitAt(3);
        QCOMPARE(cli.run(args), status);
        // Only "list" without a key gets here. It prints one plain line instead of an error, so
        // the checks on standard error below do not apply to it.
        if (status == 0) {
            QCOMPARE(cli.out(), QStringLiteral("No key connected.\n"));
            return;
        }
        QVERIFY2(cli.oneErrorLine(), qPrintable(cli.err()));
        QVERIFY2(cli.err().contains(says), qPrintable(cli.err()));
        // Whatever was read before the contact broke must be thrown away. A script reading --json
        // then gets either a full report or nothing, and no export file is left at the target.
        QCOMPARE(cli.out(), QString());
        QVERIFY(!QFile::exists(target));
    }

    // The key is chosen by its serial number; another key put into its port once it was
    // chosen keeps the reader's name. It is refused before anything that unlocks or changes
    // it: it hears reads (the serial number, a slot) and nothing else.
    void anotherKeyInTheChosenPort_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("says");
        const QByteArray otp(32, 'a');
        // The last column is what follows the common error message. It is empty where nothing
        // needs adding; with --generate the new key has already been printed when the swap is
        // noticed, so the message must also say that the printed key was not set.
        QTest::newRow("change-pin") << QStringList{"piv", "change-pin"} << lines({kDefaultPin, "123456"}) << "";
        QTest::newRow("change-puk") << QStringList{"piv", "change-puk"} << lines({kDefaultPuk, "12345678"}) << "";
        QTest::newRow("unblock-pin") << QStringList{"piv", "unblock-pin"} << lines({kDefaultPuk, "123456"}) << "";
        QTest::newRow("change-management-key") << QStringList{"piv", "change-management-key"}
                                               << lines({kDefaultKey, kOtherKey}) << "";
        QTest::newRow("change-management-key --generate") << QStringList{"piv", "change-management-key", "--generate"}
                                                          << lines({kDefaultKey}) << "; the key printed was not set";
        QTest::newRow("otp set") << QStringList{"otp", "set"} << lines({otp}) << "";
        // Both cards will hold a certificate in 9a, so the commands that replace or remove one are
        // given --force. Without it they would stop at the confirmation and not reach the check
        // this test is about.
        QTest::newRow("import") << QStringList{"piv", "import", "9a", "@", "--force"} << lines({kDefaultKey}) << "";
        QTest::newRow("delete") << QStringList{"piv", "delete", "9a", "--force"} << lines({kDefaultKey}) << "";
        QTest::newRow("generate on the key") << QStringList{"piv", "generate", "9a", "--algorithm", "p256", "--force"}
                                             << lines({kDefaultKey, kDefaultPin}) << "";
        QTest::newRow("generate on the computer") << QStringList{"piv", "generate", "9a", "--on-computer", "--force"}
                                                  << lines({kDefaultKey}) << "";
    }
    void anotherKeyInTheChosenPort() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QString, says);
        // Two keys with a certificate in 9A; the second leaves its port, to be put into the first's.
        CliFixture cli(2);
        const QString pem = certificateFile("chosen.pem", "Chosen");
        for (const char* serial : {"0000AAA0", "0000AAA1"})
            QCOMPARE(cli.run({"piv", "import", "9a", pem, "--serial", serial, "--stdin"}, lines({kDefaultKey})), 0);
        // These pointers follow the two simulated keys themselves, whichever reader each of them
        // sits in. From here on the reader names no longer tell which key is meant.
        const std::shared_ptr<sim::SimulatedKey> chosen = cli.cards.at(0);
        const std::shared_ptr<sim::SimulatedKey> other = cli.cards.at(1);
        cli.pcsc.insertCard(CliFixture::readerName(1).toStdString(), nullptr);
        // Complete snapshots of both cards, taken after the certificates went in. Comparing whole
        // states at the end catches any change, a used PIN try included, without naming each
        // entry.
        const auto otherBefore = other->state();
        const auto chosenBefore = chosen->state();
        // Swapped as soon as the chosen key told its serial number.
        bool swapped = false;
        TransmitHook hook(cli.pcsc);
        cli.front = &hook;
        hook.afterTransmit = [&](SCARDHANDLE, const std::uint8_t* command, DWORD length, LONG, const std::uint8_t*, DWORD) {
            // The serial number is read with the bytes 80 CA and a fourth byte of 7F. The swap
            // waits for the first such command to be answered, so the tool already holds the
            // chosen key's number when the other key takes its place. The length is tested before
            // the bytes are read, and the flag makes it happen once: a later read of the serial
            // number must meet the other key and not start another swap.
            if (swapped || length < 4 || command[0] != 0x80 || command[1] != 0xCA || command[3] != 0x7F) return;
            swapped = true;
            // Clears what the other key heard while it was given its certificate. Everything in
            // its record after the run was sent to it while it stood in the wrong place.
            other->clearReceived();
            cli.pcsc.insertCard(CliFixture::readerName(0).toStdString(), other);
        };

        args.replaceInStrings(QStringLiteral("@"), certificateFile("second.pem", "Second"));
        QCOMPARE(cli.run(args + QStringList{"--serial", "0000AAA0", "--stdin"}, input), 3);
        // Without this check the test could pass without testing anything: if the tool read the
        // serial number in some other way, the hook would not fire and no swap would happen.
        QVERIFY(swapped);
        QVERIFY2(cli.err().endsWith(QStringLiteral("ombrel-key: the key in the reader is not the key chosen (serial 0000AAA0): "
                                                   "another key was put in its place; nothing was changed%1\n").arg(says)),
                 qPrintable(cli.err()));
        // SELECT, GET DATA (the serial number, objects) and GET RESPONSE only.
        QVERIFY(!other->received().empty());
        // The second byte of a command is its instruction. The check before the loop makes sure
        // that there is at least one command to look at, since an empty record would let the loop
        // pass. A VERIFY, an authentication or a write sent to the wrong key would show up here
        // even if the key had refused it.
        for (const auto& command : other->received())
            QVERIFY2(QByteArray("\xA4\xCA\xCB\xC0").contains(static_cast<char>(command.at(1))),
                     qPrintable(QString::number(command.at(1), 16)));
        QVERIFY(other->state() == otherBefore);
        QVERIFY(chosen->state() == chosenBefore);

        // The chosen key back in its port: the same command changes it.
        hook.afterTransmit = {};
        // With the hook taken off and the chosen key back, the same arguments and input must
        // succeed. That proves the refusal above came from the swap and not from a mistake in the
        // row.
        cli.pcsc.insertCard(CliFixture::readerName(0).toStdString(), chosen);
        QCOMPARE(cli.run(args + QStringList{"--serial", "0000AAA0", "--stdin"}, input), 0);
        QVERIFY(chosen->state() != chosenBefore);
    }

    // A key pulled, or its answer lost, once it was told to make the key pair: whatever
    // broke, the slot may hold a new key its certificate no longer fits, and that is said.
    void keyPulledDuringGeneration_data() {
        QTest::addColumn<QString>("algorithm");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("before");
        // Two kinds of failure end differently: a key that is gone or an exchange that is lost
        // gives status 4, while a card that answers with a refusal gives status 1. The text in the
        // last column is the first part of the message; the warning about the slot after it is the
        // same for all rows and is checked in the test.
        QTest::newRow("RSA, pulled once GENERATE answered") << "rsa2048" << "9a" << "pulled" << 4
                                                           << "the key stopped answering: ";
        QTest::newRow("P-256, pulled once GENERATE answered") << "p256" << "9c" << "pulled" << 4
                                                             << "the key stopped answering: ";
        QTest::newRow("P-384, the exchange after GENERATE lost") << "p384" << "9d" << "lost" << 4
                                                                << "the key stopped answering: ";
        QTest::newRow("RSA, the rest of its answer refused") << "rsa2048" << "9d" << "cut" << 1
                                                            << "the new key's certificate could not be made or written; ";
        QTest::newRow("P-256, the certificate refused") << "p256" << "9e" << "write refused" << 1
                                                       << "the new key's certificate could not be made or written; ";
    }
    void keyPulledDuringGeneration() {
        QFETCH(QString, algorithm);
        QFETCH(QString, slot);
        QFETCH(QString, fault);
        QFETCH(int, status);
        QFETCH(QString, before);
        CliFixture cli;
        TransmitHook hook(cli.pcsc);
        cli.front = &hook;
        // The hook runs after the card has answered GENERATE, instruction 47, so the new key pair
        // is already in the card when the fault strikes. "pulled" empties the reader; "lost" makes
        // the very next exchange fail while the card stays where it is.
        hook.afterTransmit = [&](SCARDHANDLE, const std::uint8_t* command, DWORD length, LONG, const std::uint8_t*, DWORD) {
            if (length < 2 || command[1] != 0x47) return;
            if (fault == QLatin1String("pulled")) cli.pcsc.insertCard(CliFixture::readerName(0).toStdString(), nullptr);
            if (fault == QLatin1String("lost")) cli.pcsc.failTransmitAt(1);
        };
        auto* piv = cli.cards.front()->applet<sim::SimPivApplet>();
        // These two faults are set before the run, because they belong to other instructions than
        // GENERATE: C0 fetches the rest of an answer too long for one reply, which the RSA row
        // needs, and DB writes the certificate. The card keeps answering in both, so they end as
        // refusals with status 1.
        if (fault == QLatin1String("cut")) piv->forceStatus(0xC0, 0x6F00);
        if (fault == QLatin1String("write refused")) piv->forceStatus(0xDB, 0x6A84);

        QCOMPARE(cli.run({"piv", "generate", slot, "--algorithm", algorithm, "--stdin"}, lines({kDefaultKey, kDefaultPin})),
                 status);
        QVERIFY2(cli.oneErrorLine(), qPrintable(cli.err()));
        QVERIFY2(cli.err().contains(before), qPrintable(cli.err()));
        // The slot is named in capitals in this message, unlike in the messages of success, so the
        // expected text converts it. endsWith() also makes sure that the advice to generate again
        // is the last thing said.
        QVERIFY2(cli.err().endsWith(QStringLiteral("slot %1 may now hold a new key that its certificate no longer fits: "
                                                   "generate again to mend it\n").arg(slot.toUpper())),
                 qPrintable(cli.err()));
        // The card did make the key.
        const std::string made = algorithm == QLatin1String("rsa2048") ? ".modulus"
                                 : algorithm == QLatin1String("p256") ? ".ecP256" : ".ecP384";
        // The key's entry in the card's state carries the slot in capitals and the kind of key,
        // for example piv.key.9C.ecP256. Finding it there proves that the fault came after the key
        // was made; without that, the warning about the slot would be tested in a case where it is
        // not needed.
        QVERIFY(!cli.state("piv.key." + slot.toUpper().toStdString() + made).empty());
    }

    // One card is used from start to end, and each step counts on the tries and values left by the
    // steps before it. Moving or adding a run with a wrong secret changes the numbers expected
    // further down.
    void pivCredentials() {
        CliFixture cli;
        // A wrong PIN: refused, with the tries left.
        QCOMPARE(cli.run({"piv", "change-pin", "--stdin"}, lines({"11111111", "123456"})), 1);
        QVERIFY(cli.oneErrorLine());
        QVERIFY2(cli.err().contains(QLatin1String("wrong PIV PIN; 2 tries left")), qPrintable(cli.err()));
        // The right PIN brings the count back from two to three. That is why the wrong attempts
        // that follow give 2, then 1, and block the PIN on the third; without the reset it would
        // be blocked one attempt earlier.
        QCOMPARE(cli.run({"piv", "change-pin", "--stdin"}, lines({kDefaultPin, "24681357"})), 0);
        QCOMPARE(cli.out(), QStringLiteral("PIV PIN changed.\n"));
        QCOMPARE(cli.stateUpper("piv.pin"), paddedHex("24681357"));
        QCOMPARE(cli.run({"piv", "change-pin", "--stdin"}, lines({"11111111", "123456"})), 1);
        QCOMPARE(cli.run({"piv", "change-pin", "--stdin"}, lines({"11111111", "123456"})), 1);
        QVERIFY2(cli.err().contains(QLatin1String("wrong PIV PIN; 1 try left")), qPrintable(cli.err()));
        QCOMPARE(cli.run({"piv", "change-pin", "--stdin"}, lines({"11111111", "123456"})), 1);
        QVERIFY2(cli.err().contains(QLatin1String("wrong PIV PIN; it is now blocked: unblock it with piv unblock-pin")),
                 qPrintable(cli.err()));
        // This is the right PIN, and it is refused all the same because no tries are left. The
        // message differs from the one for a wrong PIN, so a person is not led to think that the
        // PIN was mistyped.
        QCOMPARE(cli.run({"piv", "change-pin", "--stdin"}, lines({"24681357", "123456"})), 1);
        QVERIFY2(cli.err().contains(QLatin1String("the PIV PIN is blocked; unblock it with piv unblock-pin")), qPrintable(cli.err()));
        QCOMPARE(cli.run({"piv", "info", "--json"}), 0);
        QCOMPARE(jsonOf(cli.out()).value("pinBlocked"), QJsonValue(true));
        QCOMPARE(jsonOf(cli.out()).value("pinTriesLeft").toInt(-1), 0);

        // Unblocked with the PUK; a wrong PUK tells the PUK's tries.
        QCOMPARE(cli.run({"piv", "unblock-pin", "--stdin"}, lines({"11111111", "654321"})), 1);
        QVERIFY2(cli.err().contains(QLatin1String("wrong PUK; 2 tries left")), qPrintable(cli.err()));
        // A new PIN of two digits is bad input and ends with status 2, although the PUK in front
        // of it is right. The PIN stays blocked until the next run gives both values properly.
        QCOMPARE(cli.run({"piv", "unblock-pin", "--stdin"}, lines({kDefaultPuk, "65"})), 2);
        QCOMPARE(cli.run({"piv", "unblock-pin", "--stdin"}, lines({kDefaultPuk, "654321"})), 0);
        QCOMPARE(cli.out(), QStringLiteral("PIV PIN unblocked and set.\n"));
        QCOMPARE(cli.stateUpper("piv.pin"), paddedHex("654321"));
        QCOMPARE(cli.run({"piv", "info", "--json"}), 0);
        QCOMPARE(jsonOf(cli.out()).value("pinTriesLeft").toInt(-1), 3);

        // Two tries are left here and not one: the successful unblocking reset the PUK's count,
        // which the wrong PUK above had lowered.
        QCOMPARE(cli.run({"piv", "change-puk", "--stdin"}, lines({"11111111", "12345678"})), 1);
        QVERIFY2(cli.err().contains(QLatin1String("wrong PUK; 2 tries left")), qPrintable(cli.err()));
        QCOMPARE(cli.run({"piv", "change-puk", "--stdin"}, lines({kDefaultPuk, "12345678"})), 0);
        QCOMPARE(cli.stateUpper("piv.puk"), paddedHex("12345678"));

        // The wrong value is the first line, the current key; the card still has the factory key.
        // The new key on the second line is well formed, so the refusal has to come from the card,
        // and its stored key must stay what it was.
        QCOMPARE(cli.run({"piv", "change-management-key", "--stdin"}, lines({kOtherKey, kOtherKey})), 1);
        QVERIFY(cli.err().contains(QLatin1String("wrong management key")));
        QCOMPARE(cli.stateUpper("piv.mgmtKey"), QString::fromLatin1(kDefaultKey).toUpper());
        QCOMPARE(cli.run({"piv", "change-management-key", "--stdin"}, lines({kDefaultKey, kOtherKey})), 0);
        QCOMPARE(cli.stateUpper("piv.mgmtKey"), QString::fromLatin1(kOtherKey).toUpper());

        // A generated key is printed once, on standard output alone, with a warning beside it.
        QCOMPARE(cli.run({"piv", "change-management-key", "--stdin", "--generate"}, lines({kOtherKey})), 0);
        const QString printed = cli.out().trimmed();
        // The generated key must have the form the command itself accepts, 48 hexadecimal digits.
        // It is given to the tool's reader as it stands, with nothing before it and only a line
        // end after it, so that it can be piped or copied.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{48}$")).match(printed).hasMatch());
        QCOMPARE(cli.out(), printed + QLatin1Char('\n'));
        QCOMPARE(cli.stateUpper("piv.mgmtKey"), printed.toUpper());
        QVERIFY(cli.err().startsWith(QLatin1String("Warning: the new management key is shown only this once")));
        // Standard error often ends up in logs, so the warning there must not repeat the key.
        QVERIFY(!cli.err().contains(printed));
    }

    // On a terminal: prompts on stderr, echo off while a secret is typed, new values twice.
    void terminalPrompts() {
        CliFixture cli;
        // Turns the fixture's console into a terminal, so the tool asks for its secrets by prompt
        // and no --stdin is given. The lines passed to run() are then what the person types.
        cli.console.terminal = true;
        QCOMPARE(cli.run({"piv", "change-pin"}, lines({kDefaultPin, "13572468", "13572468"})), 0);
        // The console notes for each read whether echo was on. All three reads, the current PIN
        // and the new one twice, must have had it off, and the check after this one makes sure
        // that it is switched on again when the run ends.
        QCOMPARE(cli.console.echoAtRead, (QList<bool>{false, false, false}));
        QVERIFY(cli.console.echo);
        // The whole of standard error is compared. The current PIN is asked for once and only the
        // new one is repeated, since a slip in the new value would lock the person out while a
        // wrong current one is simply refused.
        QCOMPARE(cli.err(), QStringLiteral("current PIV PIN: new PIV PIN: Repeat new PIV PIN: "));
        QCOMPARE(cli.stateUpper("piv.pin"), paddedHex("13572468"));

        cli.clearReceived();
        QCOMPARE(cli.run({"piv", "change-pin"}, lines({"13572468", "11223344", "11223345"})), 2);
        QVERIFY(cli.err().endsWith(QLatin1String("ombrel-key: the two entries of the new PIV PIN differ; nothing was changed\n")));
        // The two entries are compared before the key is touched, and not even the serial number
        // has been read. The record was cleared just before this run, so the zero is about this
        // run alone.
        QCOMPARE(cli.received(), std::size_t(0));
        QCOMPARE(cli.stateUpper("piv.pin"), paddedHex("13572468"));

        QCOMPARE(cli.run({"otp", "set"}, lines({"00112233445566778899aabbccddeeff", "00112233445566778899aabbccddeeff"})), 0);
        QCOMPARE(cli.stateUpper("otp.secret"), QStringLiteral("00112233445566778899AABBCCDDEEFF"));
    }

    void otpSecret() {
        CliFixture cli;
        // Spaces and a tab between groups, and capitals mixed with small letters, are all
        // accepted. Four groups of eight digits make 32, the shortest secret allowed, and the card
        // must store them without the gaps.
        QCOMPARE(cli.run({"otp", "set", "--stdin"}, lines({"0aFf0aFf 0aFf0aFf\t0aFf0aFf 0aFf0aFf"})), 0);
        QCOMPARE(cli.out(), QStringLiteral("OTP secret written.\n"));
        QCOMPARE(cli.stateUpper("otp.secret"), QStringLiteral("0AFF").repeated(8));
        // 64 digits are the upper end of the range. The secret written just before is replaced
        // without a confirmation.
        QCOMPARE(cli.run({"otp", "set", "--stdin"}, lines({QByteArray(64, 'b')})), 0);
        QCOMPARE(cli.stateUpper("otp.secret"), QStringLiteral("B").repeated(64));
    }

    void certificateFiles() {
        CliFixture cli;
        const QString pem = certificateFile("in.pem", "Slot Owner");
        // A proper certificate, but in DER form. The import takes PEM only, so it must be refused
        // in the same way as the garbage file, whose PEM frame is in order but whose content is no
        // certificate.
        const QString der = certificateFile("in.der", "Slot Owner", false);
        const QString garbage = dir_.filePath(QStringLiteral("garbage.pem"));
        QVERIFY(writeFile(garbage, "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n"));
        const QString out = dir_.filePath(QStringLiteral("out.pem"));

        // Files that hold no certificate: refused before the key is touched.
        for (const QString& bad : {der, garbage}) {
            cli.clearReceived();
            QCOMPARE(cli.run({"piv", "import", "9a", bad, "--stdin"}, lines({kDefaultKey})), 2);
            QVERIFY(cli.oneErrorLine());
            QVERIFY(cli.err().contains(QLatin1String("holds no PEM certificate; nothing was sent")));
            QCOMPARE(cli.received(), std::size_t(0));
        }
        // A certificate too large for a slot.
        X509* big = testcerts::ofDerSize(4088);
        const QString bigFile = dir_.filePath(QStringLiteral("big.pem"));
        QVERIFY(writeFile(bigFile, testcerts::pem(big)));
        X509_free(big);
        // 4088 bytes are one more than a slot takes; the test of object sizes imports one of
        // exactly 4087. The size is that of the certificate in DER form and not of the PEM file,
        // which is longer.
        QCOMPARE(cli.run({"piv", "import", "9a", bigFile, "--stdin"}, lines({kDefaultKey})), 2);
        QVERIFY(cli.err().contains(QLatin1String("too large for a slot (4088 bytes, at most 4087)")));

        // An empty slot exports nothing.
        QCOMPARE(cli.run({"piv", "export", "9a", out}), 1);
        QVERIFY(cli.err().contains(QLatin1String("slot 9a holds no certificate; nothing was written")));
        // The target must not exist after a failed export, not even as an empty file. The path is
        // free at this point because this is its first use, and the later steps depend on that.
        QVERIFY(!QFile::exists(out));

        // A wrong management key leaves the slot as it was.
        QCOMPARE(cli.run({"piv", "import", "9a", pem, "--stdin"}, lines({kOtherKey})), 1);
        QVERIFY(cli.oneErrorLine());
        QVERIFY(cli.err().contains(QLatin1String("wrong management key")));
        // 5FC105 is the object behind slot 9a. Further tests look at 5FC10A for 9c, 5FC10B for 9d
        // and 5FC101 for 9e in the same way.
        QCOMPARE(cli.state("piv.object.5FC105"), std::string());

        // The same slot is written "9A" for the import and "0x9a" for the export. Both must reach
        // one slot, and the message uses the form "9a" whatever was typed.
        QCOMPARE(cli.run({"piv", "import", "9A", pem, "--stdin"}, lines({kDefaultKey})), 0);
        QCOMPARE(cli.out(), QStringLiteral("Certificate (Slot Owner) imported into slot 9a.\n"));
        QCOMPARE(cli.run({"piv", "export", "0x9a", out}), 0);
        QFile exported(out);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QFile original(pem);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(exported.readAll(), original.readAll());

        // An existing file is replaced only when asked to.
        QVERIFY(writeFile(out, "keep me"));
        // Status 2, because there is neither a terminal to ask on nor --force. The file is read
        // back afterwards to show that it was not opened for writing before the question was
        // settled.
        QCOMPARE(cli.run({"piv", "export", "9a", out}), 2);
        QVERIFY(cli.err().contains(QLatin1String("needs a confirmation: run it on a terminal or give --force")));
        QFile kept(out);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("keep me"));
        QCOMPARE(cli.run({"piv", "export", "9a", out, "--force"}), 0);

        QCOMPARE(cli.run({"piv", "export", "9a", dir_.path()}), 2);
        QVERIFY(cli.err().contains(QLatin1String("is a folder")));
        QCOMPARE(cli.run({"piv", "export", "9a", dir_.filePath(QStringLiteral("no/such/folder.pem"))}), 2);
        QVERIFY(cli.oneErrorLine());
        QVERIFY(cli.err().contains(QLatin1String("No such file or directory")));
    }

    // Whatever a slot holds, every reader can go on: the largest certificate the command
    // line imports is read back whole; an object of another program, larger than any
    // import (the largest the key stores) or no certificate at all, is present but not
    // readable, and delete still clears the slot.
    void slotObjectsOfEverySize_data() {
        QTest::addColumn<int>("certificateSize");   // imported through the command line; 0: the object below
        QTest::addColumn<QByteArray>("object");     // hex, from its 53 tag on, put on the key directly
        // The largest size the import takes, and so the counterpart of the refusal at 4088 bytes.
        // What may be written must also be readable by every command that looks at the slot.
        QTest::newRow("largest certificate imported") << 4087 << QByteArray();
        QTest::newRow("certificate of 4082 bytes imported") << 4082 << QByteArray();
        const std::size_t largest = sim::SimPivApplet::kLargestObject;  // 53 82 LL LL, then the content
        // Builds the hexadecimal text of an object that fills the limit exactly. Tag and length,
        // 53 82 and two bytes, take four bytes, and the inner 70 82 with its two length bytes
        // takes four more, so largest - 8 bytes of filler remain. Each length is padded to four
        // digits, as 255 becomes 00ff, because the 82 form needs exactly two length bytes. The
        // filler is no certificate, so the slot counts as unreadable.
        QByteArray content = QByteArray("7082") + QByteArray::number(int(largest - 8), 16).rightJustified(4, '0');
        content += QByteArray("AB").repeated(int(largest - 8));
        QTest::newRow("largest object the key stores")
            << 0 << QByteArray("5382") + QByteArray::number(int(largest - 4), 16).rightJustified(4, '0') + content;
        QTest::newRow("no certificate") << 0 << QByteArray("530870023082FFFF0000");
    }
    void slotObjectsOfEverySize() {
        QFETCH(int, certificateSize);
        QFETCH(QByteArray, object);
        CliFixture cli;
        // There are two ways into the slot. A certificate goes through the tool's own import; the
        // other objects are put straight into the card's state, since the import would refuse
        // them. From then on both kinds pass through the same commands, and only the expected
        // results differ.
        if (certificateSize > 0) {
            X509* cert = testcerts::ofDerSize(certificateSize);
            const QString file = dir_.filePath(QStringLiteral("sized.pem"));
            QVERIFY(writeFile(file, testcerts::pem(cert)));
            X509_free(cert);
            QCOMPARE(cli.run({"piv", "import", "9c", file, "--stdin"}, lines({kDefaultKey})), 0);
        } else {
            cli.setState("piv.object.5FC10A", object.toStdString());
        }
        const bool readable = certificateSize > 0;

        QCOMPARE(cli.run({"piv", "info", "--json"}), 0);
        QCOMPARE(cli.err(), QString());
        const QJsonObject slot = jsonOf(cli.out()).value("slots").toArray().at(1).toObject();
        QCOMPARE(slot.value("slot").toString(), QStringLiteral("9c"));
        // "unreadable" is a third state beside "empty" and "certificate". An object that cannot be
        // parsed must not be shown as an empty slot, because a person might then write over it
        // without knowing.
        QCOMPARE(slot.value("state").toString(), readable ? QStringLiteral("certificate") : QStringLiteral("unreadable"));
        QCOMPARE(cli.run({"piv", "info"}), 0);
        QVERIFY2(cli.out().contains(readable ? QStringLiteral("Sized, expires") : QStringLiteral("certificate present but not readable")),
                 qPrintable(cli.out()));
        // The health report reads the slots as well. It has to finish with status 0 and without an
        // error line for every one of these objects.
        QCOMPARE(cli.run({"health"}), 0);
        QCOMPARE(cli.err(), QString());

        const QString out = dir_.filePath(QStringLiteral("sized-out.pem"));
        QFile::remove(out);
        // Status 1 and no file when the object is no certificate. The old output file was removed
        // just before, so its presence afterwards depends on this run alone.
        QCOMPARE(cli.run({"piv", "export", "9c", out}), readable ? 0 : 1);
        QCOMPARE(QFile::exists(out), readable);
        if (!readable)
            QVERIFY(cli.err().contains(QLatin1String("slot 9c holds an object that cannot be read as a certificate; nothing was written")));

        // Deleting must not need the object to be readable; otherwise a slot filled by another
        // program could not be cleared with the tool at all.
        QCOMPARE(cli.run({"piv", "delete", "9c", "--stdin", "--force"}, lines({kDefaultKey})), 0);
        QCOMPARE(cli.out(), QStringLiteral("Certificate in slot 9c deleted.\n"));
        QCOMPARE(cli.state("piv.object.5FC10A"), std::string());
    }

    // Export through symbolic links: the question names the file that is replaced (where
    // the link leads, also when no file is there yet); a link another user left in a
    // folder everyone may write to is not followed, as the kernel would not follow it.
    void exportThroughLinks() {
        CliFixture cli;
        QCOMPARE(cli.run({"piv", "import", "9a", certificateFile("linked.pem", "Linked"), "--stdin"}, lines({kDefaultKey})), 0);
        QTemporaryDir folder;
        const QString real = folder.filePath(QStringLiteral("real.pem"));
        const QString link = folder.filePath(QStringLiteral("link.pem"));
        // The link's target is a bare file name, which counts from the folder the link is in. The
        // messages below must name the full path of the target, so the tool has to resolve the
        // link and not just repeat it.
        QVERIFY(QFile::link(QStringLiteral("real.pem"), link));

        // A link to no file yet is asked about as an existing file, naming its target.
        QCOMPARE(cli.run({"piv", "export", "9a", link}), 2);
        QVERIFY2(cli.err().contains(QStringLiteral("replacing the existing file %1 needs a confirmation").arg(real)), qPrintable(cli.err()));
        QVERIFY(!QFile::exists(real));
        cli.console.terminal = true;
        // On the terminal a "n" ends the run with status 1, as a decision of the person, while the
        // missing confirmation above was status 2. The question names the file that would be
        // written and not the link that was typed.
        QCOMPARE(cli.run({"piv", "export", "9a", link}, lines({"n"})), 1);
        QVERIFY2(cli.err().startsWith(QStringLiteral("Replace %1? [y/N] ").arg(real)), qPrintable(cli.err()));
        QCOMPARE(cli.run({"piv", "export", "9a", link}, lines({"y"})), 0);
        cli.console.terminal = false;
        // The export wrote through the link. The link must still be a link, with the certificate
        // in the file it leads to; replacing the link by a new file would pass a check of the
        // content alone.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(SlotCertificate::fromPemFile(real)->subjectDisplayName(), QStringLiteral("Linked"));

        // Skipping ends the function at this point. What comes before has already been tested for
        // every user; what follows needs a link and a folder that belong to someone else and so
        // runs only as root.
        if (!plantedlink::canPlant()) QSKIP("giving a link and a folder to other users needs root");
        const QString planted = plantedlink::plant(folder.filePath(QStringLiteral("shared")), real, true);
        QVERIFY(!planted.isEmpty());
        QVERIFY(writeFile(real, "the user's own file"));
        // Directly, at the end of a chain of the user's own links, and a link to a folder
        // met on the way (drop/out -> ../victim/).
        const QString chain = folder.filePath(QStringLiteral("chain.pem"));
        QVERIFY(QFile::link(planted, chain));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("victim")));
        const QString victim = folder.filePath(QStringLiteral("victim/cert.pem"));
        QVERIFY(writeFile(victim, "the user's own file"));
        const QString out = plantedlink::plant(folder.filePath(QStringLiteral("drop")), QStringLiteral("../victim/"), true,
                                               plantedlink::kOtherUser, QStringLiteral("out"));
        QVERIFY(!out.isEmpty());
        // Each pair holds the path given to the tool and the link that the message must name. They
        // differ where the trouble lies further along: "chain" is the user's own link and leads to
        // the planted one, and for "out/cert.pem" it is a folder on the way that is the other
        // user's link.
        const QList<QPair<QString, QString>> refused{{planted, planted}, {chain, planted}, {out + QStringLiteral("/cert.pem"), out}};
        for (const auto& [name, notFollowed] : refused) {
            // --force is given and must not help. It answers the question whether a file may be
            // replaced, not whether another user's link may be followed.
            QCOMPARE(cli.run({"piv", "export", "9a", name, "--force"}), 2);
            QVERIFY(cli.oneErrorLine());
            QVERIFY2(cli.err().contains(QStringLiteral("cannot write %1: %2 is a symbolic link of another user in a folder everyone may write to; it is not followed")
                                            .arg(name, notFollowed)),
                     qPrintable(cli.err()));
            // Both possible targets are read after each attempt. A refusal that came only after
            // the target had been opened for writing would leave it empty and show up here.
            for (const QString& kept : {real, victim}) {
                QFile file(kept);
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll(), QByteArray("the user's own file"));
            }
        }
    }

    // A certificate request is written as an export is: through the user's own links (one
    // to no file yet asked about as a file, naming where it leads), never through another
    // user's link in a folder everyone may write to, at the end or on the way; refused
    // before the key is asked for anything.
    void requestThroughLinks() {
        CliFixture cli;
        // A request is signed by the key in the slot, so there has to be a key before any of the
        // paths can be tried.
        QCOMPARE(cli.run({"piv", "generate", "9a", "--algorithm", "p256", "--stdin"}, lines({kDefaultKey, kDefaultPin})), 0);
        QTemporaryDir folder;
        const QString real = folder.filePath(QStringLiteral("real.csr"));
        const QString dangling = folder.filePath(QStringLiteral("dangling.csr"));
        QVERIFY(QFile::link(QStringLiteral("real.csr"), dangling));
        // Builds the arguments for one output path, with the PIN taken from standard input. The
        // cases that need --force append it to the list that comes back.
        const auto request = [](const QString& file) {
            return QStringList{"piv", "request", "9a", file, "--subject", "CN=Linked", "--stdin"};
        };

        cli.clearReceived();
        QCOMPARE(cli.run(request(dangling), lines({kDefaultPin})), 2);
        QVERIFY2(cli.err().contains(QStringLiteral("replacing the existing file %1 needs a confirmation").arg(real)), qPrintable(cli.err()));
        // The question about the output file is settled before the card is spoken to, so a PIN is
        // not spent on a request that could not be stored. The record was cleared after the key
        // was generated, which did reach the card.
        QCOMPARE(cli.received(), std::size_t(0));
        QVERIFY(!QFile::exists(real));
        cli.console.terminal = true;
        // The arguments are written out here because on a terminal --stdin is left off. Only the
        // answer "n" is supplied: the question comes before the PIN is asked for.
        QCOMPARE(cli.run({"piv", "request", "9a", dangling, "--subject", "CN=Linked"}, lines({"n"})), 1);
        QVERIFY2(cli.err().startsWith(QStringLiteral("Replace %1? [y/N] ").arg(real)), qPrintable(cli.err()));
        cli.console.terminal = false;
        QCOMPARE(cli.run(request(dangling) << "--force", lines({kDefaultPin})), 0);
        QVERIFY(QFileInfo(dangling).isSymLink());
        QFile written(real);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("-----BEGIN CERTIFICATE REQUEST-----\n"));

        // As in the test of the export, the cases above run for every user and those below only as
        // root.
        if (!plantedlink::canPlant()) QSKIP("giving a link and a folder to other users needs root");
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("victim")));
        const QString victim = folder.filePath(QStringLiteral("victim/cert.pem"));
        QVERIFY(writeFile(victim, "the user's own file"));
        const QString planted = plantedlink::plant(folder.filePath(QStringLiteral("shared")), victim, true);
        const QString out = plantedlink::plant(folder.filePath(QStringLiteral("drop")), QStringLiteral("../victim/"), true,
                                               plantedlink::kOtherUser, QStringLiteral("out"));
        QVERIFY(!planted.isEmpty() && !out.isEmpty());
        // Here the planted link leads straight to the victim's file, so one file is enough to
        // check after both attempts.
        const QList<QPair<QString, QString>> refused{{planted, planted}, {out + QStringLiteral("/cert.pem"), out}};
        for (const auto& [name, link] : refused) {
            cli.clearReceived();
            QCOMPARE(cli.run(request(name) << "--force", lines({kDefaultPin})), 2);
            QVERIFY(cli.oneErrorLine());
            QVERIFY2(cli.err().contains(QStringLiteral("cannot write %1: %2 is a symbolic link of another user in a folder everyone may write to; it is not followed")
                                            .arg(name, link)),
                     qPrintable(cli.err()));
            QCOMPARE(cli.received(), std::size_t(0));
            QFile file(victim);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("the user's own file"));
        }
    }

    // Names from outside holding %1, %2, %3 (a file's, a certificate's subject) are shown
    // as they are, whatever else the message says: each message is filled in one pass.
    void outsideTextHoldingMarkers_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");  // on standard output after 0, else on standard error
        QTest::addColumn<bool>("terminal");
        X509* big = testcerts::ofDerSize(4088);
        // Text filled in by several calls of arg(), one after the other, goes wrong with such
        // names. "%1 in %2" given "%2 x" becomes "%2 x in %2", and the next value, 9c, then lands
        // in both places: "9c x in 9c". The names here hold the markers that would be caught in
        // this way, and the expected texts are joined with + so that the test does not fall into
        // the same trap.
        const QString bigFile = dir_.filePath(QStringLiteral("big%1 %2 %3.pem"));
        QVERIFY(writeFile(bigFile, testcerts::pem(big)));
        X509_free(big);
        // Both the file name and the certificate's subject carry markers. The test itself imports
        // this file by its name into slot 9a before each row, so it has to be made here, before
        // the rows are run.
        const QString marked = certificateFile("marked %3%1.pem", "%2 Mallory %1");
        const QString written = dir_.filePath(QStringLiteral("out %1%3.pem"));
        const QString nowhere = dir_.filePath(QStringLiteral("none %1/x %2.pem"));
        QTest::newRow("too large for a slot") << QStringList{"piv", "import", "9c", bigFile, "--stdin"} << 2
                                              << "the certificate in " + bigFile + " is too large for a slot (4088 bytes, at most 4087); nothing was sent"
                                              << false;
        QTest::newRow("imported") << QStringList{"piv", "import", "9c", marked, "--stdin"} << 0
                                  << "Certificate (%2 Mallory %1) imported into slot 9c." << false;
        QTest::newRow("asked before replacing") << QStringList{"piv", "import", "9a", marked} << 1
                                                << "Slot 9a holds a certificate (%2 Mallory %1). Replace it?" << true;
        QTest::newRow("exported") << QStringList{"piv", "export", "9a", written} << 0
                                  << "Certificate of slot 9a written to " + written + "." << false;
        QTest::newRow("a file that would be replaced") << QStringList{"piv", "export", "9a", marked} << 2
                                                       << "replacing the existing file " + marked + " needs a confirmation" << false;
        QTest::newRow("a folder that is not there") << QStringList{"piv", "export", "9a", nowhere} << 2
                                                    << "cannot write " + nowhere + ": " + systemWords(ENOENT) << false;
    }
    void outsideTextHoldingMarkers() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, says);
        QFETCH(bool, terminal);
        CliFixture cli;
        // Every row starts with the marked certificate in slot 9a. The export rows need something
        // to export, and the row with the question needs a slot that is already in use.
        QCOMPARE(cli.run({"piv", "import", "9a", dir_.filePath(QStringLiteral("marked %3%1.pem")), "--stdin"}, lines({kDefaultKey})), 0);
        cli.console.terminal = terminal;
        // One line serves all rows: on the terminal it is the "n" to the question, otherwise the
        // management key. The export rows read no secret and leave it unread.
        QCOMPARE(cli.run(args, lines({terminal ? QByteArray("n") : kDefaultKey})), status);
        QVERIFY2((status == 0 ? cli.out() : cli.err()).contains(says), qPrintable(cli.out() + cli.err()));
    }

    // Replacing or deleting what a slot holds: asked on a terminal, --force otherwise.
    void destructiveSteps() {
        CliFixture cli;
        const QString pem = certificateFile("first.pem", "First");
        QCOMPARE(cli.run({"piv", "import", "9d", pem, "--stdin"}, lines({kDefaultKey})), 0);
        // The object of slot 9d, kept as the reference for all the refusals that follow.
        const std::string object = cli.state("piv.object.5FC10B");
        QVERIFY(!object.empty());

        QCOMPARE(cli.run({"piv", "delete", "9d", "--stdin"}, lines({kDefaultKey})), 2);
        QVERIFY(cli.err().contains(QLatin1String("deleting the certificate in slot 9d needs a confirmation")));
        // Only the management key is supplied, although a generation in this slot also needs the
        // PIN. It makes no difference, because the missing confirmation ends the run first.
        QCOMPARE(cli.run({"piv", "generate", "9d", "--stdin"}, lines({kDefaultKey})), 2);
        QCOMPARE(cli.run({"piv", "import", "9d", certificateFile("second.pem", "Second"), "--stdin"}, lines({kDefaultKey})), 2);
        QCOMPARE(cli.state("piv.object.5FC10B"), object);

        // On a terminal the answer decides; anything but yes keeps the slot.
        cli.console.terminal = true;
        QCOMPARE(cli.run({"piv", "delete", "9d"}, lines({"n"})), 1);
        QVERIFY(cli.err().startsWith(QLatin1String("Delete the certificate in slot 9d (First)? [y/N] ")));
        QVERIFY(cli.err().endsWith(QLatin1String("ombrel-key: cancelled; nothing was changed\n")));
        QCOMPARE(cli.state("piv.object.5FC10B"), object);
        // The order of the two lines is the order in which the command asks: first the answer to
        // the question, then the management key. A "no" therefore never costs the person the
        // typing of a secret.
        QCOMPARE(cli.run({"piv", "delete", "9d"}, lines({"yes", kDefaultKey})), 0);
        QCOMPARE(cli.state("piv.object.5FC10B"), std::string());
        cli.console.terminal = false;

        // With nothing in the slot there is nothing to confirm, so the run ends with 0 without
        // --force. Deleting twice gives the same result as deleting once.
        QCOMPARE(cli.run({"piv", "delete", "9d", "--stdin"}, lines({kDefaultKey})), 0);
        QCOMPARE(cli.out(), QStringLiteral("Slot 9d holds no certificate: nothing to delete.\n"));

        QCOMPARE(cli.run({"piv", "generate", "9e", "--stdin"}, lines({kOtherKey})), 1);
        QVERIFY(cli.err().contains(QLatin1String("wrong management key; nothing was changed")));
        QCOMPARE(cli.state("piv.object.5FC101"), std::string());
        // For slot 9e the management key alone is enough, while the generations in the other slots
        // on the key itself are also given the PIN.
        QCOMPARE(cli.run({"piv", "generate", "9e", "--stdin"}, lines({kDefaultKey})), 0);
        QVERIFY(cli.out().startsWith(QLatin1String("New RSA 2048 key pair made on the key, and a self-signed certificate, in slot 9e, expires ")));
        // The modulus is kept as hexadecimal text: 512 digits are 256 bytes, which is 2048 bits.
        // It shows that the default, with no algorithm named, is an RSA key of that size.
        QCOMPARE(cli.state("piv.key.9E.modulus").size(), std::size_t(512));
        // The slot is in use now, so --force is needed. With --on-computer the message no longer
        // says that the key was made on the key, and the test checks that the two wordings are
        // kept apart.
        QCOMPARE(cli.run({"piv", "generate", "9e", "--stdin", "--force", "--on-computer"}, lines({kDefaultKey})), 0);
        QVERIFY(cli.out().startsWith(QLatin1String("New key pair and self-signed certificate in slot 9e, expires ")));
    }

    // Keys made on the key: generation, requests and SSH lines, and the key check on import.
    void keysMadeOnTheKey() {
        CliFixture cli;
        // The management key is right and the PIN is wrong. The PIN has to be checked before the
        // key pair is made, or the slot would end up with a key that has no certificate; the empty
        // object on the next check but one shows that nothing was written.
        QCOMPARE(cli.run({"piv", "generate", "9a", "--algorithm", "p256", "--stdin"}, lines({kDefaultKey, "99999999"})), 1);
        QVERIFY2(cli.err().contains(QLatin1String("wrong PIN, 2 tries left; nothing was changed")), qPrintable(cli.err()));
        QCOMPARE(cli.state("piv.object.5FC105"), std::string());
        QCOMPARE(cli.run({"piv", "generate", "9a", "--algorithm", "p256", "--stdin"}, lines({kDefaultKey, kDefaultPin})), 0);
        QVERIFY2(cli.out().startsWith(QLatin1String("New ECC P-256 key pair made on the key, and a self-signed certificate, in slot 9a, expires ")),
                 qPrintable(cli.out() + cli.err()));
        QVERIFY(!cli.state("piv.key.9A.ecP256").empty());

        QCOMPARE(cli.run({"piv", "ssh-key", "9a"}), 0);
        QVERIFY2(cli.out().startsWith(QLatin1String("ecdsa-sha2-nistp256 AAAAE2VjZHNhLXNoYTItbmlzdHAyNTYA")), qPrintable(cli.out()));
        QVERIFY(cli.out().endsWith(QLatin1String("-slot-9a\n")));
        QCOMPARE(cli.run({"piv", "ssh-key", "9c"}), 1);
        QVERIFY(cli.err().contains(QLatin1String("slot 9c holds no certificate to take its public key from: Generate a key first")));

        const QString request = dir_.filePath("request.pem");
        QCOMPARE(cli.run({"piv", "request", "9a", request, "--subject", "CN=Jane Doe,O=Example", "--san", "dns:host.example.com",
                          "--stdin"}, lines({kDefaultPin})), 0);
        QCOMPARE(cli.out(), QStringLiteral("Certificate request for the key in slot 9a written to %1.\n").arg(request));
        QFile written(request);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray pem = written.readAll();
        QVERIFY(pem.startsWith("-----BEGIN CERTIFICATE REQUEST-----\n"));
        // The BIO reads from the bytes of pem without copying them, so pem has to stay alive and
        // unchanged until the request has been parsed.
        const ossl::BioPtr bio(BIO_new_mem_buf(pem.constData(), pem.size()));
        const ossl::X509ReqPtr parsed(PEM_read_bio_X509_REQ(bio.get(), nullptr, nullptr, nullptr));
        QVERIFY(parsed);
        // The request carries the public key of the slot and is signed with the private one. A
        // result of 1 means that the two belong together, which shows that the signature really
        // came from the key in the slot.
        QCOMPARE(X509_REQ_verify(parsed.get(), X509_REQ_get0_pubkey(parsed.get())), 1);
        // An existing file is replaced only when asked.
        QCOMPARE(cli.run({"piv", "request", "9a", request, "--subject", "CN=Jane", "--stdin"}, lines({kDefaultPin})), 2);
        // --force gets past the existing file, so that what stops this run is the slot without a
        // key.
        QCOMPARE(cli.run({"piv", "request", "9c", request, "--subject", "CN=Jane", "--stdin", "--force"}, lines({kDefaultPin})), 1);
        QVERIFY(cli.err().contains(QLatin1String("Generate a key first")));

        // A CA's certificate for the slot's key goes in; one for another key only with --force.
        const std::string selfSigned = cli.state("piv.object.5FC105");
        // --force covers two things here: replacing the certificate that is there and taking one
        // that belongs to another key. The next check makes sure that the object really changed.
        QCOMPARE(cli.run({"piv", "import", "9a", certificateFile("other.pem", "Other"), "--stdin", "--force"}, lines({kDefaultKey})), 0);
        QCOMPARE(cli.state("piv.object.5FC105") == selfSigned, false);
        // A new key pair with a matching certificate brings the slot back in order, so that the
        // next import without --force starts from a matching pair.
        QCOMPARE(cli.run({"piv", "generate", "9a", "--stdin", "--force"}, lines({kDefaultKey, kDefaultPin})), 0);
        const std::string fresh = cli.state("piv.object.5FC105");
        cli.console.terminal = false;
        QCOMPARE(cli.run({"piv", "import", "9a", certificateFile("other2.pem", "Other"), "--stdin"}, lines({kDefaultKey})), 1);
        QVERIFY2(cli.err().startsWith(QLatin1String("ombrel-key: This certificate does not belong to the key in slot 9A: "
                                                    "the key could not be used with it\n")), qPrintable(cli.err()));
        // The certificate that fits the key must still be in the slot after the refusal.
        QCOMPARE(cli.state("piv.object.5FC105"), fresh);

        // A certificate from a CA for the slot's own key.
        QCOMPARE(cli.run({"piv", "export", "9a", dir_.filePath("self.pem")}), 0);
        QFile self(dir_.filePath("self.pem"));
        QVERIFY(self.open(QIODevice::ReadOnly));
        // The slot's public key is taken from its exported self-signed certificate. The bytes are
        // kept in a variable because the BIO on the next line reads them in place.
        const QByteArray selfPem = self.readAll();
        const ossl::BioPtr selfBio(BIO_new_mem_buf(selfPem.constData(), selfPem.size()));
        const ossl::X509Ptr selfCert(PEM_read_bio_X509(selfBio.get(), nullptr, nullptr, nullptr));
        QVERIFY(selfCert);
        // Puts together by hand what a CA would send back. The version value 2 stands for X.509
        // version 3, and the certificate is valid from now for 86400 seconds, one day.
        const ossl::X509Ptr fromCa(X509_new());
        X509_set_version(fromCa.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(fromCa.get()), 7);
        X509_gmtime_adj(X509_getm_notBefore(fromCa.get()), 0);
        X509_gmtime_adj(X509_getm_notAfter(fromCa.get()), 86400);
        // This is the line the case depends on: the public key is the one in the slot, while the
        // issuer is "Company CA" and the signature comes from another key. The import must accept
        // it because of the matching public key, whoever signed it.
        X509_set_pubkey(fromCa.get(), X509_get0_pubkey(selfCert.get()));
        testcerts::addAttributes(X509_get_subject_name(fromCa.get()), {{"CN", "Jane Doe"}});
        testcerts::addAttributes(X509_get_issuer_name(fromCa.get()), {{"CN", "Company CA"}});
        // Signing has to come last, because the signature covers all the fields set above.
        X509_sign(fromCa.get(), testcerts::rsaKey(), EVP_sha256());
        const QString caPath = dir_.filePath("fromca.pem");
        QVERIFY(writeFile(caPath, testcerts::pem(fromCa.get())));
        QCOMPARE(cli.run({"piv", "import", "9a", caPath, "--stdin", "--force"}, lines({kDefaultKey})), 0);
        QCOMPARE(cli.run({"piv", "info", "--json"}), 0);
        QVERIFY(cli.out().contains(QLatin1String("Jane Doe")));

        // A key that cannot make keys says so and offers the computer.
        cli.cards.front()->applet<sim::SimPivApplet>()->forceStatus(0x47, 0x6D00);
        // The card was just told to answer GENERATE with 6D00, the status for an instruction it
        // does not support. That is no damage to the slot, so the message says that nothing was
        // changed and names the option that makes the key on the computer.
        QCOMPARE(cli.run({"piv", "generate", "9d", "--stdin"}, lines({kDefaultKey, kDefaultPin})), 1);
        QVERIFY(cli.err().contains(QLatin1String("this key cannot make key pairs itself; nothing was changed. Give --on-computer")));
        QCOMPARE(cli.state("piv.object.5FC10B"), std::string());
    }

    // Output that does not reach its place fails the run, as coreutils do: status 1 and one
    // line "write error" on standard error, whatever the command.
    void outputFailures_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        // The rows are of different kinds: output that needs no key, JSON, a listing, the doctor,
        // and a command whose only output is the line saying that the change was made.
        QTest::newRow("help") << QStringList{"--help"} << QByteArray();
        QTest::newRow("version") << QStringList{"--version"} << QByteArray();
        QTest::newRow("info as JSON") << QStringList{"info", "--json"} << QByteArray();
        QTest::newRow("piv info") << QStringList{"piv", "info"} << QByteArray();
        QTest::newRow("doctor") << QStringList{"doctor"} << QByteArray();
        QTest::newRow("a change, said done") << QStringList{"piv", "change-pin", "--stdin"} << lines({kDefaultPin, "123456"});
    }
    void outputFailures() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        CliFixture cli;
        // Makes writing to standard output fail with "no space left". The expected error line is
        // compared as a whole, so no success message or second error may come with it.
        cli.console.outWriteError = ENOSPC;
        QCOMPARE(cli.run(args, input), 1);
        QCOMPARE(cli.err(), QStringLiteral("ombrel-key: write error: %1\n").arg(systemWords(ENOSPC)));
        QCOMPARE(cli.out(), QString());
    }

    // A generated management key is set on the card only once it was written out and
    // flushed: when standard output fails, the card keeps its key and the command says so.
    void generatedKeyWrittenFirst_data() {
        QTest::addColumn<int>("writeError");
        QTest::addColumn<int>("syncError");
        // In each row one of the two numbers is an errno value and the other is 0 for no error.
        // The last row lets the write succeed and only the sync fail, which is the case a check of
        // the write alone would miss.
        QTest::newRow("full disk") << ENOSPC << 0;
        QTest::newRow("closed pipe") << EPIPE << 0;
        QTest::newRow("written, but the sync fails") << 0 << EIO;
    }
    void generatedKeyWrittenFirst() {
        QFETCH(int, writeError);
        QFETCH(int, syncError);
        const QStringList generate{"piv", "change-management-key", "--stdin", "--generate"};
        CliFixture cli;
        cli.console.outWriteError = writeError;
        cli.console.outSyncError = syncError;
        QCOMPARE(cli.run(generate, lines({kDefaultKey})), 1);
        // The line end in front of the error belongs to the warning that the key is shown only
        // once, which was already on standard error when the output failed. The error names
        // whichever of the two faults the row has set.
        QVERIFY2(cli.err().endsWith(QStringLiteral("\nombrel-key: write error: %1; the management key was not changed\n")
                                        .arg(systemWords(writeError != 0 ? writeError : syncError))),
                 qPrintable(cli.err()));
        QCOMPARE(cli.err().count(QLatin1Char('\n')), 2);   // the warning, then the error
        QCOMPARE(cli.stateUpper("piv.mgmtKey"), QString::fromLatin1(kDefaultKey).toUpper());
        // Had the tool authenticated to the card before writing the key out, the count would be
        // higher. It shows the order and not only the result, since an unchanged key could also
        // come from a change that was refused.
        QCOMPARE(cli.received(), std::size_t(2));   // the serial number read alone

        // Written and flushed once, then set.
        cli.console.outWriteError = 0;
        cli.console.outSyncError = 0;
        QCOMPARE(cli.run(generate, lines({kDefaultKey})), 0);
        QCOMPARE(cli.console.syncs, 1);
        // What was printed and what the card now holds must be the same key.
        QCOMPARE(cli.stateUpper("piv.mgmtKey"), cli.out().trimmed().toUpper());

        // A key the card then refuses to take: the person is told the printed one is not set.
        const QString inForce = cli.stateUpper("piv.mgmtKey");
        // The run before has replaced the factory key, so giving it as the current key is wrong
        // this time. By then the new key has already been printed, and the message has to say that
        // it is worthless.
        QCOMPARE(cli.run(generate, lines({kDefaultKey})), 1);
        QVERIFY(cli.err().endsWith(QLatin1String("ombrel-key: wrong management key; nothing was changed; the key printed was not set\n")));
        QCOMPARE(cli.stateUpper("piv.mgmtKey"), inForce);
    }

    // A key that will not tell its serial number: info says what it answered, as it does for
    // the version; a key that stops answering is an error naming the real failure.
    void infoWithoutSerial() {
        CliFixture cli;
        // The card now answers the read of its serial number with 6A82. That is an answer and not
        // a failure, so info goes on, ends with 0 and prints the status in place of the number.
        cli.cards.front()->identity().cplcStatus = 0x6A82;
        QCOMPARE(cli.run({"info"}), 0);
        QCOMPARE(cli.err(), QString());
        QVERIFY2(cli.out().contains(QLatin1String("Serial number:  not told by the key (it answered 6A82)\n")), qPrintable(cli.out()));
        QVERIFY(cli.out().contains(QLatin1String("Version:        5.7\n")));
        QCOMPARE(cli.run({"info", "--json"}), 0);
        // In JSON the field stays and holds an empty string. The comparison with a QJsonValue
        // would fail for null as well as for a missing field.
        QCOMPARE(jsonOf(cli.out()).value("serial"), QJsonValue(QString()));

        CliFixture failing;
        failing.pcsc.failTransmitAt(2);   // the serial number read
        QCOMPARE(failing.run({"info"}), 4);
        QVERIFY(failing.oneErrorLine());
        QVERIFY2(failing.err().contains(QLatin1String("the key stopped answering: ")), qPrintable(failing.err()));
        // When an exchange fails, the reason must be that of the failure. The text for a success
        // code, printed as the reason by mistake, would contain this word.
        QVERIFY(!failing.err().contains(QLatin1String("successful"), Qt::CaseInsensitive));
        QCOMPARE(failing.out(), QString());
    }

    // Names from outside (passkeys' sites and users, reader names, certificate names) are
    // printed with their control characters escaped, in text and in JSON alike.
    void namesFromOutside() {
        CliFixture cli(1, 1);
        QCOMPARE(cli.run({"fido2", "set-pin", "--stdin"}, lines({"246813"})), 0);
        sim::PlatformCredentialRequest request;
        request.rpId = "example.org";
        // The names carry real terminal sequences: this one would set the window title, and the
        // user name below would clear the screen. The display name holds U+009B, which does the
        // work of ESC and "[" in a single character. That literal is split in two because the
        // digits after \x9B would otherwise be read as part of the same escape.
        request.rpName = "Evil\x1B]0;title\x07";
        request.userId = "id-mallory";
        request.userName = "\x1B[2Jmallory";
        request.displayName = "M\xC2\x9B" "31m";
        // Creates the passkey through the authenticator's device, the way a site's registration
        // would, so the names reach the tool from the key and not from its command line.
        QCOMPARE(sim::makePlatformCredential(cli.fido.front()->port.path(), request, "246813"), FIDO_OK);

        QCOMPARE(cli.run({"fido2", "passkeys", "--stdin"}, lines({"246813"})), 0);
        QVERIFY2(plainText(cli.out()), qPrintable(cli.out()));
        // The text form shows the escape character as the four visible characters \x1B, and the
        // rest of the name stays as it is.
        QVERIFY(cli.out().contains(QLatin1String("  example.org  \\x1B[2Jmallory\n")));
        QCOMPARE(cli.run({"fido2", "passkeys", "--json", "--stdin"}, lines({"246813"})), 0);
        QVERIFY2(plainText(cli.out()), qPrintable(cli.out()));
        const QJsonObject passkey = jsonOf(cli.out()).value("passkeys").toArray().at(0).toObject();
        // In JSON the controls are escaped by the format itself: the raw output is plain, but a
        // parser gets back the exact name that was stored. Nothing is lost for a program that
        // compares names.
        QCOMPARE(passkey.value("rpName").toString(), QString::fromUtf8(request.rpName.c_str()));
        QCOMPARE(passkey.value("displayName").toString(), QString::fromUtf8(request.displayName.c_str()));
        const QString id = passkey.value("credentialId").toString();
        cli.console.terminal = true;
        // The PIN comes first and the answer second, the other way round from deleting a
        // certificate. The question names the passkey's user and site, and those can be read from
        // the key only with the PIN.
        QCOMPARE(cli.run({"fido2", "passkeys", "delete", id}, lines({"246813", "n"})), 1);
        QVERIFY2(plainText(cli.err()), qPrintable(cli.err()));
        QVERIFY(cli.err().contains(QLatin1String("Delete the passkey of \\x1B[2Jmallory for example.org?")));
        cli.console.terminal = false;

        const QString file = certificateFile("outside.pem", "J\xC3\xBCrgen\x1B[5m");
        QCOMPARE(cli.run({"piv", "import", "9a", file, "--stdin"}, lines({kDefaultKey})), 0);
        QVERIFY2(plainText(cli.out()), qPrintable(cli.out()));
        QCOMPARE(cli.run({"piv", "info"}), 0);
        // Only the control character is escaped. The accented letter must come through, so an
        // escape of everything outside ASCII would fail here.
        QVERIFY2(cli.out().contains(QStringLiteral("J\u00FCrgen\\x1B[5m, expires")), qPrintable(cli.out()));
        QVERIFY(plainText(cli.out()));
        QCOMPARE(cli.run({"piv", "info", "--json"}), 0);
        const QJsonObject cert = jsonOf(cli.out()).value("slots").toArray().at(0).toObject().value("certificate").toObject();
        // For certificate names the escaped form is part of the value itself, so a JSON parser
        // gets a backslash and not the escape character. This differs from the passkeys above,
        // whose names come back raw.
        QCOMPARE(cert.value("subjectDn").toString(), QStringLiteral("/CN=J\u00FCrgen\\x1B[5m"));

        CliFixture readers(0, 0);
        // A reader's name is text from outside as well. There is no key in this fixture, so the
        // doctor has only the reader to report.
        readers.pcsc.addReader("Other\x1B[31m Reader 00 00");
        QCOMPARE(readers.run({"doctor"}), 0);
        QVERIFY2(plainText(readers.out()), qPrintable(readers.out()));
        QVERIFY2(readers.out().contains(QLatin1String("Other\\x1B[31m Reader")), qPrintable(readers.out()));
    }

    void fido2() {
        CliFixture cli(0, 1);
        auto& authenticator = cli.fido.front()->authenticator;
        QCOMPARE(cli.run({"fido2", "info", "--json"}), 0);
        QJsonObject info = jsonOf(cli.out());
        QCOMPARE(info.value("device").toString(), QString::fromStdString(cli.fido.front()->port.path()));
        QCOMPARE(info.value("pinSet"), QJsonValue(false));
        // Without a PIN there is no count of tries to give. The field is there and null, and
        // together with device and pinSet it makes up the three fields counted next.
        QVERIFY(info.value("pinTriesLeft").isNull());
        QCOMPARE(info.size(), 3);

        QCOMPARE(cli.run({"fido2", "change-pin", "--stdin"}, lines({"1234", "5678"})), 1);
        QVERIFY(cli.err().contains(QLatin1String("no FIDO2 PIN is set yet")));
        QCOMPARE(cli.run({"fido2", "set-pin", "--stdin"}, lines({"246813"})), 0);
        QVERIFY(authenticator.hasPin());
        // set-pin works only once. With a PIN already in place the command is refused, and the
        // person has to use change-pin, which asks for the old one.
        QCOMPARE(cli.run({"fido2", "set-pin", "--stdin"}, lines({"135791"})), 1);
        QVERIFY(cli.err().contains(QLatin1String("a FIDO2 PIN is already set")));

        QCOMPARE(cli.run({"fido2", "change-pin", "--stdin"}, lines({"999999", "135791"})), 1);
        QVERIFY(cli.oneErrorLine());
        // The authenticator allows eight tries, so one wrong PIN leaves seven. The successful
        // change after it brings the count back to eight, which the JSON further down confirms.
        QVERIFY2(cli.err().contains(QLatin1String("wrong FIDO2 PIN; 7 tries left")), qPrintable(cli.err()));
        QCOMPARE(cli.run({"fido2", "change-pin", "--stdin"}, lines({"246813", "135791"})), 0);
        QCOMPARE(cli.run({"fido2", "info", "--json"}), 0);
        info = jsonOf(cli.out());
        QCOMPARE(info.value("pinSet"), QJsonValue(true));
        QCOMPARE(info.value("pinTriesLeft").toInt(-1), 8);

        QCOMPARE(cli.run({"fido2", "reset"}), 2);
        QVERIFY(cli.err().contains(QLatin1String("resetting the FIDO2 authenticator needs a confirmation")));
        QVERIFY(authenticator.hasPin());
        // Makes the authenticator refuse the reset. The error is compared as a whole because it
        // has to tell the person what to do, and the prompt for the touch must already stand
        // before it.
        authenticator.setRefuseReset(true);
        QCOMPARE(cli.run({"fido2", "reset", "--force"}), 1);
        QCOMPARE(cli.err(), QStringLiteral("Touch your key\nombrel-key: the key takes a reset only within 10 seconds of being "
                                           "plugged in: remove it, insert it again and run the reset at once; nothing was reset\n"));
        QVERIFY(authenticator.hasPin());
        authenticator.setRefuseReset(false);
        QCOMPARE(cli.run({"fido2", "reset", "--force"}), 0);
        QCOMPARE(cli.out(), QStringLiteral("FIDO2 authenticator reset.\n"));
        QVERIFY(!authenticator.hasPin());
    }

    // The reset waits for the touch: Ctrl+C ends the wait at the key, the key's timeout has a
    // status of its own, and a key known to be plugged in too long ago is not asked at all.
    void fido2ResetWaitsForTouch() {
        using namespace std::chrono_literals;
        using Touch = sim::SoftAuthenticator::Touch;
        CliFixture cli(0, 1);
        auto& key = cli.fido.front()->authenticator;
        QCOMPARE(cli.run({"fido2", "set-pin", "--stdin"}, lines({"246813"})), 0);
        // Counts the reset commands the authenticator received since the start, by their first
        // byte. The record is not cleared in this test, so the number grows from step to step.
        const auto resetsSent = [&key] {
            int sent = 0;
            for (const auto& request : key.receivedRequests()) sent += !request.empty() && request[0] == sim::ctap::cmd::kReset;
            return sent;
        };

        // One second over the ten the key allows. The tool knows the answer beforehand, so it must
        // not ask for a touch, and the count of resets sent stays at zero. After this the value
        // goes back to two seconds for the other cases.
        cli.pluggedAgo = 11s;
        QCOMPARE(cli.run({"fido2", "reset", "--force"}), 1);
        QVERIFY(cli.oneErrorLine());
        QVERIFY2(cli.err().contains(QLatin1String("plugged in more than 10 seconds ago")), qPrintable(cli.err()));
        QCOMPARE(resetsSent(), 0);
        cli.pluggedAgo = 2s;

        key.setTouch({Touch::When::Never, {}});
        std::atomic<bool> interrupted{false};
        // run() blocks while the authenticator waits for a touch that will not come, so the Ctrl+C
        // has to come from a second thread. That thread waits until the touch has been asked for,
        // at most 30 seconds, and only then signals the process; a signal sent at a guessed time
        // could arrive before the tool is ready for it.
        std::thread person([&key, &interrupted] {
            if (key.awaitTouchRequest(30s)) interrupted = ::kill(::getpid(), SIGINT) == 0;
        });
        const int cancelled = cli.run({"fido2", "reset", "--force"});
        // Joined before any check. A failing QVERIFY or QCOMPARE returns from the function, and
        // destroying a thread that was not joined would end the whole test program.
        person.join();
        QVERIFY(interrupted);
        // 130 is 128 and the number of SIGINT, 2, the status shells give for a program ended by
        // Ctrl+C. One reset has been sent by now, and the PIN is still there because it was
        // cancelled.
        QCOMPARE(cancelled, 130);
        QCOMPARE(cli.err(), QStringLiteral("Touch your key\nombrel-key: cancelled at the key; nothing was reset\n"));
        QCOMPARE(resetsSent(), 1);
        QVERIFY(key.hasPin());

        // Shortens the authenticator's wait so that the test need not sit through it. The message
        // still speaks of 30 seconds, since its text does not follow the simulated time.
        key.setUserActionTimeout(300ms);
        QCOMPARE(cli.run({"fido2", "reset", "--force"}), 5);
        QCOMPARE(cli.err(), QStringLiteral("Touch your key\nombrel-key: no touch within 30 seconds; nothing was reset\n"));
        QVERIFY(key.hasPin());

        // The touch comes after 200 ms, before the 300 ms timeout set above runs out. The prompt
        // is then all that appears on standard error.
        key.setTouch({Touch::When::After, 200ms});
        QCOMPARE(cli.run({"fido2", "reset", "--force"}), 0);
        QCOMPARE(cli.err(), QStringLiteral("Touch your key\n"));
        QVERIFY(!key.hasPin());
    }

    void passkeys() {
        CliFixture cli(0, 1);
        auto& port = cli.fido.front()->port;
        QCOMPARE(cli.run({"fido2", "passkeys", "--stdin"}, lines({"246813"})), 1);
        QVERIFY(cli.err().contains(QLatin1String("no FIDO2 PIN is set")));
        QCOMPARE(cli.run({"fido2", "set-pin", "--stdin"}, lines({"246813"})), 0);
        for (const char* user : {"alice", "bob"}) {
            sim::PlatformCredentialRequest request;
            request.rpId = "example.org";
            request.rpName = "Example";
            // A user id is bytes and not text, so the JSON gives it in hexadecimal: "id-bob" comes
            // out as 69642d626f62.
            request.userId = std::string("id-") + user;
            request.userName = user;
            request.displayName = std::string(user) + " Example";
            QCOMPARE(sim::makePlatformCredential(port.path(), request, "246813"), FIDO_OK);
        }

        QCOMPARE(cli.run({"fido2", "passkeys", "--json", "--stdin"}, lines({"246813"})), 0);
        const QJsonObject listing = jsonOf(cli.out());
        const QJsonArray passkeys = listing.value("passkeys").toArray();
        QCOMPARE(passkeys.size(), 2);
        // The names are collected in a set because the order in which the key lists its passkeys
        // is not what this test is about. The id of bob's passkey is kept on the way for the
        // deletions below.
        QSet<QString> users;
        QString bobId;
        for (const QJsonValue& value : passkeys) {
            const QJsonObject passkey = value.toObject();
            QCOMPARE(passkey.value("rpId").toString(), QStringLiteral("example.org"));
            QCOMPARE(passkey.value("rpName").toString(), QStringLiteral("Example"));
            const QString user = passkey.value("userName").toString();
            users << user;
            QCOMPARE(passkey.value("displayName").toString(), user + QStringLiteral(" Example"));
            QCOMPARE(passkey.value("userId").toString(), QString::fromLatin1(("id-" + user).toLatin1().toHex()));
            QVERIFY(QRegularExpression(QStringLiteral("^([0-9a-f]{2})+$")).match(passkey.value("credentialId").toString()).hasMatch());
            if (user == QLatin1String("bob")) bobId = passkey.value("credentialId").toString();
            QCOMPARE(passkey.value("protection").toInt(), 1);   // the lowest level, when none was asked
            // The seven fields checked above are all there are.
            QCOMPARE(passkey.size(), 7);
        }
        QCOMPARE(users, (QSet<QString>{"alice", "bob"}));
        QVERIFY(listing.value("remaining").toInt(-1) >= 0);

        QCOMPARE(cli.run({"fido2", "passkeys", "--stdin"}, lines({"999999"})), 1);
        QVERIFY(cli.err().contains(QLatin1String("wrong FIDO2 PIN; 7 tries left")));
        // "zz" is not hexadecimal, so it is bad input and status 2. "00ff" in the next run is well
        // formed but belongs to no passkey, and only the key can tell; that gives status 1.
        QCOMPARE(cli.run({"fido2", "passkeys", "delete", "zz", "--stdin", "--force"}, lines({"246813"})), 2);
        QCOMPARE(cli.run({"fido2", "passkeys", "delete", "00ff", "--stdin", "--force"}, lines({"246813"})), 1);
        QVERIFY(cli.err().contains(QLatin1String("no passkey with id 00ff")));
        QCOMPARE(cli.run({"fido2", "passkeys", "delete", bobId, "--stdin"}, lines({"246813"})), 2);
        QVERIFY(cli.err().contains(QLatin1String("deleting a passkey needs a confirmation")));
        // The id is printed in small letters and given back in capitals, and it must still match.
        // The message then names the user and the site, which a person can check more easily than
        // an id.
        QCOMPARE(cli.run({"fido2", "passkeys", "delete", bobId.toUpper(), "--stdin", "--force"}, lines({"246813"})), 0);
        QCOMPARE(cli.out(), QStringLiteral("Passkey of bob for example.org deleted.\n"));
        QCOMPARE(cli.run({"fido2", "passkeys", "--stdin"}, lines({"246813"})), 0);
        QVERIFY(cli.out().contains(QLatin1String("alice")));
        QVERIFY(!cli.out().contains(QLatin1String("bob")));

        CliFixture without(0, 1);
        // Takes the state of the authenticator, switches off credential management and puts it
        // back, which gives a key that can hold a PIN but cannot list its passkeys. The PIN is set
        // first so that a missing one is not the reason for the refusal.
        sim::SoftFidoState state = without.fido.front()->authenticator.state();
        state.credentialManagement = false;
        without.fido.front()->authenticator.setState(state);
        QCOMPARE(without.run({"fido2", "set-pin", "--stdin"}, lines({"246813"})), 0);
        QCOMPARE(without.run({"fido2", "passkeys", "--stdin"}, lines({"246813"})), 1);
        QVERIFY(without.oneErrorLine());
        QVERIFY(without.err().contains(QLatin1String("cannot list or delete passkeys")));
    }

    // The settings of CTAP 2.1: shown, changed with the PIN, refused as the key refuses them;
    // and each passkey's protection in the listing.
    void fido2Settings() {
        CliFixture cli(0, 1);
        auto& authenticator = cli.fido.front()->authenticator;
        QCOMPARE(cli.run({"fido2", "config", "--json"}), 0);
        QJsonObject config = jsonOf(cli.out());
        QCOMPARE(config.value("minPinLength").toInt(), 4);
        QCOMPARE(config.value("forcePinChange"), QJsonValue(false));
        QCOMPARE(config.value("alwaysUv"), QJsonValue(false));
        for (const char* offered : {"canSetMinPinLength", "canForcePinChange", "canSetAlwaysUv"})
            QCOMPARE(config.value(offered), QJsonValue(true));
        // Three current values and three flags for what can be changed make six fields.
        QCOMPARE(config.size(), 6);

        // Without a PIN: no PIN is asked, and no change can be forced.
        QCOMPARE(cli.run({"fido2", "config", "force-pin-change", "--force"}), 1);
        QVERIFY(cli.err().contains(QLatin1String("no FIDO2 PIN is set")));
        // No PIN has been set, so the command must not ask for one; it is given neither --stdin
        // nor input.
        QCOMPARE(cli.run({"fido2", "config", "min-pin-length", "5"}), 0);
        QCOMPARE(cli.out(), QStringLiteral("Minimum PIN length set to 5.\n"));
        // Four characters pass the tool's own check, which knows only the general minimum. The key
        // now asks for five, so it is the key that refuses, and the message gives its number.
        QCOMPARE(cli.run({"fido2", "set-pin", "--stdin"}, lines({"1234"})), 1);
        QVERIFY2(cli.err().contains(QLatin1String("the key refused the new FIDO2 PIN: this key asks for at least 5 characters")),
                 qPrintable(cli.err()));
        QCOMPARE(cli.run({"fido2", "set-pin", "--stdin"}, lines({"12345"})), 0);

        // With a PIN: a wrong one counts a try, lowering is refused before anything is sent.
        QCOMPARE(cli.run({"fido2", "config", "min-pin-length", "6", "--stdin"}, lines({"99999"})), 1);
        QVERIFY2(cli.err().contains(QLatin1String("wrong FIDO2 PIN; 7 tries left")), qPrintable(cli.err()));
        // Clears the record so that the check for a config request looks at the next run alone.
        authenticator.clearReceived();
        QCOMPARE(cli.run({"fido2", "config", "min-pin-length", "4", "--stdin"}, lines({"12345"})), 1);
        QVERIFY(cli.oneErrorLine());
        QVERIFY(cli.err().contains(QLatin1String("can only be raised: it is 5 now; nothing was sent")));
        QVERIFY(!sentConfig(authenticator));
        // The PIN in force, "12345", has five characters and the new minimum is six. The key
        // therefore demands a new PIN, and the tool has to say so together with its message of
        // success.
        QCOMPARE(cli.run({"fido2", "config", "min-pin-length", "6", "--stdin"}, lines({"12345"})), 0);
        QCOMPARE(cli.out(), QStringLiteral("Minimum PIN length set to 6.\n"
                                           "The FIDO2 PIN must now be changed before the key is used (fido2 change-pin).\n"));
        QCOMPARE(authenticator.state().minPinLength, std::size_t{6});
        QCOMPARE(cli.run({"fido2", "config"}), 0);
        QVERIFY(cli.out().contains(QLatin1String("PIN change required: yes")));

        // While the change is due the key takes nothing with the old PIN.
        QCOMPARE(cli.run({"fido2", "config", "always-uv", "on", "--stdin"}, lines({"12345"})), 1);
        QVERIFY(cli.err().contains(QLatin1String("must be changed before the key is used")));
        // Five characters again, one too few for the new minimum. The old PIN is right, so only
        // the new one can be refused. The next run, with six, clears the way for the settings that
        // follow.
        QCOMPARE(cli.run({"fido2", "change-pin", "--stdin"}, lines({"12345", "abcde"})), 1);
        QVERIFY2(cli.err().contains(QLatin1String("have at least 6 characters")), qPrintable(cli.err()));
        QCOMPARE(cli.run({"fido2", "change-pin", "--stdin"}, lines({"12345", "abcdef"})), 0);

        QCOMPARE(cli.run({"fido2", "config", "always-uv", "on", "--stdin"}, lines({"abcdef"})), 0);
        QVERIFY(authenticator.state().alwaysUv);
        authenticator.clearReceived();
        QCOMPARE(cli.run({"fido2", "config", "always-uv", "ON", "--stdin"}, lines({"abcdef"})), 0);   // already on
        QVERIFY(authenticator.state().alwaysUv);
        // Asking for the state the key is already in sends no config request. The word is accepted
        // in capitals as well.
        QVERIFY(!sentConfig(authenticator));
        QCOMPARE(cli.run({"fido2", "config", "force-pin-change", "--stdin"}, lines({"abcdef"})), 2);
        QVERIFY(cli.err().contains(QLatin1String("forcing a PIN change needs a confirmation")));
        QCOMPARE(cli.run({"fido2", "config", "force-pin-change", "--stdin", "--force"}, lines({"abcdef"})), 0);
        QVERIFY(authenticator.state().forcePinChange);

        // A key of the older model offers none of them.
        CliFixture older(0, 1);
        // The same switch as in the passkey test: without credential management the simulated key
        // stands for the older model, which offers no settings to change. Showing them still works
        // and ends with 0.
        sim::SoftFidoState state = older.fido.front()->authenticator.state();
        state.credentialManagement = false;
        older.fido.front()->authenticator.setState(state);
        QCOMPARE(older.run({"fido2", "config"}), 0);
        QVERIFY(older.out().contains(QLatin1String("Can be changed:      nothing")));
        QCOMPARE(older.run({"fido2", "config", "always-uv", "on"}), 1);
        QVERIFY(older.err().contains(QLatin1String("cannot be set to always require the PIN")));
    }

    void passkeyProtection() {
        CliFixture cli(0, 1);
        QCOMPARE(cli.run({"fido2", "set-pin", "--stdin"}, lines({"246813"})), 0);
        // One passkey for each level of protection, from the strictest to the weakest: 3, 2 and 1
        // in the JSON. The checks below go by position, so the order in which the passkeys are
        // made matters here.
        for (const auto& [user, level] : {std::pair<std::string, int>{"alice", FIDO_CRED_PROT_UV_REQUIRED},
                                          std::pair<std::string, int>{"bob", FIDO_CRED_PROT_UV_OPTIONAL_WITH_ID},
                                          std::pair<std::string, int>{"carol", FIDO_CRED_PROT_UV_OPTIONAL}}) {
            sim::PlatformCredentialRequest request;
            request.rpId = "example.org";
            request.userId = "id-" + user;
            request.userName = user;
            request.protection = level;
            QCOMPARE(sim::makePlatformCredential(cli.fido.front()->port.path(), request, "246813"), FIDO_OK);
        }
        QCOMPARE(cli.run({"fido2", "passkeys", "--stdin"}, lines({"246813"})), 0);
        const QStringList listed = cli.out().split(QLatin1Char('\n'));
        QVERIFY2(listed.value(0).endsWith(QLatin1String("  example.org  alice  (protection: always needs PIN)")), qPrintable(cli.out()));
        QVERIFY(listed.value(1).endsWith(QLatin1String("  example.org  bob  (protection: needs PIN when not listed)")));
        // The lowest level gets no remark in the listing. Because the line has to end with the
        // name, a remark added by mistake would be noticed.
        QVERIFY(listed.value(2).endsWith(QLatin1String("  example.org  carol")));
        QCOMPARE(cli.run({"fido2", "passkeys", "--json", "--stdin"}, lines({"246813"})), 0);
        const QJsonArray passkeys = jsonOf(cli.out()).value("passkeys").toArray();
        QCOMPARE(passkeys.size(), 3);
        QCOMPARE(passkeys.at(0).toObject().value("protection").toInt(), 3);
        QCOMPARE(passkeys.at(1).toObject().value("protection").toInt(), 2);
        QCOMPARE(passkeys.at(2).toObject().value("protection").toInt(), 1);
    }

    void fido2Devices() {
        // The first number is how many cards the fixture has, the second how many FIDO2 devices,
        // and the third, where given, how many of those may not be opened. Here there is a card,
        // but the FIDO2 commands must not count it as a key for them.
        CliFixture none(1, 0);
        QCOMPARE(none.run({"fido2", "info"}), 3);
        QVERIFY(none.oneErrorLine());
        QVERIFY(none.err().contains(QLatin1String("no FIDO2 key found")));

        CliFixture denied(0, 1, 1);
        // The device is there but cannot be opened, which is status 4 and not 3. The person needs
        // to mend the permissions and not look for a key.
        QCOMPARE(denied.run({"fido2", "set-pin", "--stdin"}, lines({"246813"})), 4);
        QVERIFY(denied.oneErrorLine());
        QVERIFY(denied.err().contains(QLatin1String("no permission to open the key's FIDO2 device")));
        QVERIFY(!denied.fido.front()->authenticator.hasPin());

        CliFixture two(0, 2);
        QCOMPARE(two.run({"fido2", "set-pin", "--stdin"}, lines({"246813"})), 3);
        QVERIFY(two.err().contains(QLatin1String("2 FIDO2 keys are connected")));
        // With two devices and no choice made, neither may get the PIN. Setting it on the wrong
        // one could be undone only by a reset, which also wipes its passkeys.
        QVERIFY(!two.fido[0]->authenticator.hasPin() && !two.fido[1]->authenticator.hasPin());
        const QString second = QString::fromStdString(two.fido[1]->port.path());
        QCOMPARE(two.run({"fido2", "set-pin", "--stdin", "--device", second}, lines({"246813"})), 0);
        QVERIFY(!two.fido[0]->authenticator.hasPin());
        QVERIFY(two.fido[1]->authenticator.hasPin());
        QCOMPARE(two.run({"fido2", "info", "--device", "/dev/hidraw99"}), 3);
    }

    // The connection doctor with the program's own services: what it found, each finding
    // with its fix, and nothing sent to the key.
    void doctor_data() {
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("deniedFido");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fixSays");
        // Each row is one situation with one expected finding. The last column is a fragment of
        // the advice, enough to show that it belongs to the finding beside it.
        QTest::newRow("key answers") << 1 << 0 << "keyAnswers" << "wait two seconds";
        QTest::newRow("no reader") << 0 << 0 << "noReader" << "Plug the key in";
        QTest::newRow("FIDO2 device denied") << 1 << 1 << "fidoAccessDenied" << "70-ombrel-key.rules";
    }

    void doctor() {
        QFETCH(int, keys);
        QFETCH(int, deniedFido);
        QFETCH(QString, kind);
        QFETCH(QString, fixSays);
        CliFixture cli(keys, 1, deniedFido);
        QCOMPARE(cli.run({"doctor", "--json"}), 0);
        QCOMPARE(cli.err(), QString());
        const QJsonArray findings = jsonOf(cli.out()).value("findings").toArray();
        // One finding only: the FIDO2 device of the fixture, where it can be opened, must not add
        // a second. Its three fields, kind, title and fix, are counted below.
        QCOMPARE(findings.size(), 1);
        const QJsonObject finding = findings.at(0).toObject();
        QCOMPARE(finding.value("kind").toString(), kind);
        const QString title = finding.value("title").toString();
        const QString fix = finding.value("fix").toString();
        QVERIFY(!title.isEmpty());
        QVERIFY2(fix.contains(fixSays), qPrintable(fix));
        QCOMPARE(finding.size(), 3);

        QCOMPARE(cli.run({"doctor"}), 0);
        QVERIFY(cli.out().startsWith(title + QLatin1Char('\n')));
        // The text form shows the same title and advice, with the advice indented by four spaces.
        // Only its first line is compared, because the advice may run over several.
        QVERIFY(cli.out().contains(QStringLiteral("\n    ") + fix.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n')));
        // Without a card there is nothing whose record could be read, so this check is made only
        // when the row has one. The authenticator is there in every row, and its record must be
        // empty too.
        if (keys > 0) QCOMPARE(cli.received(), std::size_t(0));
        QVERIFY(cli.fido.front()->authenticator.receivedRequests().empty());
    }

    // What needs attention, read without a PIN try and without asking for a secret.
    void health() {
        CliFixture cli;
        QCOMPARE(cli.run({"health", "--json"}), 0);
        QCOMPARE(cli.err(), QString());
        QJsonObject report = jsonOf(cli.out());
        QCOMPARE(report.value("serial").toString(), QStringLiteral("0000AAA0"));
        QCOMPARE(report.value("fidoChecked"), QJsonValue(true));
        QCOMPARE(report.value("notes"), QJsonValue(QJsonArray()));
        QCOMPARE(report.size(), 4);
        QJsonArray items = report.value("items").toArray();
        // Two items for a key fresh from the factory. The PIN is still the default as well but is
        // not reported, since finding that out would cost a try; the counts checked below stay at
        // three.
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).toObject(), (QJsonObject{{"kind", "factoryManagementKey"},
                                                      {"slot", QJsonValue()},
                                                      {"text", "The PIV management key is still the factory default"}}));
        QCOMPARE(items.at(1).toObject(),
                 (QJsonObject{{"kind", "noFidoPin"}, {"slot", QJsonValue()}, {"text", "No FIDO2 PIN is set"}}));
        QCOMPARE(cli.state("piv.pinTries"), std::string("3"));
        QCOMPARE(cli.state("piv.pukTries"), std::string("3"));

        // Two PIN tries used, a certificate near its end, the other two mended.
        const QString soon = certificateFile("soon.pem", "Near Its End", true,
                                             static_cast<std::time_t>(QDateTime::currentSecsSinceEpoch()) + 10 * 86400);
        // The certificate runs out ten days from now, reckoned from the clock at run time, so the
        // case does not age. The two runs after it settle the items reported above, and from here
        // on this card's management key is kOtherKey.
        QCOMPARE(cli.run({"piv", "import", "9d", soon, "--stdin"}, lines({kDefaultKey})), 0);
        QCOMPARE(cli.run({"piv", "change-management-key", "--stdin"}, lines({kDefaultKey, kOtherKey})), 0);
        QCOMPARE(cli.run({"fido2", "set-pin", "--stdin"}, lines({"246813"})), 0);
        for (int i = 0; i < 2; ++i) QCOMPARE(cli.run({"piv", "change-pin", "--stdin"}, lines({"11111111", "123456"})), 1);
        QCOMPARE(cli.run({"health", "--json"}), 0);
        items = jsonOf(cli.out()).value("items").toArray();
        // Again two items, but both are new ones: those about the factory key and the missing
        // FIDO2 PIN must be gone.
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).toObject(),
                 (QJsonObject{{"kind", "fewPinTries"}, {"slot", QJsonValue()}, {"text", "Only 1 PIV PIN try left"}}));
        QCOMPARE(items.at(1).toObject().value("kind").toString(), QStringLiteral("certificateExpiringSoon"));
        QCOMPARE(items.at(1).toObject().value("slot").toString(), QStringLiteral("9d"));
        QVERIFY(items.at(1).toObject().value("text").toString().startsWith(QLatin1String("Key Management certificate expires in")));
        QCOMPARE(items.at(1).toObject().value("keyType").toString(), QStringLiteral("ECC P-256"));
        QCOMPARE(items.at(1).toObject().value("keyOrigin").toString(), QStringLiteral("unknown"));
        // Two tries were used on purpose above and one is left. Had the health report tried a PIN
        // itself, this card would be blocked now.
        QCOMPARE(cli.state("piv.pinTries"), std::string("1"));

        QCOMPARE(cli.run({"health"}), 0);
        QVERIFY(cli.out().startsWith(QLatin1String("Serial number:  0000AAA0\nFIDO2:          checked (")));
        QVERIFY(cli.out().contains(QLatin1String("- Only 1 PIV PIN try left\n    fix: ombrel-key piv change-pin")));
        QVERIFY(cli.out().contains(QLatin1String("    fix: ombrel-key piv generate 9d, or piv import 9d FILE\n")));

        // An expired certificate of a retired slot is a note, not one more thing to fix.
        QCOMPARE(cli.run({"piv", "import", "82", certificateFile("old.pem", "Old Mail", true, testcerts::utcDay(2020, 2, 1)),
                          "--stdin"}, lines({kOtherKey})), 0);
        // The count of items stays at two although an expired certificate was added. It goes into
        // the notes instead, because an old key in a retired slot is kept for reading old messages
        // and nobody needs to renew it.
        QCOMPARE(cli.run({"health", "--json"}), 0);
        report = jsonOf(cli.out());
        QCOMPARE(report.value("items").toArray().size(), 2);
        const QJsonArray notes = report.value("notes").toArray();
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.at(0).toObject().value("kind").toString(), QStringLiteral("certificateExpired"));
        QCOMPARE(notes.at(0).toObject().value("slot").toString(), QStringLiteral("82"));
        QCOMPARE(cli.run({"health"}), 0);
        // The date is written month, day, year: the first of February 2020. The note has to be the
        // last line, after all the items, and it gives the kind of key.
        QVERIFY2(cli.out().endsWith(QLatin1String("note: Retired Key Management 1 certificate expired on 2-1-2020, "
                                                  "kept to decrypt older messages (ECC P-256 key)\n")),
                 qPrintable(cli.out()));
        QCOMPARE(cli.run({"piv", "delete", "82", "--stdin", "--force"}, lines({kOtherKey})), 0);

        // A card authentication certificate imported without its private key.
        X509* door = testcerts::make({{"CN", "Door"}}, {{"CN", "Test Issuer"}}, testcerts::utcDay(2030, 1, 1), 0,
                                     testcerts::rsaKey());
        const QString doorFile = dir_.filePath(QStringLiteral("door.pem"));
        // The certificate holds the public half of a test key that the card has no private half
        // of. The import goes through because the slot is empty, and the health report is what
        // must notice the mismatch.
        writeFile(doorFile, testcerts::pem(door));
        X509_free(door);
        QCOMPARE(cli.run({"piv", "import", "9e", doorFile, "--stdin"}, lines({kOtherKey})), 0);
        QCOMPARE(cli.run({"health"}), 0);
        QVERIFY2(cli.out().contains(QLatin1String("- Card Authentication certificate has no matching private key (RSA 2048 key)\n"
                                                  "    fix: ombrel-key piv generate 9e (a new key with its certificate), "
                                                  "or piv delete 9e\n")),
                 qPrintable(cli.out()));

        // No FIDO2 side to ask: said so, and no item about it.
        CliFixture cardOnly(1, 0);
        QCOMPARE(cardOnly.run({"health", "--json"}), 0);
        // The card is fresh from the factory, so only the item about its management key remains.
        // The missing FIDO2 PIN must not be reported, as nothing could be asked about it.
        report = jsonOf(cardOnly.out());
        QCOMPARE(report.value("fidoChecked"), QJsonValue(false));
        QCOMPARE(report.value("items").toArray().size(), 1);
        QCOMPARE(cardOnly.run({"health"}), 0);
        QVERIFY(cardOnly.out().contains(QLatin1String("FIDO2:          not checked (no FIDO2 key found")));
    }

    // Several keys: --serial chooses the card; the FIDO2 side is asked only when it is clear
    // which device belongs to that key.
    void healthAmongKeys() {
        // Two cards and one FIDO2 device. Nothing tells which card the device belongs to, so even
        // with --serial the FIDO2 side is left out, and the text form gives the reason.
        CliFixture cli(2, 1);
        QCOMPARE(cli.run({"health"}), 3);
        QVERIFY(cli.oneErrorLine());
        QVERIFY(cli.err().contains(QLatin1String("choose one with --serial")));
        QCOMPARE(cli.run({"health", "--serial", "0000AAA1", "--json"}), 0);
        QJsonObject report = jsonOf(cli.out());
        QCOMPARE(report.value("serial").toString(), QStringLiteral("0000AAA1"));
        QCOMPARE(report.value("fidoChecked"), QJsonValue(false));
        QCOMPARE(cli.run({"health", "--serial", "0000AAA1"}), 0);
        QVERIFY(cli.out().contains(QLatin1String("not checked (several keys are connected")));
        const QString device = QString::fromStdString(cli.fido.front()->port.path());
        // Naming the device settles the question, and the report then covers the FIDO2 side as
        // well. Its item about the missing PIN comes last, after those about the card.
        QCOMPARE(cli.run({"health", "--serial", "0000AAA1", "--device", device, "--json"}), 0);
        report = jsonOf(cli.out());
        QCOMPARE(report.value("fidoChecked"), QJsonValue(true));
        QCOMPARE(report.value("items").toArray().last().toObject().value("kind").toString(), QStringLiteral("noFidoPin"));
        // A device that was named but is not there is an error with status 3. The tool must not
        // fall back to a report about the card alone, so standard output stays empty.
        QCOMPARE(cli.run({"health", "--serial", "0000AAA1", "--device", "/dev/hidraw99"}), 3);
        QVERIFY(cli.oneErrorLine());
        QCOMPARE(cli.out(), QString());
    }
};

// Runs the tests with a core application only, so no display is needed. The generated moc file is
// included after it because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
