/*
 * Turns the argument list into one handler call and an exit status, and writes the help from the
 * same tables. run() hands over to dispatch(), which parses the options, matches the leading words
 * to a row of the command table, checks the arguments and options against that row, and only then
 * builds the Context and calls the handler. Afterwards run() checks that the output arrived. A new
 * command needs just a table row; a new option needs a flag, an entry in optionSpecs() and a line
 * in dispatch() that copies it into Options.
 */
#include "CommandLine.h"

#include "BuildSettings.h"
#include "Commands.h"

#include <QCommandLineParser>

#include <vector>

namespace cli {
namespace {

// Options a command accepts besides --help and --version.
enum Accepts : unsigned {
    // Each option has a bit of its own, so a table row can join several with | and dispatch() can
    // test one with &. A bit used twice would let a command accept an option it does not handle.
    kJson = 1u << 0,
    kSerial = 1u << 1,
    kStdin = 1u << 2,
    kForce = 1u << 3,
    kGenerate = 1u << 4,
    kDevice = 1u << 5,
    kAlgorithm = 1u << 6,
    kOnComputer = 1u << 7,
    kSubject = 1u << 8,
    kAltNames = 1u << 9,
};

// One row of the command table. The rows are filled by position, so the order of these members has
// to match the order of the values in commands().
struct Command {
    // The words are compared one by one with the start of the command line, so a command of two
    // words needs two entries here, not one string with a space.
    QStringList words;   // "piv", "export"
    QString synopsis;    // "SLOT FILE"
    const char* summary;   // translated where the help is written
    // Handlers count on this: dispatch() turns away any other number, so they read their arguments
    // by position without checking how many there are.
    int arguments;       // the positional arguments it takes, exactly
    // An option outside this set is refused, not ignored, so a handler that starts to use another
    // option needs its flag added here.
    unsigned accepts;
    int (*handler)(const Context&, const QStringList&);
};

// The table is built at the first call and lives until the program ends, so dispatch() can keep a
// pointer to a row. The summaries are only marked for translation here; helpText() translates them
// each time it runs, so they are not tied to the language of the first call. The order of rows is
// the order in the help and does not affect matching.
const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {{"list"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "the keys connected: serial number and reader"), 0, kJson, listKeys},
        {{"info"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "serial number, version, model, which applications answer"), 0, kJson | kSerial, showInfo},
        {{"piv", "info"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "PIN tries left, the certificate of each slot (subject, expiry)"), 0, kJson | kSerial, showPivInfo},
        {{"piv", "change-pin"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "change the PIV PIN (6 to 8 digits)"), 0, kSerial | kStdin, changePivPin},
        {{"piv", "change-puk"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "change the PUK (6 to 8 digits)"), 0, kSerial | kStdin, changePivPuk},
        {{"piv", "unblock-pin"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "unblock the PIV PIN with the PUK and set a new PIN"), 0, kSerial | kStdin, unblockPivPin},
        {{"piv", "change-management-key"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "change the management key (48 hex digits); --generate: a random one"),
         0, kSerial | kStdin | kGenerate, changeManagementKey},
        {{"piv", "export"}, "SLOT FILE", QT_TRANSLATE_NOOP("OmbrelKey", "write the slot's certificate to a PEM file"), 2, kSerial | kForce, exportCertificate},
        {{"piv", "import"}, "SLOT FILE", QT_TRANSLATE_NOOP("OmbrelKey", "write the certificate of a PEM file into the slot"), 2, kSerial | kStdin | kForce, importCertificate},
        {{"piv", "delete"}, "SLOT", QT_TRANSLATE_NOOP("OmbrelKey", "delete the slot's certificate"), 1, kSerial | kStdin | kForce, deleteCertificate},
        {{"piv", "generate"}, "SLOT", QT_TRANSLATE_NOOP("OmbrelKey", "new key pair made on the key, and a self-signed certificate, in the slot"), 1,
         kSerial | kStdin | kForce | kAlgorithm | kOnComputer, generateKey},
        {{"piv", "request"}, "SLOT FILE", QT_TRANSLATE_NOOP("OmbrelKey", "write a certificate request (PEM) signed by the slot's key"), 2,
         kSerial | kStdin | kForce | kSubject | kAltNames, requestCertificate},
        {{"piv", "ssh-key"}, "SLOT", QT_TRANSLATE_NOOP("OmbrelKey", "the slot's public key as an OpenSSH line"), 1, kSerial, showSshKey},
        {{"otp", "set"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "write a new OATH-OTP secret (32 to 64 hex digits)"), 0, kSerial | kStdin, setOtpSecret},
        {{"fido2", "info"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "whether a FIDO2 PIN is set, PIN tries left"), 0, kJson | kDevice, showFidoInfo},
        {{"fido2", "set-pin"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "set the first FIDO2 PIN (4 to 63 characters)"), 0, kDevice | kStdin, setFidoPin},
        {{"fido2", "change-pin"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "change the FIDO2 PIN"), 0, kDevice | kStdin, changeFidoPin},
        {{"fido2", "reset"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "reset the FIDO2 authenticator to its factory state"), 0, kDevice | kForce, resetFido},
        {{"fido2", "passkeys"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "the passkeys on the key (needs the FIDO2 PIN)"), 0, kJson | kDevice | kStdin, listPasskeys},
        {{"fido2", "passkeys", "delete"}, "ID", QT_TRANSLATE_NOOP("OmbrelKey", "delete one passkey (its id as listed)"), 1, kDevice | kStdin | kForce,
         deletePasskey},
        {{"fido2", "config"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "the FIDO2 settings: minimum PIN length, PIN change required, always require PIN"), 0,
         kJson | kDevice, showFidoConfig},
        {{"fido2", "config", "min-pin-length"}, "N", QT_TRANSLATE_NOOP("OmbrelKey", "raise the minimum FIDO2 PIN length (up to 63; never lowered)"), 1,
         kDevice | kStdin, setFidoMinPinLength},
        {{"fido2", "config", "force-pin-change"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "make the holder set a new FIDO2 PIN before the key is used"), 0,
         kDevice | kStdin | kForce, forceFidoPinChange},
        {{"fido2", "config", "always-uv"}, "on|off", QT_TRANSLATE_NOOP("OmbrelKey", "always require the FIDO2 PIN (some older services stop working)"), 1,
         kDevice | kStdin, setFidoAlwaysUv},
        {{"doctor"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "why no key is found (service, readers, FIDO2 device), a fix for each"), 0, kJson, runDoctor},
        {{"health"}, "", QT_TRANSLATE_NOOP("OmbrelKey", "what needs attention on the key; uses no PIN try, asks for no secret"), 0,
         kJson | kSerial | kDevice, checkHealth},
    };
    return table;
}

