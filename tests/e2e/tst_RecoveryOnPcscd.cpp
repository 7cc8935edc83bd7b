// Recovery, diagnosis and health on the platform's smart-card service: the real pcscd
// hosting a simulated key. What the manager wrote is read back from the key's state file.
#include "BuildSettings.h"
#include "PcscdRunner.h"
#include "QmlCppBridge.h"
#include "SystemPcsc.h"

#include <QtTest>

namespace {
const QString kDefaultPuk = QString::fromLatin1(buildsettings::kDefaultPivPuk);

QString paddedHex(const QString& text) {
    return (QString::fromLatin1(text.toLatin1().toHex()).toUpper() + QString("FF").repeated(8)).left(16);
}

int poll(QmlCppBridge& bridge) {
    const int count = bridge.checkFidoTokenCount();
    if (count == 1) bridge.initializeDevice(bridge.getFidoTokenDeviceName());
    return count;
}
}  // namespace

class RecoveryOnPcscd : public QObject {
    Q_OBJECT

private slots:
    void blockedPinUnblockedWithThePuk() {
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(1), qPrintable(pcscd.errorString()));
        SystemPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        QCOMPARE(poll(bridge), 1);

        for (int i = 0; i < 3; ++i) QCOMPARE(bridge.changePivPin("000000", "111111"), -1);
        QCOMPARE(bridge.getPivPinStatus().value("state").toString(), QStringLiteral("blocked"));
        QCOMPARE(bridge.getPivPukRetriesKnown(), -1);  // the card keeps the PUK count to itself

        QCOMPARE(bridge.unblockPivPin("11111111", "24681357"), 1);
        QCOMPARE(bridge.getPivPukRetriesKnown(), 2);
        QCOMPARE(pcscd.readState(0).value("piv.pukTries"), QStringLiteral("2"));

        QCOMPARE(bridge.unblockPivPin(kDefaultPuk, "24681357"), 0);
        const auto state = pcscd.readState(0);
        QCOMPARE(state.value("piv.pin").toUpper(), paddedHex("24681357"));
        QCOMPARE(state.value("piv.pinTries"), QStringLiteral("3"));
        QCOMPARE(state.value("piv.pukTries"), QStringLiteral("3"));
        QCOMPARE(bridge.getPivPinStatus().value("tries").toInt(), 3);
        QCOMPARE(bridge.changePivPin("24681357", "13572468"), 0);
    }
};

QTEST_GUILESS_MAIN(RecoveryOnPcscd)
#include "tst_RecoveryOnPcscd.moc"
