// The start-up baseline: the smallest Qt Quick program, one window and one text, started
// exactly as the manager starts (high-DPI scaling, application object, font, display name,
// engine, one document from the resource bundle).
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);

    QGuiApplication app(argc, argv);
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/OpenSans-Bold.ttf"));
    app.setFont(QFont(QStringLiteral("Open Sans"), 10));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Minimal Qt Quick"));

    QQmlApplicationEngine engine;
    const QUrl url(QStringLiteral("qrc:/minimal.qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &app,
        [url](QObject* object, const QUrl& objectUrl) {
            if (object == nullptr && url == objectUrl) QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    engine.load(url);
    return app.exec();
}
