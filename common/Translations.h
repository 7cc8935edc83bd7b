#pragma once
// The program's texts in the user's language: the translations built into the resources
// (":/i18n/ombrel_LANG.qm") and Qt's own where the system has them. The language is the
// first of the system locale's user-interface languages that has a translation; English,
// the language the texts are written in, when an English one comes first or none matches.

#include <QDate>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace translations {

// Installs the translators for QLocale::system()'s languages on the application (which
// owns them), in place of those an earlier call installed. Call before any text is shown:
// before the QML engine loads its documents.
void install(QCoreApplication& app);

// The same for a given list of languages, most wanted first ("de-DE", "fr", "en-GB").
// Returns the language whose translation was installed ("de"), empty for English.
QString install(QCoreApplication& app, const QStringList& uiLanguages);

// The language install() chose ("de"), empty while the texts are English.
QString language();

// A date in the chosen language's own short form, with the whole year ("05.03.2026" in
// German, "05/03/2026" in French); empty while the texts are English, whose dates keep the
// form each page gives them.
QString dateText(const QDate& date);

}  // namespace translations
