// The reader driver's key host without pcscd: what pcscd never lets through (answers
// longer than the buffer, exchanges before power-up, malformed device names).
#include "sim/ifd/KeyHost.h"
#include "sim/ifd/SimulatedAtr.h"

#include <QtTest>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {
using Bytes = std::vector<std::uint8_t>;
// GET DATA for tag 9F7F, the card production data. The final 00 asks for as many bytes as there
// are, up to 256.
const Bytes kGetCplc = {0x80, 0xCA, 0x9F, 0x7F, 0x00};
// 3 bytes of tag and length, 42 of data and 2 of status word make 47.
constexpr std::size_t kCplcAnswerLength = 47;
// The serial number's 4 bytes follow the 3 header bytes and 12 bytes of earlier fields: 3 + 12 =
// 15.
constexpr std::size_t kSerialOffset = 15;
}  // namespace

// The tests call the host directly in the order a driver would: open a channel on a state file,
// power up, transmit, power down, close. The same short command is used throughout, because its
// answer has a known length and carries the serial number, which tells which key answered. Each
// test makes its own host, so no channel outlives it.
class KeyHostTest : public QObject {
    Q_OBJECT

private slots:
    void deviceName_data();
    void deviceName();
    void atrOffersT1WithValidCheckByte();
    void freshKeyIsSavedAtOnce();
    void keyLoadedFromStateFile();
    void foreignStateFileRefused();
    void exchangesNeedPower();
    void answerBoundedByReceiveBuffer();
    void channelsAreSeparateKeys();

private:
    // Shared by the tests and removed with the object. Each test uses file names of its own, which
    // keeps them independent of the order they run in.
    QTemporaryDir dir_;
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }
};

// An empty expected path means the name is refused. Besides the prefix, a name needs an absolute
// path that ends in a file name, hence the rows ending in a slash.
void KeyHostTest::deviceName_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("state file") << QByteArray("state:/tmp/k/key0.state") << QStringLiteral("/tmp/k/key0.state");
    QTest::newRow("relative path") << QByteArray("state:key0.state") << QString();
    QTest::newRow("no prefix") << QByteArray("/tmp/key0.state") << QString();
    QTest::newRow("other prefix") << QByteArray("usb:/tmp/key0.state") << QString();
    QTest::newRow("prefix only") << QByteArray("state:") << QString();
    QTest::newRow("root only") << QByteArray("state:/") << QString();
    QTest::newRow("directory") << QByteArray("state:/tmp/k/") << QString();
}

void KeyHostTest::deviceName() {
    QFETCH(QByteArray, name);
    // This local hides the member function path() for the rest of the test.
    QFETCH(QString, path);
    QCOMPARE(QString::fromStdString(ifd::statePathFromDeviceName(name.constData())), path);
    QVERIFY(ifd::statePathFromDeviceName(nullptr).empty());
}

void KeyHostTest::atrOffersT1WithValidCheckByte() {
    const auto& atr = ifd::kSimulatedKeyAtr;
    QCOMPARE(atr[0], std::uint8_t(0x3B));
    // The low half of T0 counts the historical bytes. Around them stand TS, T0, TD1 and TD2, which
    // are the 4, and the closing check byte, which is the 1; a further interface byte would break
    // this sum.
    QCOMPARE(atr.size(), std::size_t(4 + (atr[1] & 0x0F) + 1));
    QCOMPARE(atr[3] & 0x0F, 1);  // TD2: T=1
    // The sum starts at T0, as TS is not part of it. The check byte is mandatory once a protocol
    // other than T=0 is offered.
    std::uint8_t x = 0;
    for (std::size_t i = 1; i < atr.size(); ++i) x ^= atr[i];
    QCOMPARE(x, std::uint8_t(0));  // T0..TCK exclusive-or to zero
}

void KeyHostTest::freshKeyIsSavedAtOnce() {
    ifd::KeyHost host;
    const QString file = path("fresh.state");
    QVERIFY(!QFile::exists(file));
    QCOMPARE(host.open(0, file.toStdString()), ifd::HostResult::Ok);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The host is still open and was not powered up, so the file comes from open() itself and not
    // from a later exchange or close.
    QVERIFY(f.readAll().contains("key.serial "));
}

void KeyHostTest::keyLoadedFromStateFile() {
    const QString file = path("serial.state");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A state file with the serial alone is enough to open a key. The close below flushes it
    // before the host reads it.
    f.write("key.serial 0A0B0C0D\n");
    f.close();
    ifd::KeyHost host;
    QCOMPARE(host.open(7, file.toStdString()), ifd::HostResult::Ok);
    QCOMPARE(host.powerUp(7), ifd::HostResult::Ok);
    std::uint8_t response[64];
    std::size_t length = 0;
    QCOMPARE(host.transmit(7, kGetCplc.data(), kGetCplc.size(), response, sizeof response, &length),
             ifd::HostResult::Ok);
    QCOMPARE(length, kCplcAnswerLength);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((Bytes(response + kSerialOffset, response + kSerialOffset + 4)), (Bytes{0x0A, 0x0B, 0x0C, 0x0D}));
}