// Ties a flag to its parser option, so that dispatch() can go from an option found on the command
// line to the bit in a command's accepts.
struct OptionSpec {
    unsigned flag;
    QCommandLineOption option;
};

// Made anew at each call, with the descriptions translated at that moment. The order is the order
// in the help. The names are repeated as plain strings where dispatch() fills Options, so a rename
// has to be made in both places.
std::vector<OptionSpec> optionSpecs() {
    return {
        {kJson, QCommandLineOption(QStringLiteral("json"), OmbrelKey::tr("Machine-readable output (read commands)."))},
        {kSerial, QCommandLineOption(QStringLiteral("serial"),
                                     OmbrelKey::tr("The key with this serial number, when several are connected."),
                                     QStringLiteral("SERIAL"))},
        {kDevice, QCommandLineOption(QStringLiteral("device"),
                                     OmbrelKey::tr("The FIDO2 device at this path, when several keys are connected."),
                                     QStringLiteral("PATH"))},
        {kStdin, QCommandLineOption(QStringLiteral("stdin"),
                                    OmbrelKey::tr("Read secrets from standard input, one a line, in the order they are asked."))},
        {kForce, QCommandLineOption(QStringLiteral("force"),
                                    OmbrelKey::tr("Go ahead without asking (replace, delete, reset)."))},
        {kGenerate, QCommandLineOption(QStringLiteral("generate"),
                                       OmbrelKey::tr("piv change-management-key: make a random key, print it once, then set it."))},
        {kAlgorithm, QCommandLineOption(QStringLiteral("algorithm"),
                                        OmbrelKey::tr("piv generate: rsa2048 (the default), p256 or p384."),
                                        QStringLiteral("ALG"))},
        {kOnComputer, QCommandLineOption(QStringLiteral("on-computer"),
                                         OmbrelKey::tr("piv generate: make an RSA-2048 key on this computer and import it, for keys that cannot make keys."))},
        {kSubject, QCommandLineOption(QStringLiteral("subject"),
                                      OmbrelKey::tr("piv request: \"CN=name,O=organisation,OU=unit,C=country,E=e-mail\" (CN required)."),
                                      QStringLiteral("NAME"))},
        {kAltNames, QCommandLineOption(QStringLiteral("san"),
                                       OmbrelKey::tr("piv request: alternative names, \"email:ADDRESS,dns:NAME,...\"."),
                                       QStringLiteral("NAMES"))},
    };
}

