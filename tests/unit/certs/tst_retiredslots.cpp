// The retired key-management slots on the simulated key: which of them the Key History
// names and holds, the slot a new retired key goes to, and the history kept true by every
// change to a retired slot (import, delete, generation on the key).
#include "BuildSettings.h"
#include "KeyCertificates.h"
#include "OnCardGeneration.h"
#include "OpenSslPtr.h"
#include "RetiredSlots.h"
#include "SimKeyFixture.h"
#include "SlotOperations.h"
#include "TestCertificates.h"

#include <QtTest>

using namespace apdutext;
using Slots = std::vector<int>;
Q_DECLARE_METATYPE(Slots)

namespace {
const QString kDefaultKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);
const QString kPin = QString::fromLatin1(buildsettings::kDefaultPivPin);
const Bytes kReadHistory = hx("00 CB 3F FF 05 5C 03 5F C1 0C 00");

using CertPtr = std::unique_ptr<X509, decltype(&X509_free)>;

CertPtr makeCert(const char* name) {
    return CertPtr(testcerts::make({{"CN", name}}, {}, testcerts::utcDay(2031, 1, 1)), X509_free);
}

std::string tagOf(int slot) {
    const auto tag = piv::slotObjectTag(slot);
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", (*tag)[0], (*tag)[1], (*tag)[2]);
    return text;
}

// The slot's certificate object as the manager writes it, left on the key.
void putCertificate(SimKeyFixture& k, int slot, X509* cert) {
    const QByteArray der = testcerts::der(cert);
    const QByteArray inner = QByteArray::fromHex("7082") +
                             QByteArray::fromHex(QByteArray::number(der.size(), 16).rightJustified(4, '0')) + der +
                             QByteArray::fromHex("710100FE00");
    const QByteArray object = QByteArray::fromHex("5382") +
                              QByteArray::fromHex(QByteArray::number(inner.size(), 16).rightJustified(4, '0')) + inner;
    k.setState("piv.object." + tagOf(slot), object.toHex().toStdString());
}

void putHistory(SimKeyFixture& k, const char* objectHex) { k.setState("piv.object.5FC10C", objectHex); }
QString historyOnKey(const SimKeyFixture& k) { return k.stateUpper("piv.object.5FC10C"); }

int count(const std::vector<Bytes>& commands, const Bytes& command) {
    return static_cast<int>(std::count(commands.begin(), commands.end(), command));
}
}  // namespace

class TestRetiredSlots : public QObject {
    Q_OBJECT

private slots:
    void nextFreeSlot_data() {
        QTest::addColumn<int>("onCard");
        QTest::addColumn<int>("offCard");
        QTest::addColumn<Slots>("withCertificate");
        QTest::addColumn<int>("nextFree");
        QTest::newRow("none yet") << 0 << 0 << Slots{} << 0x82;
        QTest::newRow("after the on-card ones") << 2 << 0 << Slots{0x82, 0x83} << 0x84;
        QTest::newRow("a gap among them") << 3 << 0 << Slots{0x82, 0x84} << 0x83;
        QTest::newRow("off-card keys kept") << 2 << 3 << Slots{0x82, 0x83} << 0x87;
        QTest::newRow("off-card only") << 0 << 4 << Slots{} << 0x86;
        QTest::newRow("the last one") << 19 << 0 << Slots{} << 0x82;
        QTest::newRow("all twenty taken") << 20 << 0
                                          << Slots{0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B,
                                                   0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x91, 0x92, 0x93, 0x94, 0x95}
                                          << 0;
        QTest::newRow("off-card fill the rest") << 1 << 19 << Slots{0x82} << 0;
        QTest::newRow("a count past twenty") << 0 << 40 << Slots{} << 0;
    }
    void nextFreeSlot() {
        QFETCH(int, onCard);
        QFETCH(int, offCard);
        QFETCH(Slots, withCertificate);
        QFETCH(int, nextFree);
        const piv::KeyHistory history{std::uint8_t(onCard), std::uint8_t(offCard), {}};
        QCOMPARE(certs::nextFreeRetiredSlot(history, withCertificate), nextFree);
    }

