// The one conversion of a typed FIDO2 PIN: text typed in a window and bytes typed on a
// terminal become the same UTF-8 (normal form C), counted as an authenticator counts it
// (characters for the shortest, bytes for the longest); bytes that are not UTF-8 are refused,
// never passed on mangled, and nothing is kept of a PIN that does not fit.
#include "FidoPin.h"

#include <QtTest>

#include <string>

using fido::FidoPin;
using fido::PinFit;

// Lets QFETCH and addColumn keep a PinFit in a QVariant. The macro specialises a Qt template, so
// it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(fido::PinFit)

namespace {

QString fromUcs4(std::initializer_list<char32_t> codePoints) {
    const std::u32string text(codePoints);
    // The length is passed explicitly, so the text needs no terminator. A code point above U+FFFF
    // becomes two UTF-16 units in the QString.
    return QString::fromUcs4(text.data(), static_cast<int>(text.size()));
}

// Takes size() bytes instead of stopping at a NUL. For a refused PIN the result must be empty.
QByteArray sent(const FidoPin& pin) { return QByteArray(pin.utf8(), static_cast<int>(pin.size())); }

}  // namespace

// Both tests use the same three columns: what was typed, the verdict, and the bytes to send. The
// bytes are empty in each row that does not fit, which checks that nothing of a refused PIN is
// kept.
class TestFidoPin : public QObject {
    Q_OBJECT

private slots:
    void typedInAWindow_data();
    void typedInAWindow();
    void typedBytes_data();
    void typedBytes();
};

void TestFidoPin::typedInAWindow_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<PinFit>("fit");
    QTest::addColumn<QByteArray>("utf8");
    const QString ae = QString(QChar(0x00E4));
    const QString face = fromUcs4({0x1F600});   // two UTF-16 units, four bytes
    QTest::newRow("digits") << "1234" << PinFit::Fits << QByteArray("1234");
    QTest::newRow("umlaut") << "K" + ae + "se1234" << PinFit::Fits << QByteArray("K\xc3\xa4se1234");
    // The letter a followed by U+0308 is composed to the single U+00E4, so it gives the same bytes
    // C3 A4 as the row above. Without this, the same PIN typed on two systems could differ.
    QTest::newRow("umlaut as a and a combining mark")
        << QString("Ka") + QChar(0x0308) + "se1234" << PinFit::Fits << QByteArray("K\xc3\xa4se1234");
    // The literal is split because a hex escape takes in all the hex digits that follow; "\xac123"
    // would be read as one escape.
    QTest::newRow("euro, outside Latin-1") << QString(QChar(0x20AC)) + "123" << PinFit::Fits << QByteArray("\xe2\x82\xac" "123");
    QTest::newRow("four faces") << face.repeated(4) << PinFit::Fits << QByteArray("\xf0\x9f\x98\x80").repeated(4);
    QTest::newRow("63 digits") << QString(63, '1') << PinFit::Fits << QByteArray(63, '1');
    // 31 times 2 bytes plus 1 is 63, the longest that fits. The 32 umlauts further down make 64
    // bytes and are too long, though they are only 32 characters.
    QTest::newRow("31 umlauts and a digit: 63 bytes") << ae.repeated(31) + "1" << PinFit::Fits
                                                       << QByteArray("\xc3\xa4").repeated(31) + "1";
    QTest::newRow("empty") << "" << PinFit::TooShort << QByteArray();
    QTest::newRow("three digits") << "123" << PinFit::TooShort << QByteArray();
    QTest::newRow("three umlauts: six bytes") << ae.repeated(3) << PinFit::TooShort << QByteArray();
    // Three faces are 6 UTF-16 units and 12 bytes but only 3 characters, so counting units would
    // wrongly let them through.
    QTest::newRow("three faces: six units") << face.repeated(3) << PinFit::TooShort << QByteArray();
    QTest::newRow("64 digits") << QString(64, '1') << PinFit::TooLong << QByteArray();
    QTest::newRow("32 umlauts: 64 bytes") << ae.repeated(32) << PinFit::TooLong << QByteArray();
    // U+D83D is the first half of a pair with its second half missing, which has no valid UTF-8
    // form.
    QTest::newRow("lone surrogate") << QString("123") + QChar(0xD83D) << PinFit::NotText << QByteArray();
    QTest::newRow("NUL") << QString("12") + QChar(0) + "34" << PinFit::NotText << QByteArray();
}

