// Unblocking the PIV PIN with the PUK, and what the card tells about PIN and PUK without
// using up a try, on the simulated key (which answers as an SP 800-73-4 card).
#include "BuildSettings.h"
#include "PaddedPin.h"
#include "PivApplet.h"
#include "PivRecovery.h"
#include "QmlCppBridge.h"
#include "SimKeyFixture.h"

#include <QtTest>

#include <cstring>

using Kind = piv::CredentialOutcome::Kind;
using StatusKind = piv::ReferenceStatus::Kind;
// Qt needs these registrations to carry the enum values in test data columns and fetch them again.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(StatusKind)

namespace {
const QString kDefaultPin = QString::fromLatin1(buildsettings::kDefaultPivPin);
const QString kDefaultPuk = QString::fromLatin1(buildsettings::kDefaultPivPuk);


// Copies the key's whole state, replaces one named entry and hands the copy back, so the other
// entries keep their values. Tries are stored as decimal text.
void setState(SimKeyFixture& k, const char* name, const char* value) {
    auto s = k.key->state();
    s[name] = value;
    k.key->setState(s);
}
}  // namespace

class TestPivRecovery : public QObject {
    Q_OBJECT

private slots:
    void unblockSetsANewPinAndItsTries() {
        SimKeyFixture k;
        setState(k, "piv.pinTries", "0");
        // Confirms the starting point. The query sends commands of its own, so the list is cleared
        // afterwards to leave only those of the unblocking.
        QCOMPARE(piv::queryReferenceStatus(k.card.get(), piv::kPinRef).kind, StatusKind::Blocked);
        k.key->clearReceived();

        const auto outcome = piv::unblockPin(k.card.get(), kDefaultPuk, "24681357");
        QCOMPARE(outcome.kind, Kind::Done);
        // SELECT and one 2C command, which carries the PUK and then the new PIN, each filled to 8
        // bytes, 16 (10) in all.
        QCOMPARE(k.received().size(), std::size_t{2});
        QCOMPARE(k.received().at(1),
                 hexBytes(qPrintable("00 2C 00 80 10" + paddedHex(kDefaultPuk) + paddedHex("24681357"))));
        QCOMPARE(k.stateUpper("piv.pin"), paddedHex("24681357"));
        QCOMPARE(k.state("piv.pinTries"), std::string("3"));
        QCOMPARE(k.pcsc.openHandleCount(), 0);  // like the other changes, one transaction closed at its end
        QCOMPARE(piv::changeReferenceData(k.card.get(), piv::kPinRef, "24681357", "13572468").kind, Kind::Done);
    }

    // Each wrong PUK costs one try and says how many remain; the last one blocks the PUK,
    // after which even the right PUK is refused with 69 83.
    void wrongPukCountsDownToBlocked() {
        SimKeyFixture k;
        QList<int> left;
        // The third wrong PUK is still reported as Wrong, with 0 tries left. Blocked appears only
        // from the next attempt on, so a caller has to look at triesLeft to notice the block at
        // once.
        for (int i = 0; i < 3; ++i) {
            const auto outcome = piv::unblockPin(k.card.get(), "11111111", "123456");
            QCOMPARE(outcome.kind, Kind::Wrong);
            left << outcome.triesLeft;
        }
        QCOMPARE(left, (QList<int>{2, 1, 0}));
        const auto blocked = piv::unblockPin(k.card.get(), kDefaultPuk, "123456");
        QCOMPARE(blocked.kind, Kind::Blocked);
        QCOMPARE(k.stateUpper("piv.pin"), paddedHex(kDefaultPin));  // the PIN is untouched
        QCOMPARE(piv::changeReferenceData(k.card.get(), piv::kPukRef, kDefaultPuk, "12345678").kind, Kind::Blocked);
    }

