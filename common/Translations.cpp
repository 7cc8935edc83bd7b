#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The resource bundle of the translations lives in a static library: referencing its
// initialiser here keeps it in every program that installs the translations.
static void initTranslationResources() { Q_INIT_RESOURCE(ombrel_translations); }

namespace translations {
namespace {

const QString kDirectory = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("ombrel_");

QString& chosen() {
    static QString language;
    return language;
}

// "de-DE" -> "de_DE", the form the translation files are named in.
QString fileForm(const QString& uiLanguage) {
    QString name = uiLanguage;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name;
}

// The language part of "de_DE" / "de-DE": "de".
QString languagePart(const QString& uiLanguage) {
    return fileForm(uiLanguage).section(QLatin1Char('_'), 0, 0).toLower();
}

}  // namespace

QString install(QCoreApplication& app, const QStringList& uiLanguages) {
    initTranslationResources();
    for (const QString& wanted : uiLanguages) {
        const QString language = languagePart(wanted);
        if (language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix"))
            continue;
        // The texts are written in English: nothing to load, and no language further down
        // the list may take its place.
        if (language == QLatin1String("en")) break;
        auto* own = new QTranslator(&app);
        // QTranslator::load tries "ombrel_de_DE", then "ombrel_de".
        if (!own->load(kPrefix + fileForm(wanted), kDirectory)) {
            delete own;
            continue;
        }
        QCoreApplication::installTranslator(own);
        // Qt's own texts (standard buttons, file dialogs), where the system carries them.
        auto* qt = new QTranslator(&app);
        if (qt->load(QStringLiteral("qtbase_") + fileForm(wanted),
                     QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        chosen() = language;
        return language;
    }
    chosen().clear();
    return {};
}

void install(QCoreApplication& app) { install(app, QLocale::system().uiLanguages()); }

QString language() { return chosen(); }

}  // namespace translations
