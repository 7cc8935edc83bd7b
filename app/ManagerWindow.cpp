#include "ManagerWindow.h"

#include "QmlCppBridge.h"
#include "SettingsObject.h"

#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QUrl>

int runManagerWindow(int& argc, char** argv, QmlCppBridge* bridge) {
    QGuiApplication app(argc, argv);
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/OpenSans-Bold.ttf"));
    app.setFont(QFont(QStringLiteral("Open Sans"), 10));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Ombrel Key Manager"));

    QQmlApplicationEngine engine;
    SettingsObject settings;
    engine.rootContext()->setContextProperty(QStringLiteral("qmlCppBridge"), bridge);
    engine.rootContext()->setContextProperty(QStringLiteral("buildSettings"), &settings);

    const QUrl url(QStringLiteral("qrc:/main.qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &app,
        [url](QObject* object, const QUrl& objectUrl) {
            if (object == nullptr && url == objectUrl) QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    engine.load(url);
    qDebug().noquote() << QStringLiteral("Before app.exec()\n");
    return app.exec();
}
