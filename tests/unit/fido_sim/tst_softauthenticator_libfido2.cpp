// The simulated authenticator as libfido2 sees it, through the in-process io functions:
// the same calls the manager makes (open, has_pin, set_pin, get_retry_count, reset).
#include "sim/fido/SoftAuthenticator.h"
#include "sim/fido/SoftFidoTransport.h"

#include <QtTest>

#include <fido.h>

#include <memory>

using sim::SoftAuthenticator;

namespace {

// One libfido2 handle opened on a path through the simulated transport.
class Device {
public:
    // The io functions go in before the open, because libfido2 uses whichever set the handle holds
    // when it opens a path. Results are kept rather than asserted, so a test can also expect the
    // open to fail.
    explicit Device(const std::string& path) : dev_(fido_dev_new()) {
        if (dev_ == nullptr) return;
        setIo_ = fido_dev_set_io_functions(dev_, sim::softFidoIo());
        open_ = fido_dev_open(dev_, path.c_str());
    }
    // This also runs after a failed open, where closing just returns an error that nobody needs.
    // The free must come last, since the close still works on the handle.
    ~Device() {
        if (dev_ == nullptr) return;
        fido_dev_close(dev_);
        fido_dev_free(&dev_);
    }
    // A copy would close and free the same handle a second time.
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool opened() const { return dev_ != nullptr && setIo_ == FIDO_OK && open_ == FIDO_OK; }
    int openResult() const { return open_; }
    fido_dev_t* get() const { return dev_; }
    // Sends nothing to the key: libfido2 answers from flags it keeps on the handle.
    bool hasPin() const { return fido_dev_has_pin(dev_); }
    // A null oldPin asks for a first PIN; otherwise the old PIN is sent along to be checked and
    // changed.
    int setPin(const char* newPin, const char* oldPin) { return fido_dev_set_pin(dev_, newPin, oldPin); }
    int reset() { return fido_dev_reset(dev_); }
    // Tries left, or kFailed plus the libfido2 error, so an error cannot pass for a count.
    static constexpr int kFailed = -1000;
    // Counts are zero or more, while an error stays far below zero: FIDO_ERR_TX is -1 and gives
    // -1001.
    int retries() {
        int n = -1;
        const int r = fido_dev_get_retry_count(dev_, &n);
        return r == FIDO_OK ? n : kFailed + r;
    }

private:
    fido_dev_t* dev_;
    // Neither start value equals FIDO_OK, so a step the constructor never reached counts as
    // failed.
    int setIo_ = -1;
    int open_ = -1;
};

// A file that cannot be opened reads as empty, so the contains() checks on it fail.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

constexpr char kHash1234[] = "03ac674216f3e15c761ee1a5e255f067";   // LEFT(SHA-256("1234"), 16)

}  // namespace

// Lets a fault travel through a test data column, which stores its values as QVariant.
Q_DECLARE_METATYPE(SoftAuthenticator::Fault)

class TestSoftAuthenticatorLibfido2 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase before the tests, and runs a test once for each row of the slot
    // with the same name plus _data.
    void initTestCase();
    void freshKey();
    void setAndChangePin();
    void wrongPinsBlock();
    void reset_data();
    void reset();
    void stateSurvivesRestart();
    void faultsFailOpen_data();
    void faultsFailOpen();
    void faultsAfterOpen_data();
    void faultsAfterOpen();
    void unplugged();
};

void TestSoftAuthenticatorLibfido2::initTestCase() {
    // No U2F fallback: a getInfo the library cannot use must fail the open, not be hidden.
    fido_init(FIDO_DISABLE_U2F_FALLBACK);
}

void TestSoftAuthenticatorLibfido2::freshKey() {
    // The order of declaration matters: destruction runs backwards, so the handle closes first,
    // then the port goes, and the key outlives both.
    SoftAuthenticator key;
    sim::SoftFidoPort port(key);
    QVERIFY(sim::isSoftFidoPath(port.path().c_str()));
    QVERIFY(sim::softFidoPaths().size() >= 1);
    Device dev(port.path());
    QVERIFY(dev.opened());
    QVERIFY(fido_dev_is_fido2(dev.get()));
    QVERIFY(fido_dev_supports_pin(dev.get()));
    QVERIFY(!dev.hasPin());
    QCOMPARE(dev.retries(), 8);
}

void TestSoftAuthenticatorLibfido2::setAndChangePin() {
    SoftAuthenticator key;
    sim::SoftFidoPort port(key);
    {
        Device dev(port.path());
        QVERIFY(dev.opened());
        QCOMPARE(dev.setPin("1234", nullptr), FIDO_OK);
        QCOMPARE(dev.retries(), 8);
        QCOMPARE(dev.setPin("9999", nullptr), FIDO_ERR_NOT_ALLOWED);   // a first PIN exists already
        // 0x03 is the first byte of the hash of "1234", so the refused "9999" has not replaced the
        // PIN.
        QCOMPARE(key.state().pinHash[0], std::uint8_t{0x03});
    }
    // A second handle makes libfido2 ask for getInfo again, so the PIN is seen as a newly started
    // program would see it.
    Device dev(port.path());
    QVERIFY(dev.opened());
    QVERIFY(dev.hasPin());   // read from getInfo while opening
    QCOMPARE(dev.setPin("5678", "1234"), FIDO_OK);
    // "5678" is in force by now, so the former PIN counts as a wrong try and takes the count from
    // 8 to 7. The right PIN two lines on restores it to 8.
    QCOMPARE(dev.setPin("4321", "1234"), FIDO_ERR_PIN_INVALID);
    QCOMPARE(dev.retries(), 7);
    QCOMPARE(dev.setPin("4321", "5678"), FIDO_OK);
    QCOMPARE(dev.retries(), 8);
    QCOMPARE(dev.setPin("1111", "4321"), FIDO_OK);
}

