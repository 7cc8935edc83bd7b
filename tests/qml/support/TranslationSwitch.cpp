/*
 * Installs a language for the application and reads that language's Linguist file into a map from
 * source text to translation, then searches a tree of items for visible texts that still equal a
 * source in the map. Each switch replaces the map, so a search answers for the latest language
 * only, and before the first switch it finds nothing.
 */
#include "TranslationSwitch.h"

#include "Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QXmlStreamReader>

namespace {

// The finished, non-plural translations of a Linguist file that differ from their source.
QHash<QString, QString> translatedTexts(const QString& path) {
    QHash<QString, QString> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return texts;
    QXmlStreamReader xml(&file);
    QString source;
    bool plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("message")) {
            // Remembered until this message's translation element: a plural one holds its texts in
            // child elements and is passed over.
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            source.clear();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString translation = plural ? QString() : xml.readElementText(QXmlStreamReader::SkipChildElements);
            // A type attribute marks an unfinished or retired entry. Texts are keyed without their
            // context, so a source met twice keeps the later translation.
            if (type.isEmpty() && !translation.isEmpty() && translation != source) texts.insert(source, translation);
        }
    }
    return texts;
}

void collectEnglish(const QQuickItem* item, const QHash<QString, QString>& translated, QStringList& left) {
    // Items under a hidden parent count as hidden too, so the whole branch can be dropped here.
    if (!item->isVisible()) return;
    for (const char* property : {"text", "placeholderText"}) {
        const QString text = item->property(property).toString();
        if (translated.contains(text))
            left << QStringLiteral("\"%1\" (%2) in %3")
                        .arg(text.left(60), translated.value(text).left(60),
                             item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                                          : item->objectName());
    }
    for (const QQuickItem* child : item->childItems()) collectEnglish(child, translated, left);
}

}  // namespace

TranslationSwitch::TranslationSwitch(QQmlEngine* engine, QString translationsFolder)
    : QObject(engine), engine_(engine), folder_(std::move(translationsFolder)) {}

bool TranslationSwitch::use(const QString& language) {
    const QString chosen = translations::install(*QCoreApplication::instance(), {language});
    translated_ = chosen.isEmpty() ? QHash<QString, QString>()
                                   : translatedTexts(folder_ + QStringLiteral("/ombrel_%1.ts").arg(chosen));
    engine_->retranslate();
    // When nothing was installed, "en" still gives true, while another language gives false with
    // the map already emptied.
    return chosen == language || (chosen.isEmpty() && language == QLatin1String("en"));
}

QStringList TranslationSwitch::englishLeft(QQuickItem* root) const {
    QStringList left;
    if (root != nullptr) collectEnglish(root, translated_, left);
    return left;
}
