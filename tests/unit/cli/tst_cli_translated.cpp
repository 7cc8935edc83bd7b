// ombrel-key under a translation whose every text is longer than the English one, as German
// texts often are: the texts a person reads are translated, the columns of --help and of the
// "Label:  value" reports still line up, and --json stays English, byte for byte.
#include "BuildSettings.h"
#include "CliFixture.h"
#include "DebugChannel.h"
#include "TestCertificates.h"
#include "Translations.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

const QString kMark = QStringLiteral("Übersetzt ");

// Every text of every context, marked and lengthened; placeholders kept.
class LongerTranslator final : public QTranslator {
public:
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override {
        return kMark + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

QByteArray lines(const QList<QByteArray>& values) {
    QByteArray text;
    for (const QByteArray& v : values) text += v + '\n';
    return text;
}

// The column each of the first `count` lines' value starts at, after "Label:" and its spaces.
QList<int> valueColumns(const QString& text, int count) {
    static const QRegularExpression labelled(QStringLiteral("^[^:]*: +"));
    QList<int> columns;
    const QStringList all = text.split(QLatin1Char('\n'));
    for (int i = 0; i < count && i < all.size(); ++i) columns << labelled.match(all[i]).capturedEnd();
    return columns;
}

// The lines of the help's "Commands:" list whose summary does not start where the first one's does.
QStringList misaligned(const QString& help) {
    QStringList wrong;
    const QStringList all = help.split(QLatin1Char('\n'));
    const int first = all.indexOf(kMark + QLatin1String("Commands:")) + 1;
    if (first == 0 || first >= all.size() || all[first].indexOf(kMark) <= 2) return {help};
    for (int i = first; i < all.size() && !all[i].isEmpty(); ++i)
        if (all[i].indexOf(kMark) != all[first].indexOf(kMark)) wrong << all[i];
    return wrong;
}

}  // namespace

class TestCliTranslated : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    LongerTranslator translator_;

    // A key with a certificate near its end in slot 9D, so that health has a slot's finding.
    static void prepare(CliFixture& cli, const QString& certificate) {
        QCOMPARE(cli.run({"piv", "import", "9d", certificate, "--stdin"}, lines({buildsettings::kDefaultManagementKey})), 0);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        setDebugChannelSink([](const QString&) {});
    }

    void cleanup() { QCoreApplication::removeTranslator(&translator_); }

    void helpStillLinesUp() {
        CliFixture cli;
        QVERIFY(QCoreApplication::installTranslator(&translator_));
        QCOMPARE(cli.run({"--help"}), 0);
        const QString help = cli.out();
        QVERIFY(help.startsWith(kMark + QLatin1String("Usage: ombrel-key [OPTIONS] COMMAND [ARGUMENTS]")));
        QVERIFY2(help.contains(QLatin1String("  piv export SLOT FILE")), qPrintable(help));
        QVERIFY2(help.contains(kMark + QLatin1String("Show this help.")), qPrintable(help));
        QCOMPARE(misaligned(help), QStringList());
        QVERIFY2(help.contains(QLatin1String("\n  1  ") + kMark + QLatin1String("refused by the key (wrong PIN, PUK or management key), "
                                                                              "cancelled, or the\n     output could not")),
                 qPrintable(help));
    }

    // The values of the reports start in one column, however long the translated labels are.
    void reportsStillLineUp_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("labelled");   // the first lines that are "Label:  value"
        QTest::newRow("info") << QStringList{"info"} << 5;
        QTest::newRow("piv info") << QStringList{"piv", "info"} << 3;
        QTest::newRow("health") << QStringList{"health"} << 2;
        QTest::newRow("fido2 info") << QStringList{"fido2", "info"} << 2;
        QTest::newRow("fido2 config") << QStringList{"fido2", "config"} << 4;
    }
    void reportsStillLineUp() {
        QFETCH(QStringList, args);
        QFETCH(int, labelled);
        CliFixture cli;
        QCOMPARE(cli.run(args), 0);
        const QList<int> english = valueColumns(cli.out(), labelled);
        QVERIFY(QCoreApplication::installTranslator(&translator_));
        QCOMPARE(cli.run(args), 0);
        const QString shown = cli.out();
        QVERIFY2(shown.startsWith(kMark), qPrintable(shown));
        const QList<int> columns = valueColumns(shown, labelled);
        QCOMPARE(columns.size(), labelled);
        for (int column : columns) {
            QVERIFY2(column > 0 && column == columns.front(), qPrintable(shown));
            QVERIFY(column > english.front());   // the column grew with its labels
        }
        QCOMPARE(QSet<int>(english.begin(), english.end()).size(), 1);
    }

    // The help as a German desktop shows it, from the German translation the program carries.
    void helpInGerman() {
        QCoreApplication& app = *QCoreApplication::instance();
        QCOMPARE(translations::install(app, {QStringLiteral("de")}), QStringLiteral("de"));
        CliFixture cli;
        const int status = cli.run({"--help"});
        const QString help = cli.out();
        translations::install(app, {QStringLiteral("en")});
        QCOMPARE(status, 0);
        for (const char* german : {"Aufruf: ombrel-key", "Befehle:", "Optionen:", "Exit-Status:", "Verwaltungsschlüssel"})
            QVERIFY2(help.contains(QString::fromUtf8(german)), german);
        for (const char* english : {"Usage:", "Commands:", "Options:", "Exit status:", "management key"})
            QVERIFY2(!help.contains(QLatin1String(english)), english);
    }

    // piv info names each slot in the user's language, as the window does.
    void slotNamesTranslated() {
        CliFixture cli;
        QVERIFY(QCoreApplication::installTranslator(&translator_));
        QCOMPARE(cli.run({"piv", "info"}), 0);
        for (const char* name : {"PIV Authentication", "Digital Signature", "Key Management", "Card Authentication"})
            QVERIFY2(cli.out().contains(kMark + QLatin1String(name)), qPrintable(cli.out()));
    }

    // --json carries English whatever the language; errors on the terminal are translated.
    void jsonStaysEnglish_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("doctor") << QStringList{"doctor", "--json"};
        QTest::newRow("health") << QStringList{"health", "--json"};
        QTest::newRow("piv info") << QStringList{"piv", "info", "--json"};
        QTest::newRow("fido2 config") << QStringList{"fido2", "config", "--json"};
    }
    void jsonStaysEnglish() {
        QFETCH(QStringList, args);
        const QString path = dir_.filePath(QStringLiteral("soon.pem"));
        QVERIFY(testcerts::writePemFile(path, testcerts::make({{"CN", "Near Its End"}}, {{"CN", "Test Issuer"}},
                                                              static_cast<std::time_t>(QDateTime::currentSecsSinceEpoch()) +
                                                                  10 * 86400)));
        CliFixture cli;
        prepare(cli, path);
        QCOMPARE(cli.run(args), 0);
        const QString english = cli.out();
        QVERIFY(!english.isEmpty());
        QVERIFY(QCoreApplication::installTranslator(&translator_));
        QCOMPARE(cli.run(args), 0);
        QCOMPARE(cli.out(), english);
        QCOMPARE(cli.run({"piv", "export", "9z", path}), 2);
        QVERIFY2(cli.err().startsWith(QLatin1String("ombrel-key: ") + kMark), qPrintable(cli.err()));
    }
};

QTEST_GUILESS_MAIN(TestCliTranslated)
#include "tst_cli_translated.moc"
