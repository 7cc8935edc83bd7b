/*
 * Reads the bridge's meta-object back as text signatures and compares them, in order, with a fixed
 * list; then calls a bridge built on a scripted card service directly, checking return values and
 * exact debug lines.
 */
#include "QmlCppBridge.h"
#include "ScriptedPcsc.h"

#include <QMetaMethod>
#include <QtTest>

// The screens call the bridge by name and read signal parameters by name: its
// meta-object is an interface of its own.
class TestBridgeShape : public QObject {
    Q_OBJECT

private slots:
    void signalsAndMethodsInOrder() {
        const QStringList expected{
            "fidoTokenCountChanged(int count)", "certChanged9a()", "certChanged9c()", "certChanged9d()",
            "certChanged9e()", "clearSerialNumberDisplay()", "printHello()", "getIntValue()",
            "getFidoTokenCount()", "checkFidoTokenCount()", "getFidoTokenDeviceName()",
            "initializeDevice(QString pcscName)", "fetchTokenSerialNumberString()", "fetchTokenVersionString()",
            "fetchTokenDeviceName()", "fetchTokenImageName()", "isNfcPlus()", "getTokenType()",
            "writeOtpKey(QString key)", "getPivPinRetriesLeft()", "changePivPin(QString oldPin,QString newPin)",
            "changePivPuk(QString oldPuk,QString newPuk)", "loadX509CertFile(QString certFile,int keyId)",
            "saveX509CertFile(QString certFile,int keyId)",
            "authenticateAndImportX509Cert(QString adminKey,int keyId)",
            "changePivAdminKey(QString oldKey,QString newKey)", "deletePivCert(QString adminKey,int keyId)",
            "isCertValid(int keyId)", "generatePivCert(QString adminKey,int keyId)", "getCertSubjectName(int keyId)",
            "getCertIssuerName(int keyId)", "getCertExpiryDate(int keyId)", "checkAndLoadCert(int keyId)",
            "getNumPivCertsOnToken()", "initializeFidoInterface()", "resetFidoDevice()", "getFidoClientPin()",
            "setFidoDevicePin(QString oldPin,QString newPin)", "getFidoDevicePinRetryCount()",
            "generatePivAdminKey()"};
        const QMetaObject& mo = QmlCppBridge::staticMetaObject;
        QStringList got;
        // Starting at the offset leaves out what QObject itself declares, such as deleteLater.
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            const QMetaMethod m = mo.method(i);
            QStringList params;
            // Type and name are joined, as in "writeOtpKey(QString key)", so renaming a parameter
            // fails the comparison too.
            for (int p = 0; p < m.parameterCount(); ++p)
                params << QString::fromLatin1(m.parameterTypes().at(p) + ' ' + m.parameterNames().at(p));
            got << QString::fromLatin1(m.name()) + '(' + params.join(',') + ')';
            // Offsets 0 to 5, ending with clearSerialNumberDisplay, must be signals; from
            // printHello at offset 6 on, each entry must be an invokable method, later additions
            // included.
            QCOMPARE(m.methodType(), i - mo.methodOffset() < 6 ? QMetaMethod::Signal : QMetaMethod::Method);
        }
        // Methods of later capabilities follow the interface the screens were built on.
        QCOMPARE(got.mid(0, expected.size()), expected);
        // Without this class info the index is -1 and the value comes back empty, which fails the
        // comparison.
        QCOMPARE(QString::fromLatin1(mo.classInfo(mo.indexOfClassInfo("QML.Element")).value()), QStringLiteral("auto"));
    }

    void ownMethods() {
        ScriptedPcsc pcsc;
        // Its first line ends with a line break, as its other lines do.
        QTest::ignoreMessage(QtDebugMsg, "QmlCppBridge::constructor\n");
        QmlCppBridge bridge(pcsc);
        // An expectation must be set before the call that logs, and it covers one message; one
        // left unmatched fails the test. The second pair shows that reading the value leaves it at
        // 0.
        QTest::ignoreMessage(QtDebugMsg, "getIntValue: 0\n");
        QCOMPARE(bridge.getIntValue(), 0);
        QTest::ignoreMessage(QtDebugMsg, "getIntValue: 0\n");
        QCOMPARE(bridge.getIntValue(), 0);
        QTest::ignoreMessage(QtDebugMsg, "Hello from QML\n");
        bridge.printHello();
        QCOMPARE(bridge.getTokenType(), 0);
        QVERIFY(bridge.isNfcPlus());
        // The scripted service records each command it is sent, so an empty list shows that
        // construction and these calls transmitted nothing to the card.
        QVERIFY(pcsc.commands.empty());
    }
};

QTEST_GUILESS_MAIN(TestBridgeShape)
#include "tst_bridgeshape.moc"