// Kept out of optionSpecs() because it has no flag: dispatch() answers it before it looks for a
// command, so the check of accepted options does not concern it.
const QCommandLineOption& helpOption() {
    static const QCommandLineOption option(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                           OmbrelKey::tr("Show this help."));
    return option;
}

// Separate for the same reason as helpOption(), and likewise a single object shared by the parser
// and the help.
const QCommandLineOption& versionOption() {
    static const QCommandLineOption option(QStringList{QStringLiteral("V"), QStringLiteral("version")},
                                           OmbrelKey::tr("Show the version."));
    return option;
}

// Prints the message on the error stream and returns kExitUsage, so each refusal in dispatch() is
// a single return that is reached before any handler runs.
int usage(Console& console, const QString& message) {
    console.err(OmbrelKey::tr("ombrel-key: %1 (see ombrel-key --help)\n").arg(message));
    return kExitUsage;
}

}  // namespace

// The help's paragraphs and headings are translated one by one; the blank lines between
// them, the indentation and the columns are laid out here, so a translation lines up.
QString helpText() {
    QString text = OmbrelKey::tr("Usage: ombrel-key [OPTIONS] COMMAND [ARGUMENTS]") + QStringLiteral("\n\n") +
                   OmbrelKey::tr("Looks after Ombrel FIDO2 keys from the command line, with the same code as the\n"
                                 "Ombrel Key Manager window.") +
                   QStringLiteral("\n\n") + OmbrelKey::tr("Commands:") + QLatin1Char('\n');
    for (const Command& c : commands()) {
        // trimmed() removes the space left over when a command has no synopsis: "list" stays
        // "list", while "piv export" becomes "piv export SLOT FILE".
        const QString head = (c.words.join(QLatin1Char(' ')) + QLatin1Char(' ') + c.synopsis).trimmed();
        // leftJustified() pads but does not cut: "piv change-management-key" has 25 characters and
        // gets 11 spaces. A head longer than 36 would push its summary to the right, out of the
        // column. Both values go in with one arg() call, so a percent sign in the first is not
        // taken for a place marker.
        text += QStringLiteral("  %1 %2\n").arg(head.leftJustified(36), OmbrelKey::tr(c.summary));
    }
    text += QLatin1Char('\n') +
            OmbrelKey::tr("SLOT is 9a (PIV Authentication), 9c (Digital Signature), 9d (Key Management),\n"
                          "9e (Card Authentication), or 82 to 95 (Retired Key Management 1 to 20).") +
            QStringLiteral("\n\n") +
            OmbrelKey::tr("piv generate makes the key pair on the key itself, where its private key never\n"
                          "leaves; with --on-computer it makes an RSA-2048 pair on this computer and\n"
                          "imports the private key into the slot.") +
            QStringLiteral("\n\n") + OmbrelKey::tr("Options:") + QLatin1Char('\n');
    // Appends to text through the reference, so the calls below have to stay in the order in which
    // the options should appear.
    auto line = [&text](const QCommandLineOption& option) {
        QStringList names;
        // A name of one letter gets one dash, a longer one two, so the help option is shown as
        // "-h, --help". An option that takes a value has its placeholder added, as in "--serial
        // SERIAL".
        for (const QString& name : option.names()) names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString head = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty()) head += QLatin1Char(' ') + option.valueName();
        text += QStringLiteral("  %1 %2\n").arg(head.leftJustified(20), option.description());
    };
    for (const OptionSpec& entry : optionSpecs()) line(entry.option);
    // These two are not part of optionSpecs(), so the loop above does not reach them and they are
    // added by hand at the end.
    line(helpOption());
    line(versionOption());
    text += QLatin1Char('\n') +
            OmbrelKey::tr("Secrets (PIN, PUK, management key, OTP secret) are never taken from the command\n"
                          "line or the environment. On a terminal they are asked for without echo, a new\n"
                          "value twice; otherwise give --stdin and pass them on standard input, one a line,\n"
                          "in the order the command asks for them (e.g. the current PIN, then the new one).\n"
                          "Replacing or deleting a certificate, deleting a passkey and resetting FIDO2 ask\n"
                          "for confirmation on a terminal and need --force otherwise. piv generate asks for\n"
                          "the management key, then the PIN; piv request for the PIN (slot 9e needs none).") +
            QStringLiteral("\n\n") +
            OmbrelKey::tr("Names that come from outside (passkeys' sites and users, certificate names,\n"
                          "reader and program names) are printed with each control character written as\n"
                          "\\xHH, e.g. \\x1B; --json writes them as JSON escapes.") +
            QStringLiteral("\n\n") + OmbrelKey::tr("Exit status:") + QLatin1Char('\n');
    // Each status with its meaning; the meaning's further lines are indented under its first.
    const std::pair<int, QString> statuses[] = {
        {kExitDone, OmbrelKey::tr("done")},
        {kExitRefused, OmbrelKey::tr("refused by the key (wrong PIN, PUK or management key), cancelled, or the\n"
                                     "output could not be written (\"write error\" on standard error)")},
        {kExitUsage, OmbrelKey::tr("bad command line or bad input (nothing was sent to the key)")},
        {kExitNoKey, OmbrelKey::tr("no key, or several keys and none chosen with --serial / --device")},
        {kExitUnreachable, OmbrelKey::tr("the smart-card service or the key's device could not be reached")},
    };
    // Further lines of a meaning are indented by five spaces: two before the number, one digit and
    // two after it. The alignment therefore holds for statuses of one digit.
    for (const auto& [status, meaning] : statuses)
        text += QStringLiteral("  %1  %2\n").arg(QString::number(status), meaning.split(QLatin1Char('\n')).join(QStringLiteral("\n     ")));
    text += QLatin1Char('\n') +
            OmbrelKey::tr("doctor exits 0 whenever it could look, whatever it found (a stopped service is\n"
                          "one of its findings, not a failure); health exits 0 once the key was checked,\n"
                          "whether or not anything needs attention. Read their findings, or the kind\n"
                          "fields of --json, to tell what holds.") +
            QLatin1Char('\n');
    return text;
}

