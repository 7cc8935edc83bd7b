// The simulated key's FIDO2 side pulled out and plugged in by its `plugged` file, as the demo
// and screen tests steer it: the interface leaves the HID search and comes back under a new
// path, a wait for a touch ends when the key goes, and the reset window starts again.
#include "FidoDevice.h"
#include "FidoOperations.h"
#include "sim/hid/PluggableFidoKey.h"
#include "sim/hid/PluggedFile.h"
#include "sim/hid/SoftFidoIo.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

using namespace std::chrono_literals;
using Touch = sim::SoftAuthenticator::Touch;

namespace {

bool writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// Opens the key's FIDO2 interface as the manager finds it; 0 when open.
int openKey(std::unique_ptr<FidoDevice>& device, const HidDiscovery& discovery) {
    return fido::initializeInterface(device, discovery, sim::softFidoIoFor);
}

}  // namespace

class TestPluggableKey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fido_init(FIDO_DISABLE_U2F_FALLBACK); }
    void pulledAndPluggedByFile();
};

void TestPluggableKey::pulledAndPluggedByFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    sim::PluggableFidoKey key;
    key.authenticator().setResetWindow(sim::SoftAuthenticator::kResetWindow);
    key.authenticator().setTouch({Touch::When::Never, {}});
    std::atomic<int> changes{0};
    sim::PluggedFile plugged(dir.filePath("plugged").toStdString(), [&](bool in) {
        key.setPlugged(in);
        ++changes;
    });

    std::unique_ptr<FidoDevice> device;
    QCOMPARE(openKey(device, key.discovery()), 0);
    const std::string firstPath = device->devicePath();
    const auto age = key.discovery().timeSincePlugged(key.discovery().listInterfaces().interfaces.at(0));
    QVERIFY(age && *age < sim::SoftAuthenticator::kResetWindow);
    QCOMPARE(device->setPin(nullptr, "1234"), FIDO_OK);

    // Pulled out while the key waits for a touch: the wait ends, nothing changed.
    auto waiting = std::async(std::launch::async, [&device] { return fido::reset(device.get()); });
    QVERIFY(key.authenticator().awaitTouchRequest(10s));
    QVERIFY(writeFile(dir.filePath("plugged"), "out\n"));
    QCOMPARE(waiting.wait_for(10s), std::future_status::ready);
    QCOMPARE(waiting.get(), FIDO_ERR_RX);
    // The wait ends as the key is pulled, a moment before the watch has counted the change.
    QTRY_COMPARE_WITH_TIMEOUT(changes.load(), 1, 10000);
    QVERIFY(!key.plugged());
    QVERIFY(key.discovery().listInterfaces().interfaces.empty());
    QVERIFY(openKey(device, key.discovery()) != 0);
    QVERIFY(key.authenticator().hasPin());

    // Texts other than in and out change nothing.
    QVERIFY(writeFile(dir.filePath("plugged"), "maybe\n"));
    plugged.poll();
    QCOMPARE(changes.load(), 1);

    QVERIFY(writeFile(dir.filePath("plugged"), "in"));
    QTRY_COMPARE_WITH_TIMEOUT(changes.load(), 2, 10000);
    QVERIFY(key.plugged());
    QCOMPARE(openKey(device, key.discovery()), 0);
    QVERIFY(device->devicePath() != firstPath);
    key.authenticator().setTouch({Touch::When::Instant, {}});
    QCOMPARE(fido::reset(device.get()), FIDO_OK);   // just plugged in: within the reset window
    QVERIFY(!key.authenticator().hasPin());
}

QTEST_GUILESS_MAIN(TestPluggableKey)
#include "tst_pluggablekey.moc"
