// Hidraw nodes coming, going and getting their access rights in a device directory.
#include "HidrawWatcher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr int kWaitMs = 10000;  // only a limit for waiting

bool touch(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}
}  // namespace

class TestHidrawWatcher : public QObject {
    Q_OBJECT

private slots:
    void hidrawNodesTell() {
        QTemporaryDir dev;
        QVERIFY(dev.isValid());
        int changes = 0;
        HidrawWatcher watcher([&changes] { ++changes; }, dev.path());
        QVERIFY(watcher.isWatching());
        const QString node = dev.filePath(QStringLiteral("hidraw3"));

        QVERIFY(touch(node));
        QTRY_VERIFY_WITH_TIMEOUT(changes >= 1, kWaitMs);

        int before = changes;
        QVERIFY(QFile::setPermissions(node, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
        QTRY_VERIFY_WITH_TIMEOUT(changes > before, kWaitMs);

        before = changes;
        QVERIFY(QFile::remove(node));
        QTRY_VERIFY_WITH_TIMEOUT(changes > before, kWaitMs);
    }

    void otherNodesDoNot() {
        QTemporaryDir dev;
        int changes = 0;
        HidrawWatcher watcher([&changes] { ++changes; }, dev.path());
        // The events are queued when the files are made: one pass of the loop reads them.
        QVERIFY(touch(dev.filePath(QStringLiteral("ttyS0"))));
        QVERIFY(touch(dev.filePath(QStringLiteral("hidden"))));
        QVERIFY(QFile::remove(dev.filePath(QStringLiteral("ttyS0"))));
        QCoreApplication::processEvents();
        QCOMPARE(changes, 0);
        // The same single pass does see a hidraw node.
        QVERIFY(touch(dev.filePath(QStringLiteral("hidraw0"))));
        QCoreApplication::processEvents();
        QCOMPARE(changes, 1);
    }

    void missingDirectory() {
        int changes = 0;
        HidrawWatcher watcher([&changes] { ++changes; }, QStringLiteral("/nonexistent/dev"));
        QVERIFY(!watcher.isWatching());
    }
};

QTEST_GUILESS_MAIN(TestHidrawWatcher)
#include "tst_hidrawwatcher.moc"
