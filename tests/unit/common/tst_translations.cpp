// Which translation the programs install for the languages the system names, and the dates
// they then show.
#include "Translations.h"

#include <QCoreApplication>
#include <QDate>
#include <QtTest>

class TstTranslations : public QObject {
    Q_OBJECT

private slots:
    // The installed translation belongs to the application and outlives a test, so English is put
    // back after each row.
    void cleanup() { translations::install(*QCoreApplication::instance(), {QStringLiteral("en")}); }

    // The expected value is the bare language code, or empty when the programs stay in English.
    void languageChosen_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringList{"de-DE"} << "de";
        QTest::newRow("French, Canada") << QStringList{"fr-CA"} << "fr";
        QTest::newRow("underscore form") << QStringList{"de_AT"} << "de";
        // Languages without a translation are passed over, so pt-BR gives way to fr, and de is not
        // reached.
        QTest::newRow("first with a translation") << QStringList{"pt-BR", "fr", "de"} << "fr";
        // English ends the search even though a translated language follows it; in the next row
        // German comes first and wins.
        QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("English further down") << QStringList{"de", "en"} << "de";
        QTest::newRow("none translated") << QStringList{"pt-BR", "ja"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("nothing named") << QStringList{} << "";
    }

    void languageChosen() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QCOMPARE(translations::install(*QCoreApplication::instance(), uiLanguages), language);
        // The stored choice must agree with the one install() returned.
        QCOMPARE(translations::language(), language);
    }

    // A later choice replaces the earlier one: back in English, nothing translated stays.
    void laterChoiceReplaces() {
        auto& app = *QCoreApplication::instance();
        QCOMPARE(translations::install(app, {"de"}), QStringLiteral("de"));
        // English is named first, so the German installed just before has to be taken out again.
        QCOMPARE(translations::install(app, {"en-US", "de"}), QString());
        QCOMPARE(translations::language(), QString());
        QCOMPARE(translations::dateText(QDate(2026, 3, 5)), QString());
    }

    // Empty text tells the caller to keep its own date form.
    void dateInTheLanguagesForm_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("text");
        QTest::newRow("English keeps the page's own form") << QStringList{"en-US"} << "";
        // Day and month are padded to two digits and the year is written in full, for 5 March
        // 2026.
        QTest::newRow("German, whole year") << QStringList{"de-DE"} << "05.03.2026";
        QTest::newRow("French") << QStringList{"fr-FR"} << "05/03/2026";
    }

    void dateInTheLanguagesForm() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, text);
        translations::install(*QCoreApplication::instance(), uiLanguages);
        QCOMPARE(translations::dateText(QDate(2026, 3, 5)), text);
    }
};

QTEST_GUILESS_MAIN(TstTranslations)
#include "tst_translations.moc"