    // Column sent tells where the refusal happens. A new PIN of 5 or 6 characters fits the 8-byte
    // field and reaches the card, which rejects its form; nine characters do not fit and are
    // stopped before any command.
    void refusedBeforeAnyTryIsUsed_data() {
        QTest::addColumn<QString>("puk");
        QTest::addColumn<QString>("newPin");
        QTest::addColumn<bool>("sent");
        QTest::newRow("new PIN of 5 digits") << kDefaultPuk << "12345" << true;
        QTest::newRow("new PIN with a letter") << kDefaultPuk << "12345a" << true;
        QTest::newRow("PUK of 9 characters") << "123456789" << "123456" << false;
        QTest::newRow("new PIN of 9 characters") << kDefaultPuk << "123456789" << false;
    }
    void refusedBeforeAnyTryIsUsed() {
        QFETCH(QString, puk);
        QFETCH(QString, newPin);
        QFETCH(bool, sent);
        SimKeyFixture k;
        setState(k, "piv.pinTries", "0");
        k.key->clearReceived();
        QCOMPARE(piv::unblockPin(k.card.get(), puk, newPin).kind, Kind::Refused);
        QCOMPARE(k.received().empty(), !sent);
        // Both counters stay as set up: a badly formed value neither costs a PUK try nor unblocks
        // the PIN.
        QCOMPARE(k.state("piv.pukTries"), std::string("3"));
        QCOMPARE(k.state("piv.pinTries"), std::string("0"));
    }

    void statusQueries_data() {
        QTest::addColumn<QString>("pinTries");
        QTest::addColumn<bool>("verifyFirst");
        QTest::addColumn<StatusKind>("kind");
        QTest::addColumn<int>("tries");
        QTest::newRow("three") << "3" << false << StatusKind::Tries << 3;
        QTest::newRow("last") << "1" << false << StatusKind::Tries << 1;
        QTest::newRow("blocked") << "0" << false << StatusKind::Blocked << 0;
        // Once the PIN is verified the answer holds no count, hence -1 although 3 tries remain.
        QTest::newRow("verified") << "3" << true << StatusKind::Verified << -1;
    }
    void statusQueries() {
        QFETCH(QString, pinTries);
        QFETCH(bool, verifyFirst);
        QFETCH(StatusKind, kind);
        QFETCH(int, tries);
        SimKeyFixture k;
        setState(k, "piv.pinTries", qPrintable(pinTries));
        if (verifyFirst) {
            // Five header bytes with length 08, then the 8-byte padded PIN. The connection is left
            // open afterwards, since the query has to find the card still verified.
            std::uint8_t verify[13] = {0x00, 0x20, 0x00, 0x80, 0x08};
            const QByteArray pin = QByteArray::fromHex(paddedHex(kDefaultPin).toLatin1());
            std::memcpy(verify + 5, pin.constData(), 8);
            QCOMPARE(k.card->connectShared(), SCARD_S_SUCCESS);
            std::uint8_t answer[258];
            DWORD length = sizeof answer;
            k.card->transmit(piv::kSelectPiv, sizeof piv::kSelectPiv, answer, &length);
            // On the way in, length gives the room in answer, so it is set back before the second
            // transmission.
            length = sizeof answer;
            k.card->transmit(verify, sizeof verify, answer, &length);
        }
        const auto status = piv::queryReferenceStatus(k.card.get(), piv::kPinRef);
        QCOMPARE(status.kind, kind);
        QCOMPARE(status.tries, tries);
        // The query is a VERIFY without PIN data, and the counter must be the same after it.
        QCOMPARE(k.received().back(), hexBytes("00 20 00 80 00"));
        QCOMPARE(k.state("piv.pinTries"), std::string(verifyFirst ? "3" : qPrintable(pinTries)));
    }

    // The PUK is no VERIFY reference on an SP 800-73-4 card: the query is answered 6A 88,
    // tells nothing and costs nothing. A wrong PUK's 63 Cx is the only count there is.
    void pukCountIsNotQueryable() {
        SimKeyFixture k;
        setState(k, "piv.pukTries", "1");
        const auto status = piv::queryReferenceStatus(k.card.get(), piv::kPukRef);
        QCOMPARE(status.kind, StatusKind::NotQueryable);
        QCOMPARE(k.received().back(), hexBytes("00 20 00 81 00"));
        QCOMPARE(k.state("piv.pukTries"), std::string("1"));
    }

