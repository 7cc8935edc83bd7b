/*
 * Checks reading and writing of hex text: whole byte strings, a buffer of fixed size, single
 * numbers and a test usable at compile time. The decode and parseNumber tests are table-driven,
 * with a _data method filling the rows that its namesake then runs one by one. In those tables,
 * "ok" says whether a value must come back, and the value is compared only then. Encoding is
 * checked against fixed text and by decoding the result again.
 */
#include "Hex.h"

#include <QtTest>

#include <string>
#include <vector>

// QFETCH and addColumn need the type known to Qt's meta-type system.
Q_DECLARE_METATYPE(std::vector<std::uint8_t>)

// The strict reader takes what a program wrote and nothing looser: no sign, prefix, space or
// odd digit slips through as a value.
class TstHex : public QObject {
    Q_OBJECT
private slots:
    void decode_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<std::vector<std::uint8_t>>("bytes");
        using B = std::vector<std::uint8_t>;
        // Empty text is a valid empty value here, unlike in parseNumber, where it is refused.
        QTest::newRow("empty") << QByteArray("") << true << B{};
        QTest::newRow("both cases") << QByteArray("00aBfF7e") << true << B{0x00, 0xAB, 0xFF, 0x7E};
        QTest::newRow("odd length") << QByteArray("abc") << false << B{};
        // This and the rows down to "letter past F" have an even length, so the length alone
        // cannot be what refuses them.
        QTest::newRow("sign") << QByteArray("+1") << false << B{};
        QTest::newRow("minus") << QByteArray("-1") << false << B{};
        QTest::newRow("space") << QByteArray(" 1") << false << B{};
        QTest::newRow("prefix") << QByteArray("0x12") << false << B{};
        QTest::newRow("letter past F") << QByteArray("0g") << false << B{};
        // The literal is split so that the 2 is not read as part of the octal escape, and the
        // length is given because the text would otherwise end at the zero. With the 3 appended it
        // has four characters, an even count.
        QTest::newRow("zero byte inside") << QByteArray("1\0" "2", 3).append('3') << false << B{};
    }
    void decode() {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(std::vector<std::uint8_t>, bytes);
        // The size is passed explicitly so that the zero byte in the last row does not cut the
        // text short.
        const auto out = hex::decode(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        QCOMPARE(out.has_value(), ok);
        if (ok) QVERIFY(*out == bytes);
    }

    // Two bytes need exactly four digits: "a1B2" fills them, while two or six digits are refused.
    void decodeIntoWantsTheExactLength() {
        std::uint8_t out[2] = {};
        QVERIFY(hex::decodeInto("a1B2", out, sizeof out));
        QCOMPARE(out[0], std::uint8_t{0xA1});
        QCOMPARE(out[1], std::uint8_t{0xB2});
        QVERIFY(!hex::decodeInto("a1", out, sizeof out));
        QVERIFY(!hex::decodeInto("a1b2c3", out, sizeof out));
    }

    void parseNumber_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint32>("value");
        // An odd number of digits is fine for a number, unlike for bytes.
        QTest::newRow("short") << QByteArray("3") << true << quint32{3};
        QTest::newRow("full width") << QByteArray("FfFfFfFf") << true << quint32{0xFFFFFFFF};
        QTest::newRow("leading zeros") << QByteArray("00001050") << true << quint32{0x1050};
        // One more than 32 bits can hold; it must be refused, not wrapped round to 0.
        QTest::newRow("too large") << QByteArray("100000000") << false << quint32{0};
        QTest::newRow("empty") << QByteArray("") << false << quint32{0};
        QTest::newRow("prefix") << QByteArray("0x1") << false << quint32{0};
        QTest::newRow("minus") << QByteArray("-1") << false << quint32{0};
        QTest::newRow("trailing space") << QByteArray("12 ") << false << quint32{0};
    }
    void parseNumber() {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(quint32, value);
        const auto out = hex::parseNumber<std::uint32_t>(text.toStdString());
        QCOMPARE(out.has_value(), ok);
        if (ok) QCOMPARE(*out, value);
    }

    // Upper case is the default. The zero in front of 0x0A has to stay, or the text could not be
    // decoded again.
    void encodeKeepsTheCaseAsked() {
        const std::vector<std::uint8_t> bytes = {0x0A, 0xBC, 0x90};
        QCOMPARE(QString::fromStdString(hex::encode(bytes)), QString("0ABC90"));
        QCOMPARE(QString::fromStdString(hex::encode(bytes, hex::Case::Lower)), QString("0abc90"));
        QVERIFY(hex::decode(hex::encode(bytes)) == bytes);
    }

    // Checked while compiling, so a wrong answer stops the build and the test has nothing to do
    // when run.
    void buildSettingChecks() {
        static_assert(hex::isHexOfLength("00aF", 4));
        static_assert(!hex::isHexOfLength("00aG", 4));
        static_assert(!hex::isHexOfLength("00a", 4));
    }
};

QTEST_GUILESS_MAIN(TstHex)
#include "tst_hex.moc"
