// The details view's texts of a certificate, and the marks of certificates near or past
// their end.
#include "CertificateDetails.h"
#include "KeyCertificates.h"
#include "OpenSslPtr.h"
#include "SimKeyFixture.h"
#include "TestCertificates.h"

#include <QCryptographicHash>
#include <QtTest>

#include <memory>

namespace {
using CertPtr = ossl::X509Ptr;

// A fixed moment for the mark tests. At 07:00 an hour either way stays on the same date, so "later
// today" (08:00) and "an hour ago" (06:00) both fall on 15 December.
const QDateTime kNow(QDate(2026, 12, 15), QTime(7, 0), Qt::UTC);

std::time_t at(const QDateTime& t) { return static_cast<std::time_t>(t.toSecsSinceEpoch()); }

// Puts a certificate into the simulated key's stored state directly, with no import or management
// key involved. The certificate goes into a 70 element, followed by 71 01 00 FE 00, and a 53
// element wraps the whole. The caller keeps ownership of cert.
void putObject(SimKeyFixture& k, const char* tag, X509* cert) {
    const QByteArray der = testcerts::der(cert);
    // 82 announces a two-byte length, so the hex is padded to four digits: 700 bytes give "2bc",
    // then "02bc". The inner part is then 4 + 700 + 5 = 709 bytes, which makes the outer length 02
    // C5.
    QByteArray inner = QByteArray::fromHex("70") + QByteArray::fromHex("82") +
                       QByteArray::fromHex(QByteArray::number(der.size(), 16).rightJustified(4, '0')) + der +
                       QByteArray::fromHex("710100FE00");
    QByteArray object = QByteArray::fromHex("5382") +
                        QByteArray::fromHex(QByteArray::number(inner.size(), 16).rightJustified(4, '0')) + inner;
    // The state is changed in a copy and set back whole, so objects put there by earlier calls
    // stay.
    auto s = k.key->state();
    s[std::string("piv.object.") + tag] = object.toHex().toStdString();
    k.key->setState(s);
}
}  // namespace

class TestCertificateDetails : public QObject {
    Q_OBJECT

private slots:
    void everyField() {
        CertPtr cert(testcerts::make({{"C", "DE"}, {"O", "Example, Inc."}, {"CN", "J\xC3\xBCrgen Doe", true}},
                                     {{"CN", "Example CA"}}, testcerts::utcDay(2030, 1, 1), 0,
                                     testcerts::rsaKey()));
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 0x1234AB);
        X509_EXTENSION* usage = X509V3_EXT_conf_nid(nullptr, nullptr, NID_key_usage,
                                                    "critical,digitalSignature,keyEncipherment");
        // X509_add_ext stores a copy, so the extension made here must still be freed. The -1
        // appends it.
        X509_add_ext(cert.get(), usage, -1);
        X509_EXTENSION_free(usage);
        // Signing comes last because the signature covers the serial number and the extensions set
        // above.
        X509_sign(cert.get(), testcerts::rsaKey(), EVP_sha256());

