#include "OutsideWorld.h"
#include "ScreenProbe.h"
#include "SimControl.h"
#include "TranslationSwitch.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Every screen test file runs against the real bridge on the simulated key.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        new SimControl(engine->rootContext(), engine);
        engine->rootContext()->setContextProperty(QStringLiteral("outside"), new OutsideWorld(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenProbe"), new ScreenProbe(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("translationSwitch"),
                                                  new TranslationSwitch(engine, QStringLiteral(OMBREL_TRANSLATIONS_DIR)));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(ombrel_screens, Setup)
#include "QuickTestMain.moc"