void TestFidoPin::typedInAWindow() {
    QFETCH(QString, typed);
    QFETCH(PinFit, fit);
    QFETCH(QByteArray, utf8);
    const FidoPin pin(typed);
    QCOMPARE(pin.fit(), fit);
    QCOMPARE(pin.fits(), fit == PinFit::Fits);
    QCOMPARE(sent(pin), utf8);
    // The terminator is there for refused PINs too, where size() is 0, so utf8() can be read as a
    // C string whatever the verdict.
    QCOMPARE(pin.utf8()[pin.size()], '\0');
    // The free function must agree with the class on every row.
    QCOMPARE(fido::pinFit(typed), fit);
}

void TestFidoPin::typedBytes_data() {
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<PinFit>("fit");
    QTest::addColumn<QByteArray>("utf8");
    QTest::newRow("digits") << QByteArray("1234") << PinFit::Fits << QByteArray("1234");
    QTest::newRow("umlaut") << QByteArray("K\xc3\xa4se1234") << PinFit::Fits << QByteArray("K\xc3\xa4se1234");
    QTest::newRow("umlaut as a and a combining mark")
        << QByteArray("Ka\xcc\x88se1234") << PinFit::Fits << QByteArray("K\xc3\xa4se1234");
    QTest::newRow("face") << QByteArray("\xf0\x9f\x98\x80" "123") << PinFit::Fits << QByteArray("\xf0\x9f\x98\x80" "123");
    QTest::newRow("three umlauts") << QByteArray("\xc3\xa4\xc3\xa4\xc3\xa4") << PinFit::TooShort << QByteArray();
    QTest::newRow("64 digits") << QByteArray(64, '1') << PinFit::TooLong << QByteArray();
    // E4 announces a three-byte sequence in UTF-8, but the letter s follows instead of a
    // continuation byte.
    QTest::newRow("Latin-1 umlaut") << QByteArray("K\xe4se1234") << PinFit::NotText << QByteArray();
    QTest::newRow("continuation first") << QByteArray("\x80" "1234") << PinFit::NotText << QByteArray();
    // C0 B1 would decode to the digit 1 in two bytes. UTF-8 allows only the shortest form, so it
    // is refused and not turned into a 1.
    QTest::newRow("overlong digit") << QByteArray("\xc0\xb1" "234") << PinFit::NotText << QByteArray();
    QTest::newRow("overlong three bytes") << QByteArray("\xe0\x80\xb1" "234") << PinFit::NotText << QByteArray();
    // ED A0 BD would decode to U+D83D, a surrogate, which UTF-8 does not allow.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\xbd" "1234") << PinFit::NotText << QByteArray();
    // These four bytes would decode to U+110000, the first value past the end of Unicode.
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80" "1234") << PinFit::NotText << QByteArray();
    QTest::newRow("cut short") << QByteArray("1234\xc3") << PinFit::NotText << QByteArray();
    // The length 5 is given because the constructor would otherwise stop at the NUL. The literal
    // is split since "\034" would be a single octal escape.
    QTest::newRow("NUL") << QByteArray("12\0" "34", 5) << PinFit::NotText << QByteArray();
}

void TestFidoPin::typedBytes() {
    QFETCH(QByteArray, typed);
    QFETCH(PinFit, fit);
    QFETCH(QByteArray, utf8);
    const FidoPin pin(typed.constData(), static_cast<std::size_t>(typed.size()));
    QCOMPARE(pin.fit(), fit);
    QCOMPARE(sent(pin), utf8);
    // Only valid rows are compared. QString::fromUtf8 replaces malformed bytes, so a refused row
    // would test a different text.
    if (fit == PinFit::Fits) {
        // The same PIN typed in a window is the same bytes.
        const FidoPin window(QString::fromUtf8(typed));
        QCOMPARE(sent(window), utf8);
    }
}

QTEST_APPLESS_MAIN(TestFidoPin)
#include "tst_fidopin.moc"