void KeyHostTest::foreignStateFileRefused() {
    const QString file = path("foreign.state");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("key.serial not-hex-at-all\n");
    f.close();
    ifd::KeyHost host;
    QCOMPARE(host.open(0, file.toStdString()), ifd::HostResult::StateUnreadable);
    // A failed open must not leave a half-made channel behind.
    QVERIFY(!host.isOpen(0));
}

void KeyHostTest::exchangesNeedPower() {
    ifd::KeyHost host;
    std::uint8_t response[64];
    // A value that no answer here has, so the zero checked below must have been written by
    // transmit.
    std::size_t length = 99;
    QCOMPARE(host.transmit(0, kGetCplc.data(), kGetCplc.size(), response, sizeof response, &length),
             ifd::HostResult::NoSuchChannel);
    // An empty path opens a key with no state file.
    QCOMPARE(host.open(0, std::string()), ifd::HostResult::Ok);
    QCOMPARE(host.transmit(0, kGetCplc.data(), kGetCplc.size(), response, sizeof response, &length),
             ifd::HostResult::NotPowered);
    QCOMPARE(length, std::size_t(0));
    QCOMPARE(host.powerUp(0), ifd::HostResult::Ok);
    QCOMPARE(host.transmit(0, kGetCplc.data(), kGetCplc.size(), response, sizeof response, &length),
             ifd::HostResult::Ok);
    QCOMPARE(host.powerDown(0), ifd::HostResult::Ok);
    // Power down ends the exchanges but keeps the channel, hence NotPowered; after close the
    // channel itself is gone, hence NoSuchChannel.
    QCOMPARE(host.transmit(0, kGetCplc.data(), kGetCplc.size(), response, sizeof response, &length),
             ifd::HostResult::NotPowered);
    QCOMPARE(host.close(0), ifd::HostResult::Ok);
    QCOMPARE(host.powerUp(0), ifd::HostResult::NoSuchChannel);
}

void KeyHostTest::answerBoundedByReceiveBuffer() {
    ifd::KeyHost host;
    QCOMPARE(host.open(0, std::string()), ifd::HostResult::Ok);
    QCOMPARE(host.powerUp(0), ifd::HostResult::Ok);
    // 8 bytes more than the answer, 55 in all, filled with a pattern so that a write past the
    // stated size shows.
    std::uint8_t response[kCplcAnswerLength + 8];
    std::memset(response, 0xEE, sizeof response);
    std::size_t length = 99;
    // One byte short, 46 for an answer of 47: the whole answer is refused. The length becomes 0
    // and no truncated part reaches the buffer.
    QCOMPARE(host.transmit(0, kGetCplc.data(), kGetCplc.size(), response, kCplcAnswerLength - 1, &length),
             ifd::HostResult::BufferTooSmall);
    QCOMPARE(length, std::size_t(0));
    for (std::uint8_t b : response) QCOMPARE(b, std::uint8_t(0xEE));
    // Exactly the answer's length fits, and nothing past it is touched.
    QCOMPARE(host.transmit(0, kGetCplc.data(), kGetCplc.size(), response, kCplcAnswerLength, &length),
             ifd::HostResult::Ok);
    QCOMPARE(length, kCplcAnswerLength);
    QCOMPARE(response[kCplcAnswerLength], std::uint8_t(0xEE));
}

void KeyHostTest::channelsAreSeparateKeys() {
    const QString a = path("a.state"), b = path("b.state");
    for (const auto& [file, serial] : {std::pair{a, "11111111"}, std::pair{b, "22222222"}}) {
        // The file is closed at the end of each pass, so both are complete before the host opens
        // them.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("key.serial ") + serial + "\n");
    }
    ifd::KeyHost host;
    QCOMPARE(host.open(0x00000, a.toStdString()), ifd::HostResult::Ok);
    // The two numbers differ above the low 16 bits alone, where pcscd puts the reader number. A
    // host that kept just the low half would take them for one channel.
    QCOMPARE(host.open(0x10000, b.toStdString()), ifd::HostResult::Ok);
    QCOMPARE(host.channelCount(), std::size_t(2));
    QCOMPARE(host.powerUp(0x00000), ifd::HostResult::Ok);
    QCOMPARE(host.powerUp(0x10000), ifd::HostResult::Ok);
    std::uint8_t response[64];
    std::size_t length = 0;
    // The channel opened last is asked first and the other after it, so each answer has to follow
    // the channel number and not the order of calls.
    QCOMPARE(host.transmit(0x10000, kGetCplc.data(), kGetCplc.size(), response, sizeof response, &length),
             ifd::HostResult::Ok);
    QCOMPARE(response[kSerialOffset], std::uint8_t(0x22));
    QCOMPARE(host.transmit(0x00000, kGetCplc.data(), kGetCplc.size(), response, sizeof response, &length),
             ifd::HostResult::Ok);
    QCOMPARE(response[kSerialOffset], std::uint8_t(0x11));
    QCOMPARE(host.close(0x00000), ifd::HostResult::Ok);
    // Closing one channel leaves the other open and still powered.
    QCOMPARE(host.transmit(0x10000, kGetCplc.data(), kGetCplc.size(), response, sizeof response, &length),
             ifd::HostResult::Ok);
}

QTEST_GUILESS_MAIN(KeyHostTest)
#include "tst_KeyHost.moc"
