#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QTranslator>

// The resource bundle of the translations lives in a static library: referencing its
// initialiser here keeps it in every program that installs the translations.
static void initTranslationResources() { Q_INIT_RESOURCE(ombrel_translations); }

namespace translations {
namespace {

const QString kDirectory = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("ombrel_");

// What the last install() chose: the language ("de") and the form it was asked in ("de-CH").
struct Choice {
    QString language;
    QString uiLanguage;
    QList<QTranslator*> installed;
};

Choice& chosen() {
    static Choice choice;
    return choice;
}

void removeInstalled() {
    for (QTranslator* translator : chosen().installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    chosen() = Choice{};
}

// Linguist files name the texts of "Page.ui.qml" after "Page.ui", as the screens look them up
// for their plain bindings; a qsTr() inside an expression there asks for "Page" instead.
// A text not found under its own name is therefore looked up under the form's name too.
class OwnTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isNull() && context != nullptr && *context != '\0') {
            const QByteArray form = QByteArray(context) + ".ui";
            text = QTranslator::translate(form.constData(), sourceText, disambiguation, n);
        }
        return text;
    }
};

void installOne(QTranslator* translator) {
    QCoreApplication::installTranslator(translator);
    chosen().installed.append(translator);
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
    removeInstalled();
    for (const QString& wanted : uiLanguages) {
        const QString language = languagePart(wanted);
        if (language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix"))
            continue;
        // The texts are written in English: nothing to load, and no language further down
        // the list may take its place.
        if (language == QLatin1String("en")) break;
        auto* own = new OwnTranslator(&app);
        // QTranslator::load tries "ombrel_de_DE", then "ombrel_de".
        if (!own->load(kPrefix + fileForm(wanted), kDirectory)) {
            delete own;
            continue;
        }
        installOne(own);
        // Qt's own texts (standard buttons, file dialogs), where the system carries them.
        auto* qt = new QTranslator(&app);
        if (qt->load(QStringLiteral("qtbase_") + fileForm(wanted),
                     QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
            installOne(qt);
        else
            delete qt;
        chosen().language = language;
        chosen().uiLanguage = wanted;
        return language;
    }
    return {};
}

void install(QCoreApplication& app) { install(app, QLocale::system().uiLanguages()); }

QString language() { return chosen().language; }

QString dateText(const QDate& date) {
    if (chosen().language.isEmpty() || !date.isValid()) return {};
    const QLocale locale(chosen().uiLanguage);
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // The short forms of many languages give two digits of the year: an expiry date
    // shows all four.
    if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(date, format);
}

}  // namespace translations
