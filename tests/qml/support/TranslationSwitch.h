#pragma once
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QQmlEngine;
class QQuickItem;

// Puts the window's texts into another language during a screen test, as the manager does
// at start for the system's language, and finds the English texts left where that
// language has a translation. Published to the screen tests as "translationSwitch".
class TranslationSwitch : public QObject {
    Q_OBJECT
public:
    TranslationSwitch(QQmlEngine* engine, QString translationsFolder);

    // Installs the translation of `language` ("de"; "en" for none) and has the engine
    // translate every text bound to qsTr again. False when there is no such translation.
    Q_INVOKABLE bool use(const QString& language);
    // Every visible text under `root` (labels, buttons, placeholders) that is still an
    // English source text whose translation in the language in use differs from it.
    Q_INVOKABLE QStringList englishLeft(QQuickItem* root) const;

private:
    QQmlEngine* engine_;
    QString folder_;
    // English source texts of the language in use that have a translation of their own.
    QHash<QString, QString> translated_;
};
