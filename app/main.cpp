#include "BuildSettings.h"
#include "QmlCppBridge.h"
#include "SettingsObject.h"

#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QUrl>

#include <cstdio>
#include <cstring>

#ifdef OMBREL_HAS_SIMULATOR
#include "LinuxHidDiscovery.h"
#include "MemoryHidDiscovery.h"
#include "SoftAuthenticator.h"
#include "SoftFidoTransport.h"

#include <QDir>

#include <memory>

namespace {

// The FIDO2 side of the simulated key that "scripts/run --simulated-key" starts (its card
// side runs in pcscd): an authenticator in this process, offered as one more FIDO interface
// before the real ones, its state kept in the same directory as the card side's.
struct SimulatedFidoKey {
    sim::SoftAuthenticator authenticator;
    std::unique_ptr<sim::SoftFidoPort> port;
    std::unique_ptr<MemoryHidDiscovery> discovery;
};

constexpr char kSimulatedKeyStateVariable[] = "OMBREL_SIMULATED_KEY_STATE";
constexpr char kFidoStateFile[] = "fido.state";

const fido_dev_io_t* simulatedKeyIo(const std::string& devicePath) {
    return sim::isSoftFidoPath(devicePath.c_str()) ? sim::softFidoIo() : nullptr;
}

// The simulated key when the state directory is named, else nullptr. Lives as long as the process.
SimulatedFidoKey* plugSimulatedFidoKey() {
    const QString dir = qEnvironmentVariable(kSimulatedKeyStateVariable);
    const auto ids = keyUsbIds();
    if (dir.isEmpty() || !QDir(dir).exists() || !ids) return nullptr;
    auto* key = new SimulatedFidoKey;
    if (!key->authenticator.useStateFile(QDir(dir).filePath(kFidoStateFile).toStdString()))
        qWarning().noquote() << QStringLiteral("simulated key: FIDO2 state file not usable");
    key->port = std::make_unique<sim::SoftFidoPort>(key->authenticator);
    key->discovery = std::make_unique<MemoryHidDiscovery>(
        std::vector<MemoryHidInterface>{MemoryHidDiscovery::fidoInterface(key->port->path(), ids->vendor, ids->product)},
        &systemHidDiscovery());
    return key;
}

}  // namespace
#endif

int main(int argc, char* argv[]) {
    // "--version" alone answers on stdout without opening a window; any other arguments go
    // to the application object as before.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Ombrel Key Manager %s\n", buildsettings::kVersion);
        return 0;
    }

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);

    // The bridge outlives everything else and is never deleted.
#ifdef OMBREL_HAS_SIMULATOR
    SimulatedFidoKey* simulated = plugSimulatedFidoKey();
    auto* bridge = simulated != nullptr ? new QmlCppBridge(*simulated->discovery, simulatedKeyIo) : new QmlCppBridge();
#else
    auto* bridge = new QmlCppBridge();
#endif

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
