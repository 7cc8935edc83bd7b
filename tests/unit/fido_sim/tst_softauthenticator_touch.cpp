// The simulated authenticator waiting for a touch as libfido2 sees it: keepalives while it
// waits, the touch file, fido_dev_cancel, the user action timeout, and reset only in the
// first seconds after the key was plugged in.
#include "sim/fido/CtapConstants.h"
#include "sim/fido/SoftAuthenticator.h"
#include "sim/fido/SoftFidoTransport.h"

#include <QtTest>

#include <fido.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

using sim::SoftAuthenticator;
using Touch = SoftAuthenticator::Touch;
using namespace std::chrono_literals;

namespace {

// The simulated transport with every report libfido2 reads looked at: the keepalives that
// say the key waits for the user's presence are counted.
std::atomic<int> upNeededSeen{0};

void* recordingOpen(const char* path) { return sim::softFidoIo()->open(path); }
void recordingClose(void* handle) { sim::softFidoIo()->close(handle); }
int recordingWrite(void* handle, const unsigned char* buffer, size_t length) {
    return sim::softFidoIo()->write(handle, buffer, length);
}
int recordingRead(void* handle, unsigned char* buffer, size_t length, int timeoutMs) {
    const int got = sim::softFidoIo()->read(handle, buffer, length, timeoutMs);
    if (got == static_cast<int>(sim::ctap::kReportSize)
        && buffer[4] == (sim::ctap::kInitFlag | sim::ctap::hid::kKeepalive)
        && buffer[sim::ctap::kInitHeaderSize] == sim::ctap::kKeepaliveUpNeeded)
        ++upNeededSeen;
    return got;
}
const fido_dev_io_t kRecordingIo = {recordingOpen, recordingClose, recordingRead, recordingWrite};

class Device {
public:
    explicit Device(const std::string& path) : dev_(fido_dev_new()) {
        if (fido_dev_set_io_functions(dev_, &kRecordingIo) == FIDO_OK) open_ = fido_dev_open(dev_, path.c_str());
    }
    ~Device() {
        if (open_ == FIDO_OK) fido_dev_close(dev_);
        fido_dev_free(&dev_);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool opened() const { return open_ == FIDO_OK; }
    fido_dev_t* get() const { return dev_; }
    bool hasPin() const { return fido_dev_has_pin(dev_); }
    int retries() {
        int n = -1;
        const int r = fido_dev_get_retry_count(dev_, &n);
        return r == FIDO_OK ? n : -1000 + r;
    }

private:
    fido_dev_t* dev_;
    int open_ = FIDO_ERR_INTERNAL;
};

// A discoverable ES256 credential made as a browser asks for one, without a PIN.
int makeCredential(fido_dev_t* dev) {
    static const unsigned char clientDataHash[32] = {1, 2, 3};
    static const unsigned char userId[] = {'u', '1'};
    fido_cred_t* cred = fido_cred_new();
    int r = fido_cred_set_type(cred, COSE_ES256);
    if (r == FIDO_OK) r = fido_cred_set_clientdata_hash(cred, clientDataHash, sizeof clientDataHash);
    if (r == FIDO_OK) r = fido_cred_set_rp(cred, "example.com", "Example");
    if (r == FIDO_OK) r = fido_cred_set_user(cred, userId, sizeof userId, "alice", "Alice", nullptr);
    if (r == FIDO_OK) r = fido_cred_set_rk(cred, FIDO_OPT_TRUE);
    if (r == FIDO_OK) r = fido_dev_make_cred(dev, cred, nullptr);
    fido_cred_free(&cred);
    return r;
}

bool writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// A libfido2 call left running on a thread of its own while the test acts as the user.
template <typename Call>
std::future<int> inBackground(Call call) {
    return std::async(std::launch::async, call);
}

// The call's result; a limit far above any wait keeps a fault from hanging the test.
int resultOf(std::future<int>& running) {
    return running.wait_for(60s) == std::future_status::ready ? running.get() : -9999;
}

}  // namespace

class TestSoftAuthenticatorTouch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fido_init(FIDO_DISABLE_U2F_FALLBACK); }
    void touchSettings_data();
    void touchSettings();
    void waitEnds_data();
    void waitEnds();
    void touchAfterMilliseconds();
    void selectionWaitsForTouch();
    void resetOnlySoonAfterPlugging();
    void pulledOutWhileWaiting();
};

