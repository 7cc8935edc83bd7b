#include "ButtonKeys.h"
#include "OutsideWorld.h"
#include "ScreenProbe.h"
#include "ScreenAccessibility.h"
#include "SimControl.h"
#include "TranslationSwitch.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QtQuickTest>

// Every screen test file runs against the real bridge on the simulated key.
class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        installScreenAccessibility();
        new ButtonKeys(engine);  // as the manager's window has
        new SimControl(engine->rootContext(), engine);
        engine->rootContext()->setContextProperty(QStringLiteral("outside"), new OutsideWorld(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenProbe"), new ScreenProbe(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("translationSwitch"),
                                                  new TranslationSwitch(engine, QStringLiteral(OMBREL_TRANSLATIONS_DIR)));
        // The desktop's light or dark choice, as the program publishes it; a test turns the
        // window dark by setting "dark", as the desktop does while the program runs.
        auto* scheme = new QQmlPropertyMap(engine);
        scheme->insert(QStringLiteral("dark"), false);
        engine->rootContext()->setContextProperty(QStringLiteral("desktopColorScheme"), scheme);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(ombrel_screens, Setup)
#include "QuickTestMain.moc"