namespace {

// Checks go from general to specific: parsing, help and version, the command, its arguments, its
// options. Each failure returns at once, so a handler is called only with a command line that fits
// its table row.
int dispatch(const QStringList& arguments, const Services& services) {
    Console& console = services.console;
    QCommandLineParser parser;
    // Makes "-json" mean the same as "--json". By default Qt would read it as the separate short
    // options j, s, o and n.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Kept in a variable because the list serves twice: to set up the parser here and to check
    // below which options the command accepts.
    const std::vector<OptionSpec> entries = optionSpecs();
    for (const OptionSpec& entry : entries) parser.addOption(entry.option);
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    // parse() just reports failure, whereas QCommandLineParser::process() would print its own
    // message and end the program, bypassing the console and the exit statuses used here.
    if (!parser.parse(arguments)) return usage(console, parser.errorText());
    // Looked at before the command, so --help works with no command, an unknown one or missing
    // arguments. If --version is given too, help wins.
    if (parser.isSet(helpOption())) {
        console.out(helpText());
        return kExitDone;
    }
    if (parser.isSet(versionOption())) {
        console.out(QStringLiteral("ombrel-key %1\n").arg(QLatin1String(buildsettings::kVersion)));
        return kExitDone;
    }

    const QStringList words = parser.positionalArguments();
    if (words.isEmpty()) return usage(console, OmbrelKey::tr("no command given"));
    // The row with the most matching words wins. "fido2 passkeys delete ID" matches both "fido2
    // passkeys" and "fido2 passkeys delete"; the longer one is taken, which leaves ID as its one
    // argument. Taking the first match instead would list passkeys with two arguments too many.
    const Command* command = nullptr;
    for (const Command& c : commands()) {
        if (words.size() >= c.words.size() && words.mid(0, c.words.size()) == c.words &&
            (command == nullptr || c.words.size() > command->words.size()))
            command = &c;
    }
    if (command == nullptr) {
        // Chooses the message by the first word: "piv foo" is reported as the unknown command 'piv
        // foo', "piv" alone as needing a command, and "foo bar" as the unknown command 'foo'. A
        // new group of commands has to be added to this condition to get the same messages.
        const bool known = words.front() == QLatin1String("piv") || words.front() == QLatin1String("otp") ||
                           words.front() == QLatin1String("fido2");
        return usage(console, known && words.size() > 1
                                  ? OmbrelKey::tr("unknown command '%1'").arg(words.mid(0, 2).join(QLatin1Char(' ')))
                                  : known ? OmbrelKey::tr("'%1' needs a command").arg(words.front())
                                          : OmbrelKey::tr("unknown command '%1'").arg(words.front()));
    }
    // What follows the command's own words are its arguments: "piv export 9a out.pem" leaves "9a"
    // and "out.pem".
    const QStringList args = words.mid(command->words.size());
    const QString name = command->words.join(QLatin1Char(' '));
    // The number has to match exactly. "piv export 9a" gives "piv export needs SLOT FILE", "piv
    // delete 9a 9c" gives "piv delete takes only SLOT", and "list x" gives "list takes no
    // arguments".
    if (args.size() != command->arguments)
        return usage(console, args.size() < command->arguments
                                  ? OmbrelKey::tr("%1 needs %2").arg(name, command->synopsis)
                                  : OmbrelKey::tr("%1 takes %2").arg(name, command->synopsis.isEmpty()
                                                                                 ? OmbrelKey::tr("no arguments")
                                                                                 : OmbrelKey::tr("only %1").arg(command->synopsis)));

    Options options;
    // Refuses a known option that this command does not take, as in "piv export does not take
    // --json", so the user is not left thinking it had an effect.
    for (const OptionSpec& entry : entries) {
        if (!parser.isSet(entry.option)) continue;
        if ((command->accepts & entry.flag) == 0)
            return usage(console, OmbrelKey::tr("%1 does not take --%2").arg(name, entry.option.names().constLast()));
    }
    // Options not given become false or an empty string, so a handler sees the same empty value
    // for an absent option as for one given an empty text.
    options.json = parser.isSet(QStringLiteral("json"));
    options.useStdin = parser.isSet(QStringLiteral("stdin"));
    options.force = parser.isSet(QStringLiteral("force"));
    options.generate = parser.isSet(QStringLiteral("generate"));
    options.serial = parser.value(QStringLiteral("serial"));
    options.device = parser.value(QStringLiteral("device"));
    options.algorithm = parser.value(QStringLiteral("algorithm"));
    options.onComputer = parser.isSet(QStringLiteral("on-computer"));
    options.subject = parser.value(QStringLiteral("subject"));
    options.altNames = parser.value(QStringLiteral("san"));
    // isSet() is needed to tell an empty value from an absent option. Without this check, a script
    // passing --serial "" from an unset variable would run as if no serial number had been asked
    // for. A value of blanks is refused too, but an accepted value is passed on untrimmed.
    if (parser.isSet(QStringLiteral("serial")) && options.serial.trimmed().isEmpty())
        return usage(console, OmbrelKey::tr("--serial needs a serial number"));
    // The same rule for the device path: an empty one would otherwise look like no choice of
    // device.
    if (parser.isSet(QStringLiteral("device")) && options.device.trimmed().isEmpty())
        return usage(console, OmbrelKey::tr("--device needs a device path"));

    // Lives on this stack frame together with options, so both last for the whole handler call but
    // not beyond it.
    const Context context(services, options);
    return command->handler(context, args);
}

}  // namespace

// Runs the command and returns the process's exit status. The output check covers help and version
// as well, since they also return through dispatch().
int run(const QStringList& arguments, const Services& services) {
    const int status = dispatch(arguments, services);
    // What a command printed is checked here once, for every command: output that did not
    // reach its place fails the run, as coreutils do.
    Console& console = services.console;
    const int error = console.outError();
    // The console remembers whether the error was already reported, so the user does not get the
    // same message twice.
    if (error != 0 && !console.outErrorReported())
        console.err(OmbrelKey::tr("ombrel-key: %1\n").arg(writeErrorText(error)));
    // A write failure replaces only a success. If the command itself failed, for instance with
    // kExitNoKey, that status is kept because it says more. A failure on the error stream counts
    // too, though it cannot be announced there.
    if ((error != 0 || console.errFailed()) && status == kExitDone) return kExitWriteError;
    return status;
}

}  // namespace cli
