// The smart-card service stopped and started again under a running manager: the real pcscd
// hosting one simulated key. The key count goes 1, 0, 1 with one signal each way, however
// often the manager polls meanwhile, and the key's home page comes back with the same data:
// first with the bridge polled as the main window polls it, then with the main window itself.
#include "PcscdRunner.h"
#include "QmlCppBridge.h"
#include "SettingsObject.h"
#include "SystemPcsc.h"

#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kSerial = QStringLiteral("0000ABCD");
constexpr int kPollsWhileWaiting = 3;
// Long enough for several of the main window's 2-second polls; only a limit for waiting,
// nothing is measured.
constexpr int kWaitMs = 15000;

QList<int> counts(const QSignalSpy& spy) {
    QList<int> list;
    for (const auto& args : spy) list << args.at(0).toInt();
    return list;
}

// What the main window does when the count changes, without the window: for exactly one key
// it initialises the device and reads who the key is; otherwise the home page goes.
struct HomePage {
    QmlCppBridge& bridge;
    QStringList shown;  // serial, version, model, picture; empty while no key's page is up

    void countChanged(int count) {
        shown.clear();
        if (count != 1) return;
        bridge.initializeDevice(bridge.getFidoTokenDeviceName());
        shown << bridge.fetchTokenSerialNumberString() << bridge.fetchTokenVersionString()
              << bridge.fetchTokenDeviceName() << bridge.fetchTokenImageName();
    }
};

}  // namespace

class ServiceRestart : public QObject {
    Q_OBJECT

public:
    static void initMain() { qputenv("QT_QUICK_BACKEND", "software"); }

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\nqml.debug=false")); }

    void bridgePolledAsTheWindowDoes() {
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(1, {kSerial}), qPrintable(pcscd.errorString()));
        SystemPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        HomePage home{bridge, {}};
        connect(&bridge, &QmlCppBridge::fidoTokenCountChanged, this, [&home](int count) { home.countChanged(count); });
        QSignalSpy changed(&bridge, &QmlCppBridge::fidoTokenCountChanged);

        QCOMPARE(bridge.checkFidoTokenCount(), 1);
        const QStringList before = home.shown;
        QCOMPARE(before.value(0), kSerial);
        QVERIFY(!before.value(1).isEmpty() && !before.value(2).isEmpty() && !before.value(3).isEmpty());

        QVERIFY2(pcscd.stop(), qPrintable(pcscd.errorString()));
        for (int i = 0; i < kPollsWhileWaiting; ++i) QCOMPARE(bridge.checkFidoTokenCount(), 0);
        QVERIFY(home.shown.isEmpty());
        QCOMPARE(bridge.fetchTokenSerialNumberString(), QString());  // the old connection finds no service

        QVERIFY2(pcscd.start(1, {kSerial}), qPrintable(pcscd.errorString()));
        for (int i = 0; i < kPollsWhileWaiting; ++i) QCOMPARE(bridge.checkFidoTokenCount(), 1);
        QCOMPARE(home.shown, before);
        QCOMPARE(counts(changed), (QList<int>{1, 0, 1}));
    }

    void mainWindow() {
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(1, {kSerial}), qPrintable(pcscd.errorString()));
        SystemPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        SettingsObject settings;
        QSignalSpy changed(&bridge, &QmlCppBridge::fidoTokenCountChanged);

        QQmlApplicationEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("qmlCppBridge"), &bridge);
        engine.rootContext()->setContextProperty(QStringLiteral("buildSettings"), &settings);
        engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        QObject* window = engine.rootObjects().first();
        QObject* stack = window->findChild<QObject*>(QStringLiteral("stackView"));
        QObject* timer = window->findChild<QObject*>(QStringLiteral("tokenCheckTimer"));
        QVERIFY(stack != nullptr && timer != nullptr);
        QSignalSpy polls(timer, SIGNAL(triggered()));
        // Waits until the window has polled `n` more times.
        auto pollsPass = [&polls](int n) {
            const int target = polls.count() + n;
            QTRY_VERIFY_WITH_TIMEOUT(polls.count() >= target, kWaitMs);
        };

        QTRY_COMPARE_WITH_TIMEOUT(stack->property("depth").toInt(), 2, kWaitMs);
        const QString serialLine = window->property("tokenSerialNumber").toString();
        const QString versionLine = window->property("tokenVersion").toString();
        const QString model = window->property("tokenDeviceName").toString();
        QVERIFY2(serialLine.endsWith(kSerial), qPrintable(serialLine));

        QVERIFY2(pcscd.stop(), qPrintable(pcscd.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(stack->property("depth").toInt(), 1, kWaitMs);
        pollsPass(2);  // the service still gone: no further signal
        if (QTest::currentTestFailed()) return;
        QCOMPARE(counts(changed), (QList<int>{1, 0}));

        QVERIFY2(pcscd.start(1, {kSerial}), qPrintable(pcscd.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(stack->property("depth").toInt(), 2, kWaitMs);
        QCOMPARE(window->property("tokenSerialNumber").toString(), serialLine);
        QCOMPARE(window->property("tokenVersion").toString(), versionLine);
        QCOMPARE(window->property("tokenDeviceName").toString(), model);
        pollsPass(2);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(stack->property("depth").toInt(), 2);
        QCOMPARE(counts(changed), (QList<int>{1, 0, 1}));
    }
};

QTEST_MAIN(ServiceRestart)
#include "tst_ServiceRestart.moc"