void TestSoftAuthenticatorTouch::touchSettings_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("when");
    QTest::addColumn<int>("afterMs");
    const int instant = int(Touch::When::Instant), never = int(Touch::When::Never), after = int(Touch::When::After);
    QTest::newRow("instant") << "instant" << true << instant << 0;
    QTest::newRow("now") << "now\n" << true << instant << 0;
    QTest::newRow("never") << "never" << true << never << 0;
    QTest::newRow("milliseconds") << " 2500\r\n" << true << after << 2500;
    QTest::newRow("empty") << "" << false << 0 << 0;
    QTest::newRow("a word") << "soon" << false << 0 << 0;
    QTest::newRow("negative") << "-5" << false << 0 << 0;
    QTest::newRow("two words") << "never now" << false << 0 << 0;
    QTest::newRow("too many digits") << "1234567890" << false << 0 << 0;
}

void TestSoftAuthenticatorTouch::touchSettings() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, when);
    QFETCH(int, afterMs);
    const std::optional<Touch> touch = Touch::parse(text.toStdString());
    QCOMPARE(touch.has_value(), valid);
    if (!valid) return;
    QCOMPARE(int(touch->when), when);
    QCOMPARE(touch->after.count(), std::chrono::milliseconds::rep(afterMs));
}

void TestSoftAuthenticatorTouch::waitEnds_data() {
    QTest::addColumn<bool>("reset");   // else makeCredential
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("result");
    QTest::newRow("reset touched") << true << "touch" << FIDO_OK;
    QTest::newRow("reset cancelled") << true << "cancel" << FIDO_ERR_KEEPALIVE_CANCEL;
    QTest::newRow("reset timed out") << true << "timeout" << FIDO_ERR_USER_ACTION_TIMEOUT;
    QTest::newRow("passkey touched") << false << "touch" << FIDO_OK;
    QTest::newRow("passkey cancelled") << false << "cancel" << FIDO_ERR_KEEPALIVE_CANCEL;
    QTest::newRow("passkey timed out") << false << "timeout" << FIDO_ERR_OPERATION_DENIED;
}

// The key waits for a touch sending keepalives (libfido2 keeps reading through them) until
// "now" is written into the touch file, fido_dev_cancel comes from another thread, or the
// user action timeout passes.
void TestSoftAuthenticatorTouch::waitEnds() {
    QFETCH(bool, reset);
    QFETCH(QString, ending);
    QFETCH(int, result);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString touchFile = dir.filePath("touch");
    QVERIFY(writeFile(touchFile, "never\n"));
    SoftAuthenticator key;
    key.useTouchFile(touchFile.toStdString());
    if (ending == "timeout") key.setUserActionTimeout(300ms);
    sim::SoftFidoPort port(key);
    Device dev(port.path());
    QVERIFY(dev.opened());
    if (reset) QCOMPARE(fido_dev_set_pin(dev.get(), "1234", nullptr), FIDO_OK);

    upNeededSeen = 0;
    QElapsedTimer clock;
    clock.start();
    auto running = inBackground([&] { return reset ? fido_dev_reset(dev.get()) : makeCredential(dev.get()); });
    QVERIFY(key.awaitTouchRequest(10s));
    if (ending != "timeout") {
        QTRY_VERIFY_WITH_TIMEOUT(upNeededSeen >= 3, 10000);   // the key keeps saying it waits
        QCOMPARE(running.wait_for(0s), std::future_status::timeout);
        if (ending == "touch") QVERIFY(writeFile(touchFile, "now\n"));
        if (ending == "cancel") QCOMPARE(fido_dev_cancel(dev.get()), FIDO_OK);
    }
    QCOMPARE(resultOf(running), result);
    if (ending == "timeout") QVERIFY(clock.elapsed() >= 300);

    const bool touched = ending == "touch";
    if (reset) {
        QCOMPARE(key.hasPin(), !touched);
        QCOMPARE(dev.retries(), 8);   // the channel is free again for the next request
    } else {
        QCOMPARE(key.state().credentials.size(), std::size_t(touched ? 1 : 0));
    }
}