    // Only the slots the history names are read; one that holds no certificate is not listed.
    void readsTheSlotsTheHistoryNames() {
        SimKeyFixture k;
        const auto fresh = certs::readRetiredSlots(k.card.get());
        QVERIFY(fresh);
        QCOMPARE(fresh->withCertificate, Slots{});
        QCOMPARE(fresh->nextFree, 0x82);

        const CertPtr a = makeCert("Old one"), b = makeCert("Older"), c = makeCert("Past the history");
        putCertificate(k, 0x82, a.get());
        k.setState("piv.object.5FC10E", "5303710100");  // 83: an object with no certificate
        putCertificate(k, 0x84, b.get());
        putCertificate(k, 0x85, c.get());  // beyond what the history names: not read
        putHistory(k, "530FC10103C20102F30561622F6364FE00");
        k.key->clearReceived();
        const auto read = certs::readRetiredSlots(k.card.get());
        QVERIFY(read);
        QCOMPARE(int(read->history.onCard), 3);
        QCOMPARE(int(read->history.offCard), 2);
        QCOMPARE(read->history.offCardUrl, std::string("ab/cd"));
        QCOMPARE(read->withCertificate, (Slots{0x82, 0x84}));
        QCOMPARE(read->nextFree, 0x83);
        QCOMPARE(count(k.received(), hx("00 CB 3F FF 05 5C 03 5F C1 10 00")), 0);
        QCOMPARE(k.pcsc.openHandleCount(), 0);

        // The key's certificates: the four, then the retired ones named.
        const auto all = certs::readKeyCertificates(k.card.get());
        QVERIFY(all);
        QCOMPARE(int(all->size()), 2);
        QCOMPARE(all->at(0).keyId, 0x82);
        QCOMPARE(all->at(1).keyId, 0x84);
        QCOMPARE(certs::slotName(0x84), QStringLiteral("Retired Key Management 3"));

        k.pcsc.failTransmitAt(2);  // the Key History's GET DATA
        QVERIFY(!certs::readRetiredSlots(k.card.get()));
        QVERIFY(!certs::readRetiredSlots(nullptr));
    }

    // Import and delete keep the history true in their own transaction, right after the
    // slot's object; the off-card count and URL stay.
    void importAndDeleteKeepTheHistory() {
        SimKeyFixture k;
        putHistory(k, "530DC10100C20102F30375726CFE00");
        const CertPtr cert = makeCert("Kept for old mail");
        SlotCertificates cells;
        const QByteArray der = testcerts::der(cert.get());
        const auto fill = [&](int slot) {
            cells.put(slot, SlotCertificate::fromDer(reinterpret_cast<const std::uint8_t*>(der.constData()),
                                                     std::size_t(der.size())));
        };
        const struct {
            int slot;
            bool import;
            const char* history;
        } steps[] = {
            {0x82, true, "530DC10101C20102F30375726CFE00"},
            {0x85, true, "530DC10104C20102F30375726CFE00"},
            {0x83, true, "530DC10104C20102F30375726CFE00"},
            {0x83, false, "530DC10104C20102F30375726CFE00"},  // not the last: the count stays
            {0x85, false, "530DC10101C20102F30375726CFE00"},  // the last: back to the one before that holds one
            {0x82, false, "530DC10100C20102F30375726CFE00"},
        };
        for (const auto& step : steps) {
            k.key->clearReceived();
            int told = 0;
            int result = -1;
            if (step.import) {
                fill(step.slot);
                result = certs::importCert(k.card.get(), cells, kDefaultKey, step.slot, [&told] { ++told; });
            } else {
                result = certs::deleteCert(k.card.get(), cells, kDefaultKey, step.slot, [&told] { ++told; });
            }
            QCOMPARE(result, 0);
            QCOMPARE(told, 1);
            QCOMPARE(historyOnKey(k), QString::fromLatin1(step.history));
            // The history's PUT DATA is the last command, after the slot's own.
            const Bytes& last = k.received().back();
            QCOMPARE(Bytes(last.begin(), last.begin() + 10), hx("00 DB 3F FF 14 5C 03 5F C1 0C"));
        }

        // The four slots leave the history alone.
        fill(0x9D);
        k.key->clearReceived();
        QCOMPARE(certs::importCert(k.card.get(), cells, kDefaultKey, 0x9D, [] {}), 0);
        QCOMPARE(count(k.received(), kReadHistory), 0);
        QCOMPARE(historyOnKey(k), QStringLiteral("530DC10100C20102F30375726CFE00"));
    }

    // A key without the object gets one with the first write of a retired slot.
    void generationOnTheKeyKeepsTheHistory() {
        SimKeyFixture k;
        SlotCertificates cells;
        const auto made = certs::generateOnCard(k.card.get(), cells, kDefaultKey, kPin, 0x83,
                                                piv::KeyAlgorithm::EccP256, [] {});
        QCOMPARE(int(made.kind), int(certs::OnCardResult::Kind::Done));
        QVERIFY(cells.get(0x83));
        QCOMPARE(historyOnKey(k), QStringLiteral("5308C10102C20100FE00"));
        const auto read = certs::readRetiredSlots(k.card.get());
        QVERIFY(read);
        QCOMPARE(read->withCertificate, Slots{0x83});
        QCOMPARE(read->nextFree, 0x82);
    }
};

QTEST_GUILESS_MAIN(TestRetiredSlots)
#include "tst_retiredslots.moc"
