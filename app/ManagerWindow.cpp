/*
 * Builds the application object, the QML engine and what the documents read from it, then runs the
 * event loop and hands back its result. The context properties are set before the main document
 * loads, because its bindings look them up while it is being created. The device watch comes after
 * the load, since it is given a timer found inside the loaded window, and it is stopped once the
 * loop has ended.
 */
#include "ManagerWindow.h"

#include "ButtonKeys.h"
#include "ColorScheme.h"
#include "DeviceWatch.h"
#include "QmlCppBridge.h"
#include "ScreenAccessibility.h"
#include "SettingsObject.h"
#include "SystemPcsc.h"
#include "Translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QUrl>

#include <memory>

int runManagerWindow(int& argc, char** argv, QmlCppBridge* bridge) {
    QGuiApplication app(argc, argv);
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/OpenSans-Bold.ttf"));
    app.setFont(QFont(QStringLiteral("Open Sans"), 10));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Ombrel Key Manager"));
    // The user's language, before the documents load and ask for their texts.
    translations::install(app);
    installScreenAccessibility();
    // Made with the application object it watches (the bridge exists before it).
    ButtonKeys buttonKeys;

    QQmlApplicationEngine engine;
    SettingsObject settings;
    engine.rootContext()->setContextProperty(QStringLiteral("qmlCppBridge"), bridge);
    engine.rootContext()->setContextProperty(QStringLiteral("buildSettings"), &settings);
    DesktopColorScheme colorScheme(colorscheme::fromMaterialStyle(engine));
    engine.rootContext()->setContextProperty(QStringLiteral("desktopColorScheme"), &colorScheme);

    const QUrl url(QStringLiteral("qrc:/main.qml"));
    // Connected before load(), which can report the outcome while it is still running. The queued
    // connection holds the exit back until app.exec() is running, where it ends the loop; an
    // exit() called earlier would be lost.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &app,
        [url](QObject* object, const QUrl& objectUrl) {
            if (object == nullptr && url == objectUrl) QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    engine.load(url);

    // Keys are found at once by watching the devices; the window's 2-second poll remains
    // beside it, and alone with --poll-only.
    QCommandLineParser options;
    const QCommandLineOption pollOnly(QStringLiteral("poll-only"),
                                      QStringLiteral("Find keys by the 2-second poll alone."));
    options.addOption(pollOnly);
    options.parse(QCoreApplication::arguments());
    // Declared before the watch that uses it, so that it is destroyed after it.
    SystemPcsc watchPcsc;
    std::unique_ptr<DeviceWatch> watch;
    QObject* window = engine.rootObjects().value(0);
    if (!options.isSet(pollOnly) && window != nullptr) {
        watch = std::make_unique<DeviceWatch>(watchPcsc, window->findChild<QObject*>(QStringLiteral("tokenCheckTimer")));
        watch->start();
    }

    qDebug().noquote() << QStringLiteral("Before app.exec()\n");
    const int result = app.exec();
    if (watch) watch->stop();
    return result;
}