// "A number of milliseconds": the user touches that long after the key began to wait.
void TestSoftAuthenticatorTouch::touchAfterMilliseconds() {
    SoftAuthenticator key;
    key.setTouch({Touch::When::After, 400ms});
    sim::SoftFidoPort port(key);
    Device dev(port.path());
    QVERIFY(dev.opened());
    upNeededSeen = 0;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(fido_dev_reset(dev.get()), FIDO_OK);
    QVERIFY(clock.elapsed() >= 400);
    QVERIFY(upNeededSeen >= 2);   // at once, then every 100 ms meanwhile
}

// An empty pinUvAuthParam (libfido2's "which key does the user touch") waits for the touch
// as well, and then tells whether a PIN is set.
void TestSoftAuthenticatorTouch::selectionWaitsForTouch() {
    SoftAuthenticator key;
    key.setTouch({Touch::When::Never, {}});
    sim::SoftFidoPort port(key);
    Device dev(port.path());
    QVERIFY(dev.opened());
    QCOMPARE(fido_dev_get_touch_begin(dev.get()), FIDO_OK);
    QVERIFY(key.awaitTouchRequest(10s));
    int touched = -1;
    QCOMPARE(fido_dev_get_touch_status(dev.get(), &touched, 150), FIDO_OK);
    QCOMPARE(touched, 0);   // still waiting: keepalives only
    key.setTouch({Touch::When::Instant, {}});
    for (int polls = 0; touched != 1 && polls < 100; ++polls)
        QCOMPARE(fido_dev_get_touch_status(dev.get(), &touched, 200), FIDO_OK);
    QCOMPARE(touched, 1);
    QVERIFY(key.state().credentials.empty());
}

// Reset is refused once the reset window after plugging in has passed, and taken again
// right after the key is pulled out and put back.
void TestSoftAuthenticatorTouch::resetOnlySoonAfterPlugging() {
    SoftAuthenticator key;
    key.setResetWindow(1000ms);
    auto port = std::make_unique<sim::SoftFidoPort>(key);
    {
        Device dev(port->path());
        QVERIFY(dev.opened());
        QCOMPARE(fido_dev_set_pin(dev.get(), "1234", nullptr), FIDO_OK);
        QTRY_VERIFY_WITH_TIMEOUT(key.sincePluggedIn() > 1000ms, 10000);
        QCOMPARE(fido_dev_reset(dev.get()), FIDO_ERR_NOT_ALLOWED);
        QVERIFY(key.hasPin());
    }
    port = std::make_unique<sim::SoftFidoPort>(key);   // pulled out and put back
    Device dev(port->path());
    QVERIFY(dev.opened());
    QCOMPARE(fido_dev_reset(dev.get()), FIDO_OK);
    QVERIFY(!key.hasPin());
}

// A key pulled out while libfido2 waits for its touch: the wait ends with a transport error
// and the key is unchanged.
void TestSoftAuthenticatorTouch::pulledOutWhileWaiting() {
    SoftAuthenticator key;
    key.setTouch({Touch::When::Never, {}});
    auto port = std::make_unique<sim::SoftFidoPort>(key);
    Device dev(port->path());
    QVERIFY(dev.opened());
    QCOMPARE(fido_dev_set_pin(dev.get(), "1234", nullptr), FIDO_OK);
    auto running = inBackground([&] { return fido_dev_reset(dev.get()); });
    QVERIFY(key.awaitTouchRequest(10s));
    port.reset();
    QCOMPARE(resultOf(running), FIDO_ERR_RX);
    QVERIFY(key.hasPin());
}

QTEST_GUILESS_MAIN(TestSoftAuthenticatorTouch)
#include "tst_softauthenticator_touch.moc"
