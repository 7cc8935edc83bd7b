// Keys plugged in and pulled out under the real pcscd (a restart with another number of
// keys each time), seen through the manager's own reader counting and identity reads.
#include "PcscdRunner.h"
#include "SystemPcsc.h"
#include "TokenIdentity.h"
#include "TokenPresence.h"

#include <QtTest>

class KeyPluggingTest : public QObject {
    Q_OBJECT

private slots:
    void plugAndPullOneByOne();
    void serviceMissingKeepsTheCount();
};

// 0 → 1 → 2 → 1 → 0 keys. Each restart ends the old context: the first poll after it
// finds the service gone (count 0, the list is dropped), the next poll lists afresh.
void KeyPluggingTest::plugAndPullOneByOne() {
    const QStringList serials = {QStringLiteral("C0FFEE01"), QStringLiteral("C0FFEE02")};
    SystemPcsc pcsc;
    TokenPresence presence(pcsc);
    PcscdRunner pcscd;
    QVERIFY2(pcscd.start(0), qPrintable(pcscd.errorString()));
    int count = presence.countKeys(0);
    QCOMPARE(count, 0);

    const int steps[] = {1, 2, 1, 0};
    for (const int keys : steps) {
        QVERIFY2(pcscd.restart(keys, serials.mid(0, keys)), qPrintable(pcscd.errorString()));
        count = presence.countKeys(count);
        QCOMPARE(count, 0);
        QVERIFY(presence.readerList() == nullptr);
        count = presence.countKeys(count);
        QCOMPARE(count, keys);
        if (keys != 1) continue;

        // Exactly one key: its reader, its connection, and who it is.
        const std::string reader = presence.firstKeyReaderName();
        QCOMPARE(QString::fromStdString(reader), PcscdRunner::readerName(0));
        QCOMPARE(presence.initializeDevice(reader), 0);
        CardConnection* card = presence.connection();
        QVERIFY(card != nullptr);
        QCOMPARE(identity::readSerialNumber(*card), serials[0]);
        const QString version = pcscd.readState(0).value(QStringLiteral("key.version"));
        QCOMPARE(identity::readVersion(*card), version.left(4));
    }
}

// No service at all: the count keeps its previous value and no list is held.
void KeyPluggingTest::serviceMissingKeepsTheCount() {
    SystemPcsc pcsc;
    TokenPresence presence(pcsc);
    {
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(1), qPrintable(pcscd.errorString()));
        QCOMPARE(presence.countKeys(0), 1);
    }
    // pcscd stopped: the held context reports the service gone.
    QCOMPARE(presence.countKeys(1), 0);
    QVERIFY(presence.readerList() == nullptr);
    QCOMPARE(presence.countKeys(0), 0);
    QCOMPARE(presence.countKeys(3), 3);
    QVERIFY(presence.readerList() == nullptr);
}

QTEST_GUILESS_MAIN(KeyPluggingTest)
#include "tst_KeyPlugging.moc"
