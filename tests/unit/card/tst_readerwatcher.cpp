// The reader watcher on the in-process service: what wakes it, losing and regaining the
// service while it waits, and ending it while it waits.
#include "ReaderWatcher.h"
#include "ScriptedPcsc.h"
#include "sim/SimulatedPcsc.h"

#include <QtTest>

#include <atomic>
#include <functional>

namespace {

const std::string kKeyReader = "Halvorn Ombrel FIDO2 Security Key 00 00";
const std::string kOtherReader = "Other Reader 00 00";
// Only limits for waiting; nothing is measured.
constexpr int kWaitMs = 10000;

std::shared_ptr<sim::SimulatedKey> newKey() { return std::make_shared<sim::SimulatedKey>(); }

ReaderWatcher::Options quickRetry() {
    ReaderWatcher::Options o;
    o.socketDirectory.clear();  // nothing to watch in process: retries alone find the service
    o.retryMs = 20;
    return o;
}

using Change = std::function<void(sim::SimulatedPcsc&)>;

// The key's reader on the in-process service, and a watcher started on it that counts its wakes.
// True once the watcher is seen in its wait on the service. It leaves each wait for a moment
// to list the readers (twice after a start, the second listing checking the first), so the
// flag is looked at once a turn: QTRY_VERIFY looks twice in a row and fails when the second
// look falls into such a moment.
bool seenWatching(const ReaderWatcher& watcher) {
    QDeadlineTimer deadline(kWaitMs);
    while (!watcher.isWatching()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(5);
    }
    return true;
}

struct WatchedKey {
    sim::SimulatedPcsc pcsc;
    std::atomic<int> wakes{0};
    ReaderWatcher watcher{pcsc, [this] { ++wakes; }, quickRetry()};
    WatchedKey() {
        pcsc.addReader(kKeyReader, newKey());
        watcher.start();
    }
};

}  // namespace

Q_DECLARE_METATYPE(Change)

class TestReaderWatcher : public QObject {
    Q_OBJECT

private slots:
    void wakesOncePerChange_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("readersAfter");
        const QString key = QString::fromStdString(kKeyReader);
        const QString other = QString::fromStdString(kOtherReader);
        QTest::newRow("key plugged in") << Change([](sim::SimulatedPcsc& p) { p.addReader(kKeyReader, newKey()); })
                                        << QStringList{other, key};
        QTest::newRow("reader pulled out") << Change([](sim::SimulatedPcsc& p) { p.removeReader(kOtherReader); })
                                           << QStringList{};
        QTest::newRow("card inserted") << Change([](sim::SimulatedPcsc& p) { p.insertCard(kOtherReader, newKey()); })
                                       << QStringList{other};
    }

    void wakesOncePerChange() {
        QFETCH(Change, change);
        QFETCH(QStringList, readersAfter);
        sim::SimulatedPcsc pcsc;
        pcsc.addReader(kOtherReader);
        std::atomic<int> wakes{0};
        ReaderWatcher watcher(pcsc, [&wakes] { ++wakes; }, quickRetry());
        watcher.start();
        QTRY_VERIFY_WITH_TIMEOUT(pcsc.waitingCount() == 1, kWaitMs);
        QCOMPARE(wakes.load(), 0);  // a start finds nothing changed

        change(pcsc);
        QTRY_VERIFY_WITH_TIMEOUT(wakes.load() >= 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(pcsc.waitingCount() == 1, kWaitMs);
        QStringList names;
        for (const auto& n : watcher.readerNames()) names << QString::fromStdString(n);
        QCOMPARE(names, readersAfter);
        // Waiting again after the change: the new reader's first state is no second change.
        QCOMPARE(wakes.load(), 1);
    }

    void serviceStoppedAndStartedWhileWaiting() {
        WatchedKey w;
        auto& [pcsc, wakes, watcher] = w;
        QVERIFY(seenWatching(watcher));

        pcsc.stopService();
        QTRY_COMPARE_WITH_TIMEOUT(wakes.load(), 1, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(pcsc.openContextCount(), 0, kWaitMs);  // the dead context is released
        QVERIFY(!watcher.isWatching());

        pcsc.startService();
        QVERIFY(seenWatching(watcher));
        QCOMPARE(wakes.load(), 2);  // the service is back
        QCOMPARE(pcsc.openContextCount(), 1);
        QCOMPARE(watcher.readerNames(), std::vector<std::string>{kKeyReader});
    }

    void stopEndsTheWait_data() {
        QTest::addColumn<bool>("serviceThere");
        QTest::newRow("waiting on the service") << true;
        QTest::newRow("waiting for the service to return") << false;
    }

    void stopEndsTheWait() {
        QFETCH(bool, serviceThere);
        sim::SimulatedPcsc pcsc;
        pcsc.setServiceMissing(!serviceThere);
        std::atomic<int> wakes{0};
        ReaderWatcher::Options slow = quickRetry();
        slow.retryMs = 24 * 3600 * 1000;  // only stop() can end the sleep
        {
            ReaderWatcher watcher(pcsc, [&wakes] { ++wakes; }, slow);
            watcher.start();
            if (serviceThere) QTRY_VERIFY_WITH_TIMEOUT(pcsc.waitingCount() == 1, kWaitMs);
            watcher.stop();
            QVERIFY(!watcher.isWatching());
        }
        QCOMPARE(pcsc.waitingCount(), 0);
        QCOMPARE(pcsc.openContextCount(), 0);
        QCOMPARE(wakes.load(), 0);
    }

    void stopRightAfterStart() {
        // A cancel sent before the wait began reaches nothing: stop() must still end it.
        sim::SimulatedPcsc pcsc;
        for (int i = 0; i < 20; ++i) {
            ReaderWatcher watcher(pcsc, [] {}, quickRetry());
            watcher.start();
            watcher.stop();
            QCOMPARE(pcsc.openContextCount(), 0);
        }
    }

    // Watching again after a stop: the new thread waits for the service as the first did,
    // rather than ending at its first sleep on the earlier stop's wake.
    void startAfterStop() {
        WatchedKey w;
        auto& [pcsc, wakes, watcher] = w;
        QVERIFY(seenWatching(watcher));
        watcher.stop();

        pcsc.setServiceMissing(true);
        watcher.start();
        QTest::qWait(100);  // several retries while the service is away
        pcsc.setServiceMissing(false);
        QVERIFY(seenWatching(watcher));
        QCOMPARE(watcher.readerNames(), std::vector<std::string>{kKeyReader});
        QCOMPARE(wakes.load(), 1);  // the service is back
        watcher.stop();
        QCOMPARE(pcsc.openContextCount(), 0);
    }

    void serviceWithoutStatusChangeLeavesThePollAlone() {
        ScriptedPcsc pcsc;
        std::atomic<int> wakes{0};
        ReaderWatcher watcher(pcsc, [&wakes] { ++wakes; }, quickRetry());
        watcher.start();
        watcher.stop();
        QCOMPARE(wakes.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestReaderWatcher)
#include "tst_readerwatcher.moc"