void TestSoftAuthenticatorLibfido2::wrongPinsBlock() {
    SoftAuthenticator key;
    sim::SoftFidoPort port(key);
    // Held by pointer so that the handle can be closed before a power cycle and a new one opened
    // after it.
    auto dev = std::make_unique<Device>(port.path());
    QCOMPARE(dev->setPin("1234", nullptr), FIDO_OK);
    // The third wrong PIN in a row asks for a power cycle (unplug and plug in again).
    const int expected[] = {FIDO_ERR_PIN_INVALID, FIDO_ERR_PIN_INVALID, FIDO_ERR_PIN_AUTH_BLOCKED,
                            FIDO_ERR_PIN_INVALID, FIDO_ERR_PIN_INVALID, FIDO_ERR_PIN_AUTH_BLOCKED,
                            FIDO_ERR_PIN_INVALID, FIDO_ERR_PIN_BLOCKED};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(dev->setPin("5678", "0000"), expected[i]);
        // Power cycles do not give tries back: 5 are left after the third wrong PIN (i = 2), 2
        // after the sixth, and 0 after the eighth.
        QCOMPARE(dev->retries(), 7 - i);
        if (expected[i] == FIDO_ERR_PIN_AUTH_BLOCKED) {
            // Even the right PIN is refused until the power cycle, and this refusal costs no try:
            // the next round expects 4 after 5.
            QCOMPARE(dev->setPin("5678", "1234"), FIDO_ERR_PIN_AUTH_BLOCKED);
            // This is the pointer's reset, which closes the handle. The dev->reset() further down
            // is the one that resets the key.
            dev.reset();
            key.powerCycle();
            dev = std::make_unique<Device>(port.path());
            QVERIFY(dev->opened());
        }
    }
    // With no tries left the right PIN does not help either.
    QCOMPARE(dev->setPin("5678", "1234"), FIDO_ERR_PIN_BLOCKED);
    QCOMPARE(dev->retries(), 0);
    QCOMPARE(dev->reset(), FIDO_OK);   // only a reset brings the key back
    QCOMPARE(dev->retries(), 8);
    // A first PIN is accepted again, which shows that the reset erased the old one.
    QCOMPARE(dev->setPin("1234", nullptr), FIDO_OK);
}

void TestSoftAuthenticatorLibfido2::reset_data() {
    using When = SoftAuthenticator::Touch::When;
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<int>("when");
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<int>("result");
    // The enum is passed as an int, so its column needs no metatype of its own; reset() casts it
    // back.
    QTest::newRow("touched at once") << false << int(When::Instant) << 0 << FIDO_OK;
    QTest::newRow("touched after a while") << false << int(When::After) << 250 << FIDO_OK;
    QTest::newRow("refused long after insertion") << true << int(When::Instant) << 0 << FIDO_ERR_NOT_ALLOWED;
    QTest::newRow("never touched") << false << int(When::Never) << 0 << FIDO_ERR_USER_ACTION_TIMEOUT;
}

void TestSoftAuthenticatorLibfido2::reset() {
    QFETCH(bool, refuse);
    QFETCH(int, when);
    QFETCH(int, afterMs);
    QFETCH(int, result);
    SoftAuthenticator key;
    key.setRefuseReset(refuse);
    key.setTouch({SoftAuthenticator::Touch::When(when), std::chrono::milliseconds(afterMs)});
    // Longer than the 250 ms touch, so that row still succeeds, and short enough that the row
    // without a touch ends soon.
    key.setUserActionTimeout(std::chrono::milliseconds(500));
    sim::SoftFidoPort port(key);
    {
        Device dev(port.path());
        QCOMPARE(dev.setPin("1234", nullptr), FIDO_OK);
        // Brings the count down to 7, so that a reset, which restores 8, can be told from one that
        // changed nothing.
        QCOMPARE(dev.setPin("5678", "0000"), FIDO_ERR_PIN_INVALID);
        QCOMPARE(dev.reset(), result);
    }
    // Opened after the first handle is closed, so hasPin() rests on a fresh getInfo. A failed
    // reset must leave both the PIN and the lowered count alone.
    Device dev(port.path());
    QVERIFY(dev.opened());
    QCOMPARE(dev.hasPin(), result != FIDO_OK);
    QCOMPARE(dev.retries(), result == FIDO_OK ? 8 : 7);
}