        const auto d = certs::describe(cert.get());
        QVERIFY(d);
        // The subject reads in reverse of the order it was built in, and the comma inside the
        // organisation's name is escaped so that it cannot pass for a separator.
        QCOMPARE(d->subject, QString::fromUtf8("CN=J\xC3\xBCrgen Doe,O=Example\\, Inc.,C=DE"));
        QCOMPARE(d->issuer, QStringLiteral("CN=Example CA"));
        QCOMPARE(d->serial, QStringLiteral("12:34:AB"));
        QCOMPARE(d->validTo, QStringLiteral("2030-01-01 12:00:00 UTC"));
        QVERIFY(d->validFrom.endsWith(" UTC"));
        QCOMPARE(d->keyType, QStringLiteral("RSA 2048 bits"));
        // The expected digest is computed separately over the whole DER encoding. Colons are
        // removed first, so their placement is not checked.
        const QByteArray sha = QCryptographicHash::hash(testcerts::der(cert.get()), QCryptographicHash::Sha256);
        QCOMPARE(QString(d->fingerprint).remove(QLatin1Char(':')), QString::fromLatin1(sha.toHex().toUpper()));
        QCOMPARE(d->keyUsage, QStringLiteral("Digital Signature, Key Encipherment"));
    }

    // Without a key argument the helper's certificate carries a P-256 key. A missing key usage
    // extension gives empty text, and a null certificate gives no details at all.
    void ecKeyWithoutKeyUsage() {
        CertPtr cert(testcerts::make({{"CN", "Plain"}}, {}, testcerts::utcDay(2030, 1, 1)));
        const auto d = certs::describe(cert.get());
        QCOMPARE(d->keyType, QStringLiteral("EC 256 bits (prime256v1)"));
        QCOMPARE(d->keyUsage, QString());
        QVERIFY(!certs::describe(nullptr));
    }

    void marks_data() {
        QTest::addColumn<QDateTime>("notAfter");
        QTest::addColumn<QString>("mark");
        QTest::newRow("a year ahead") << kNow.addDays(365) << QString();
        QTest::newRow("31 days ahead") << kNow.addDays(31) << QString();
        // The limit is inclusive: 30 days ahead is marked, 31 is not.
        QTest::newRow("30 days ahead") << kNow.addDays(30) << QStringLiteral("expires in 30 days");
        QTest::newRow("12 days and an hour") << kNow.addDays(12).addSecs(3600) << QStringLiteral("expires in 12 days");
        // Only 11 days and 23 hours remain here, yet the mark says 12, so cutting elapsed time
        // down to whole days would fail this row.
        QTest::newRow("12 days less an hour") << kNow.addDays(12).addSecs(-3600) << QStringLiteral("expires in 12 days");
        QTest::newRow("tomorrow") << kNow.addDays(1) << QStringLiteral("expires in 1 day");
        QTest::newRow("later today") << kNow.addSecs(3600) << QStringLiteral("expires today");
        QTest::newRow("an hour ago") << kNow.addSecs(-3600) << QStringLiteral("expired on 12-15-2026");
        QTest::newRow("long ago") << QDateTime(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC)
                                  << QStringLiteral("expired on 3-5-2026");
    }
    void marks() {
        QFETCH(QDateTime, notAfter);
        QFETCH(QString, mark);
        CertPtr cert(testcerts::make({{"CN", "Dated"}}, {}, at(notAfter)));
        QCOMPARE(certs::expiryMark(certs::expiryOf(cert.get(), kNow)), mark);
    }

    // Straight from the key, leaving out empty slots and objects that hold no certificate.
    void notesFromTheKey() {
        SimKeyFixture k;
        // These dates follow the running clock because expiryNotes is given the current time
        // below, not kNow.
        CertPtr soon(testcerts::make({{"CN", "Soon"}}, {}, at(QDateTime::currentDateTimeUtc().addDays(12))));
        CertPtr later(testcerts::make({{"CN", "Later"}}, {}, at(QDateTime::currentDateTimeUtc().addDays(400))));
        CertPtr gone(testcerts::make({{"CN", "Gone"}}, {}, testcerts::utcDay(2020, 2, 1)));
        putObject(k, "5FC105", soon.get());
        putObject(k, "5FC10A", later.get());
        putObject(k, "5FC101", gone.get());
        auto s = k.key->state();
        s["piv.object.5FC10B"] = "5303710100";  // no certificate inside
        k.key->setState(s);

        const auto read = certs::readKeyCertificates(k.card.get());
        QVERIFY(read);
        QCOMPARE(read->size(), std::size_t{3});
        const auto notes = certs::expiryNotes(*read, QDateTime::currentDateTimeUtc());
        // Three certificates were read but only two are noted: the one with 400 days left needs no
        // mark.
        QCOMPARE(notes.size(), std::size_t{2});
        QCOMPARE(notes[0].keyId, 0x9A);
        QCOMPARE(certs::expiryMark(notes[0].expiry), QStringLiteral("expires in 12 days"));
        QCOMPARE(notes[1].keyId, 0x9E);
        QCOMPARE(certs::expiryMark(notes[1].expiry), QStringLiteral("expired on 2-1-2020"));
        QCOMPARE(k.pcsc.openHandleCount(), 0);

        // A failed exchange with the card must give no result at all, not a shorter list that
        // would look like empty slots.
        k.pcsc.failTransmitAt(1);
        QVERIFY(!certs::readKeyCertificates(k.card.get()));
        QVERIFY(!certs::readKeyCertificates(nullptr));
    }
};

QTEST_GUILESS_MAIN(TestCertificateDetails)
#include "tst_certificatedetails.moc"
