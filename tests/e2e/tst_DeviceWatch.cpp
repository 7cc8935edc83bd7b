// Keys found by watching the real pcscd (a key plugged in or pulled out is pcscd restarted
// with another reader set): the reader watcher itself, losing pcscd while it waits and
// ending while it waits; then the main window finding keys through the watch with its poll
// stretched out of reach, and through its poll alone with no watch.
#include "DeviceWatch.h"
#include "PcscdRunner.h"
#include "QmlCppBridge.h"
#include "ReaderWatcher.h"
#include "SettingsObject.h"
#include "SystemPcsc.h"

#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

const QString kSerial = QStringLiteral("0000BEEF");
// Only limits for waiting; nothing is measured.
constexpr int kWaitMs = 15000;
constexpr int kPollOutOfReachMs = 3600 * 1000;

bool lists(const ReaderWatcher& watcher, const QString& reader) {
    const auto names = watcher.readerNames();
    return std::find(names.begin(), names.end(), reader.toStdString()) != names.end();
}

}  // namespace

class DeviceWatchOnPcscd : public QObject {
    Q_OBJECT

public:
    static void initMain() { qputenv("QT_QUICK_BACKEND", "software"); }

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\nqml.debug=false")); }

    void readerWatcher() {
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(0), qPrintable(pcscd.errorString()));
        SystemPcsc pcsc;
        std::atomic<int> wakes{0};
        ReaderWatcher watcher(pcsc, [&wakes] { ++wakes; });
        watcher.start();
        QTRY_VERIFY_WITH_TIMEOUT(watcher.isWatching(), kWaitMs);
        QVERIFY(watcher.readerNames().empty());

        // Plugged in: pcscd goes and comes back with the key.
        QVERIFY2(pcscd.restart(1, {kSerial}), qPrintable(pcscd.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(lists(watcher, PcscdRunner::readerName(0)), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(watcher.isWatching(), kWaitMs);
        QVERIFY(wakes.load() >= 2);  // gone, back

        // pcscd stopped while the watcher waits, then started again.
        int before = wakes.load();
        QVERIFY2(pcscd.stop(), qPrintable(pcscd.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(wakes.load() > before, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!watcher.isWatching(), kWaitMs);
        QVERIFY(watcher.readerNames().empty());
        before = wakes.load();
        QVERIFY2(pcscd.start(1, {kSerial}), qPrintable(pcscd.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(watcher.isWatching() && lists(watcher, PcscdRunner::readerName(0)), kWaitMs);
        QVERIFY(wakes.load() > before);

        // Ending while it waits on pcscd: its wait is cancelled, nothing more is told.
        watcher.stop();
        QVERIFY(!watcher.isWatching());
        before = wakes.load();
        QVERIFY2(pcscd.restart(0), qPrintable(pcscd.errorString()));
        QCOMPARE(wakes.load(), before);
    }

    void mainWindow_data() {
        QTest::addColumn<bool>("watching");
        QTest::newRow("watch, poll out of reach") << true;
        QTest::newRow("poll alone") << false;
    }

    void mainWindow() {
        QFETCH(bool, watching);
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(0), qPrintable(pcscd.errorString()));
        SystemPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        SettingsObject settings;
        QQmlApplicationEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("qmlCppBridge"), &bridge);
        engine.rootContext()->setContextProperty(QStringLiteral("buildSettings"), &settings);
        engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        QObject* window = engine.rootObjects().first();
        QObject* stack = window->findChild<QObject*>(QStringLiteral("stackView"));
        QObject* timer = window->findChild<QObject*>(QStringLiteral("tokenCheckTimer"));
        QVERIFY(stack != nullptr && timer != nullptr);
        QSignalSpy checks(timer, SIGNAL(triggered()));
        QTRY_VERIFY_WITH_TIMEOUT(checks.count() >= 1, kWaitMs);  // the check at start

        SystemPcsc watchPcsc;
        std::unique_ptr<DeviceWatch> watch;
        if (watching) {
            QVERIFY(timer->setProperty("interval", kPollOutOfReachMs));
            watch = std::make_unique<DeviceWatch>(watchPcsc, timer);
            watch->start();
            QTRY_VERIFY_WITH_TIMEOUT(watch->readerWatcher().isWatching(), kWaitMs);
        }

        QVERIFY2(pcscd.restart(1, {kSerial}), qPrintable(pcscd.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(stack->property("depth").toInt(), 2, kWaitMs);
        QVERIFY(window->property("tokenSerialNumber").toString().endsWith(kSerial));

        QVERIFY2(pcscd.restart(0), qPrintable(pcscd.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(stack->property("depth").toInt(), 1, kWaitMs);

        QVERIFY2(pcscd.restart(1, {kSerial}), qPrintable(pcscd.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(stack->property("depth").toInt(), 2, kWaitMs);
        if (watch) watch->stop();
    }
};

QTEST_MAIN(DeviceWatchOnPcscd)
#include "tst_DeviceWatch.moc"
