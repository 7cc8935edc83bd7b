// The device watch fires the window's key-check timer out of turn, on the timer's own
// thread, for each change of the smart-card service or of the hidraw nodes, and never
// after it stopped.
#include "DeviceWatch.h"
#include "sim/SimulatedPcsc.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {
const std::string kKeyReader = "Halvorn Ombrel FIDO2 Security Key 00 00";
constexpr int kWaitMs = 10000;  // only a limit for waiting
}  // namespace

// Stands in for the window's Timer: the watch fires its `triggered` signal.
class CheckTimer : public QObject {
    Q_OBJECT
public:
    QList<QThread*> firedOn;
signals:
    void triggered();
};

class TestDeviceWatch : public QObject {
    Q_OBJECT

private slots:
    void firesTheCheckForEachChange() {
        sim::SimulatedPcsc pcsc;
        QTemporaryDir dev;
        CheckTimer timer;
        connect(&timer, &CheckTimer::triggered, &timer, [&timer] { timer.firedOn << QThread::currentThread(); });
        DeviceWatch::Options options;
        options.readers.socketDirectory.clear();
        options.readers.retryMs = 20;
        options.hidrawDirectory = dev.path();
        DeviceWatch watch(pcsc, &timer, options);
        watch.start();
        QTRY_VERIFY_WITH_TIMEOUT(pcsc.waitingCount() == 1, kWaitMs);
        QCOMPARE(timer.firedOn.size(), 0);

        pcsc.addReader(kKeyReader, std::make_shared<sim::SimulatedKey>());
        QTRY_COMPARE_WITH_TIMEOUT(timer.firedOn.size(), 1, kWaitMs);

        pcsc.stopService();
        QTRY_COMPARE_WITH_TIMEOUT(timer.firedOn.size(), 2, kWaitMs);
        pcsc.startService();
        QTRY_COMPARE_WITH_TIMEOUT(timer.firedOn.size(), 3, kWaitMs);

        QFile node(dev.filePath(QStringLiteral("hidraw2")));
        QVERIFY(node.open(QIODevice::WriteOnly));
        QTRY_VERIFY_WITH_TIMEOUT(timer.firedOn.size() >= 4, kWaitMs);
        for (QThread* thread : timer.firedOn) QCOMPARE(thread, QThread::currentThread());

        watch.stop();
        QCOMPARE(pcsc.openContextCount(), 0);
        const int fired = timer.firedOn.size();
        pcsc.removeReader(kKeyReader);
        QVERIFY(QFile::remove(node.fileName()));
        QCoreApplication::processEvents();
        QCOMPARE(timer.firedOn.size(), fired);
    }
};

QTEST_GUILESS_MAIN(TestDeviceWatch)
#include "tst_devicewatch.moc"