    void noKeyOrNoAnswer() {
        QCOMPARE(piv::unblockPin(nullptr, kDefaultPuk, "123456").kind, Kind::Failed);
        QCOMPARE(piv::queryReferenceStatus(nullptr, piv::kPinRef).kind, StatusKind::Failed);
        SimKeyFixture k;
        // The first transmission, SELECT, passes and the second fails before the key handles it,
        // so the PUK keeps its 3 tries.
        k.pcsc.failTransmitAt(2);
        QCOMPARE(piv::unblockPin(k.card.get(), kDefaultPuk, "123456").kind, Kind::Failed);
        QCOMPARE(k.state("piv.pukTries"), std::string("3"));
    }

    // The bridge remembers the PUK count a wrong PUK revealed, for this key only.
    void bridgeRemembersThePukCount() {
        // A count of -1 means that none is known yet. unblockPivPin gives 0 for done, 1 for a
        // wrong PUK, 2 for blocked and 3 for a refused value; changePivPuk gives just -1 but
        // updates the same count. From 3 tries it runs 2, 1, 0 across both calls.
        SimKeyFixture k;
        QmlCppBridge bridge(k.pcsc);
        bridge.checkFidoTokenCount();
        bridge.initializeDevice(QString::fromLatin1(SimKeyFixture::kReader));
        QCOMPARE(bridge.getPivPukRetriesKnown(), -1);
        QCOMPARE(bridge.unblockPivPin("11111111", "123456"), 1);
        QCOMPARE(bridge.getPivPukRetriesKnown(), 2);
        QCOMPARE(bridge.changePivPuk("11111111", "12345678"), -1);
        QCOMPARE(bridge.getPivPukRetriesKnown(), 1);
        // piv::unblockPin calls the last wrong try Wrong with 0 left; the bridge reports that same
        // case as 2, blocked.
        QCOMPARE(bridge.unblockPivPin("11111111", "123456"), 2);  // the last try blocked it
        QCOMPARE(bridge.getPivPukRetriesKnown(), 0);
        QCOMPARE(bridge.unblockPivPin(kDefaultPuk, "123456"), 2);
        QCOMPARE(bridge.getPivPinStatus().value("state").toString(), QStringLiteral("tries"));
        // Initialising again drops the remembered count even for the same reader name, since a
        // reader name does not say which key is in it.
        bridge.initializeDevice(QString::fromLatin1(SimKeyFixture::kReader));
        QCOMPARE(bridge.getPivPukRetriesKnown(), -1);
    }

    void bridgeUnblocks() {
        SimKeyFixture k;
        QmlCppBridge bridge(k.pcsc);
        bridge.checkFidoTokenCount();
        bridge.initializeDevice(QString::fromLatin1(SimKeyFixture::kReader));
        setState(k, "piv.pinTries", "0");
        QCOMPARE(bridge.getPivPinStatus().value("state").toString(), QStringLiteral("blocked"));
        // Four digits are refused with 3, and the PIN stays blocked until the next call, whose six
        // digits are accepted.
        QCOMPARE(bridge.unblockPivPin(kDefaultPuk, "1234"), 3);
        QCOMPARE(bridge.unblockPivPin(kDefaultPuk, "654321"), 0);
        const QVariantMap status = bridge.getPivPinStatus();
        QCOMPARE(status.value("state").toString(), QStringLiteral("tries"));
        QCOMPARE(status.value("tries").toInt(), 3);
        // Using 654321 as the old PIN proves that the unblocking really stored it.
        QCOMPARE(bridge.changePivPin("654321", "123123"), 0);
    }
};

// Supplies main() with a QCoreApplication, enough for the bridge without a display; the moc output
// has to follow the class it describes.
QTEST_GUILESS_MAIN(TestPivRecovery)
#include "tst_pivrecovery.moc"