void TestSoftAuthenticatorLibfido2::stateSurvivesRestart() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("fido.state");
    {
        SoftAuthenticator key;
        QVERIFY(key.useStateFile(file.toStdString()));   // no file yet: written at once
        QVERIFY(readFile(file).contains("fido.pinHash none\n"));
        sim::SoftFidoPort port(key);
        Device dev(port.path());
        QCOMPARE(dev.setPin("1234", nullptr), FIDO_OK);
        QCOMPARE(dev.setPin("5678", "0000"), FIDO_ERR_PIN_INVALID);
        key.setRefuseReset(true);
    }
    // Nothing above called saveState, so the PIN, the lost try and the refuseReset flag must have
    // reached the file by themselves.
    const QByteArray saved = readFile(file);
    QVERIFY(saved.contains(QByteArray("fido.pinHash ") + kHash1234 + "\n"));
    QVERIFY(saved.contains("fido.retries 7\n"));
    QVERIFY(saved.contains("fido.refuseReset 1\n"));

    SoftAuthenticator restarted;
    QVERIFY(restarted.loadState(file.toStdString()));
    QVERIFY(restarted.hasPin());
    QCOMPARE(restarted.pinRetries(), 7);
    sim::SoftFidoPort port(restarted);
    Device dev(port.path());
    QVERIFY(dev.hasPin());
    // The refusal comes from the flag read out of the file, as it was never set on this object.
    QCOMPARE(dev.reset(), FIDO_ERR_NOT_ALLOWED);
    // Changes the hash, so the copy saved next differs from the first file.
    QCOMPARE(dev.setPin("5678", "1234"), FIDO_OK);

    // Saving by hand, and files that must not load.
    const QString copy = dir.filePath("copy.state");
    QVERIFY(restarted.saveState(copy.toStdString()));
    SoftAuthenticator third;
    QVERIFY(third.loadState(copy.toStdString()));
    QCOMPARE(third.state().pinHash, restarted.state().pinHash);
    // loadState reports a missing file as a failure, whereas useStateFile above accepted one and
    // created it.
    QVERIFY(!third.loadState(dir.filePath("missing.state").toStdString()));
    QFile bad(dir.filePath("bad.state"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // The first line is valid and only the count, above the full 8, is not. A loader that applied
    // lines as it read them would have erased the PIN already.
    bad.write("fido.pinHash none\nfido.retries 12\n");
    bad.close();
    QVERIFY(!third.loadState(bad.fileName().toStdString()));
    QCOMPARE(third.state().pinHash, restarted.state().pinHash);   // unchanged by the failed load
}

void TestSoftAuthenticatorLibfido2::faultsFailOpen_data() {
    QTest::addColumn<SoftAuthenticator::Fault>("fault");
    QTest::newRow("silent") << SoftAuthenticator::Fault::Silent;
    QTest::newRow("garbage") << SoftAuthenticator::Fault::Garbage;
    QTest::newRow("dropped mid-message") << SoftAuthenticator::Fault::DropMidMessage;   // getInfo spans two reports
}

void TestSoftAuthenticatorLibfido2::faultsFailOpen() {
    QFETCH(SoftAuthenticator::Fault, fault);
    SoftAuthenticator key;
    key.setFault(fault);
    sim::SoftFidoPort port(key);
    Device dev(port.path());
    // Any error will do, since the faults need not fail in the same way.
    QVERIFY(dev.openResult() != FIDO_OK);
    key.setFault(SoftAuthenticator::Fault::None);
    // The key must recover once the fault is cleared and the power cycled, even with the first
    // handle still around.
    key.powerCycle();
    Device again(port.path());
    QVERIFY(again.opened());
}

void TestSoftAuthenticatorLibfido2::faultsAfterOpen_data() { faultsFailOpen_data(); }

void TestSoftAuthenticatorLibfido2::faultsAfterOpen() {
    QFETCH(SoftAuthenticator::Fault, fault);
    SoftAuthenticator key;
    sim::SoftFidoPort port(key);
    Device dev(port.path());
    QVERIFY(dev.opened());
    // The fault starts only after getInfo has gone through, so it hits the PIN exchange instead of
    // the open.
    key.setFault(fault);
    QVERIFY(dev.setPin("1234", nullptr) != FIDO_OK);   // fails, and returns rather than hangs
    QVERIFY(!key.hasPin());
}

void TestSoftAuthenticatorLibfido2::unplugged() {
    SoftAuthenticator key;
    auto port = std::make_unique<sim::SoftFidoPort>(key);
    // Copied, because the port is gone by the time the path is opened again.
    const std::string path = port->path();
    Device dev(path);
    QVERIFY(dev.opened());
    // Destroying the port is what pulls the key out. The handle that is still open then fails to
    // send, and the path no longer opens.
    port.reset();
    QCOMPARE(dev.retries(), Device::kFailed + FIDO_ERR_TX);
    Device gone(path);
    QVERIFY(gone.openResult() != FIDO_OK);
    Device notSim("/dev/hidraw-none");
    QVERIFY(notSim.openResult() != FIDO_OK);
}

QTEST_APPLESS_MAIN(TestSoftAuthenticatorLibfido2)
#include "tst_softauthenticator_libfido2.moc"
