// The search for the key's FIDO interface: the report-descriptor reader, the uevent
// identity, the sysfs hidraw listing on fixture trees, and the search rules (order,
// vendor/product, usage page, access refused, lastError, results -1 and -2).
#include "DebugChannel.h"
#include "FidoOperations.h"
#include "HidReportDescriptor.h"
#include "LinuxHidDiscovery.h"
#include "sim/hid/MemoryHidDiscovery.h"

#include <QtTest>

#include <cerrno>
#include <map>
#include <memory>

namespace {

const char kFidoDescriptor[] = "06 D0 F1 09 01 A1 01 09 20 15 00 26 FF 00 75 08 95 40 81 02 "
                               "09 21 15 00 26 FF 00 75 08 95 40 91 02 C0";
const char kKeyboardDescriptor[] = "05 01 09 06 A1 01 05 07 19 E0 29 E7 15 00 25 01 75 01 95 08 81 02 C0";
const char kBrokenDescriptor[] = "06 D0 F1 09";   // cut short before any collection

// The spaces only make the descriptors easier to read and are removed before the conversion.
QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

std::uint16_t keyVendor() { return keyUsbIds().vendor; }
std::uint16_t keyProduct() { return keyUsbIds().product; }

QString hidId(std::uint16_t vendor, std::uint16_t product) {
    // Both numbers are padded to eight hex digits, the field width that parseHidId() is tested
    // with below.
    return QString::asprintf("HID_ID=0003:%08X:%08X", vendor, product);
}

// A sysfs hidraw tree and a device directory in a temporary folder.
//   node kinds: "key-fido", "key-keyboard", "key-broken", "key-nodescriptor",
//               "other-fido", "noevent"
class SysfsFixture {
public:
    // dir_ must be declared before root_ and dev_, because both paths are built from it. The two
    // directories are separate, as the discovery takes one for the listing and one for the device
    // nodes.
    SysfsFixture() : root_(dir_.filePath("class/hidraw")), dev_(dir_.filePath("dev")) {
        QDir().mkpath(root_);
        QDir().mkpath(dev_);
    }

    void addNode(const QString& name, const QString& kind) {
        const QString device = root_ + "/" + name + "/device";
        QDir().mkpath(device);
        // The device node is an empty ordinary file. It can be opened for reading and writing, so
        // the production probe works on it without hardware.
        write(dev_ + "/" + name, QByteArray());
        // The beginning of the kind decides whose identity the node gets, its ending which
        // descriptor. The kind noevent gets neither file.
        const bool key = kind.startsWith("key-");
        if (kind != "noevent") {
            // The other device has a different vendor but the key's product number, so a search
            // that compared only the product would wrongly accept it.
            const QString id = key ? hidId(keyVendor(), keyProduct()) : hidId(0x046D, keyProduct());
            write(device + "/uevent", ("DRIVER=hid-generic\n" + id + "\nHID_NAME=Test\n").toLatin1());
        }
        const char* descriptor = kind.endsWith("fido")       ? kFidoDescriptor
                                 : kind.endsWith("keyboard") ? kKeyboardDescriptor
                                 : kind.endsWith("broken")   ? kBrokenDescriptor
                                                             : nullptr;
        // For key-nodescriptor no ending matches and the file is not written, so reading the
        // descriptor fails with ENOENT. That differs from key-broken, whose file is there but
        // cannot be parsed.
        if (descriptor != nullptr) write(device + "/report_descriptor", hex(descriptor));
    }
    // Nodes hidraw0, hidraw1, ... of the given kinds.
    void addNodes(const QStringList& kinds) {
        for (int i = 0; i < kinds.size(); ++i) addNode(QString("hidraw%1").arg(i), kinds[i]);
    }

    std::string root() const { return root_.toStdString(); }
    std::string dev() const { return dev_.toStdString(); }
    QString devPath(const QString& name) const { return dev_ + "/" + name; }

private:
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        // On failure QVERIFY marks the test as failed but returns only from this helper; the
        // calling test goes on.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Removes the whole tree when the fixture is destroyed, so the fixture has to live as long as
    // the discovery that reads it.
    QTemporaryDir dir_;
    QString root_;
    QString dev_;
};

// Captures the debug channel while it lives.
struct DebugCapture {
    QStringList lines;
    DebugCapture() {
        // The sink keeps a pointer to this object. The destructor takes it out again, as a later
        // line would otherwise be added to a list that no longer exists. For the same reason the
        // object must not be copied or moved while in use.
        setDebugChannelSink([this](const QString& line) { lines << line; });
    }
    ~DebugCapture() { setDebugChannelSink({}); }
};

// The probe of a fixture: refusals by node name, every probed node recorded.
struct ScriptedProbe {
    std::map<std::string, std::uint32_t> refusals;
    QStringList probed;
    LinuxHidDiscovery::Probe probe() {
        // The returned function points back to this object, so the ScriptedProbe must outlive the
        // discovery it is given to.
        return [this](const std::string& path) -> std::uint32_t {
            // The part after the last slash is the node name: a path ending in dev/hidraw1 gives
            // hidraw1, the form in which the tests name their refusals.
            const std::string name = path.substr(path.rfind('/') + 1);
            probed << QString::fromStdString(name);
            const auto it = refusals.find(name);
            // A node without an entry opens, since 0 is the value for no error.
            return it == refusals.end() ? 0 : it->second;
        };
    }
};

}  // namespace

using Refusals = QMap<QString, int>;
// The alias is needed as well as the declaration: the comma in QMap<QString, int> would split the
// macro's argument in two.
Q_DECLARE_METATYPE(Refusals)

class TestHidDiscovery : public QObject {
    Q_OBJECT

private slots:
    void usagePage_data();
    void usagePage();
    void hidIdentity_data();
    void hidIdentity();
    void listsHidrawInOrder();
    void missingOrEmptyRoot();
    void search_data();
    void search();
    void overlongPathIsNoInterface();
    void realProbe();
    void timeSincePlugged();
};

// The reader returns the usage page of the first top-level collection. Pages are written low byte
// first, so D0 F1 is 0xF1D0.
void TestHidDiscovery::usagePage_data() {
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<int>("page");   // -1: none
    QTest::newRow("FIDO, 2-byte page") << hex(kFidoDescriptor) << 0xF1D0;
    QTest::newRow("keyboard, 1-byte page") << hex(kKeyboardDescriptor) << 0x01;
    QTest::newRow("4-byte page") << hex("07 D0 F1 00 00 09 01 A1 01") << 0xF1D0;
    // Its low 16 bits are 0xF1D0, so cutting the value down to 16 bits would make this a FIDO
    // interface by mistake. It has to give no page.
    QTest::newRow("4-byte page wider than 16 bits") << hex("07 D0 F1 01 00 09 01 A1 01") << -1;
    // The page that counts is the one in force when the collection opens, not the one when the
    // usage was given.
    QTest::newRow("page given after the usage") << hex("09 01 06 D0 F1 A1 01") << 0xF1D0;
    // A page carried inside the usage wins over the separate page 0x01 set before it.
    QTest::newRow("4-byte usage carries its page") << hex("05 01 0B 01 00 D0 F1 A1 01") << 0xF1D0;
    // The first usage belongs to the main item that follows it and is used up there, so the
    // collection falls back to page 0x01.
    QTest::newRow("usage of an earlier main item ignored") << hex("0B 01 00 D0 F1 81 02 05 01 A1 01") << 0x01;
    QTest::newRow("first top-level collection wins")
        << hex("05 01 09 02 A1 01 C0 06 D0 F1 09 01 A1 01 C0") << 0x01;
    QTest::newRow("push and pop") << hex("06 D0 F1 A4 05 01 B4 09 01 A1 01") << 0xF1D0;
    // The pop without a push ends the reading with no result, although a page and a collection
    // follow. Malformed input is not read any further.
    QTest::newRow("pop without push") << hex("B4 06 D0 F1 A1 01") << -1;
    QTest::newRow("long item skipped") << hex("FE 02 10 AA BB 06 D0 F1 09 01 A1 01") << 0xF1D0;
    // The item announces five data bytes and fewer than that suit it before the end, so the page
    // inside those bytes must not be found.
    QTest::newRow("long item cut short") << hex("FE 05 10 AA BB 06 D0 F1 A1 01") << -1;
    QTest::newRow("long item header cut short") << hex("FE 02") << -1;
    QTest::newRow("short item cut short") << hex("06 D0") << -1;
    QTest::newRow("no collection") << hex(kBrokenDescriptor) << -1;
    QTest::newRow("collection with no page") << hex("09 01 A1 01") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
}

void TestHidDiscovery::usagePage() {
    QFETCH(QByteArray, descriptor);
    QFETCH(int, page);
    const auto found =
        hid::topLevelUsagePage(reinterpret_cast<const std::uint8_t*>(descriptor.constData()), static_cast<std::size_t>(descriptor.size()));
    // -1 stands for no page. It cannot be mistaken for a real one, as pages have 16 bits and are
    // never negative.
    QCOMPARE(found ? int(*found) : -1, page);
}

void TestHidDiscovery::hidIdentity_data() {
    QTest::addColumn<QString>("uevent");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::newRow("kernel form") << "DRIVER=hid-generic\nHID_ID=0003:00001EA8:0000F1D0\nHID_NAME=K\n" << true
                                 << 0x1EA8 << 0xF1D0;
    QTest::newRow("lower case, last line") << "HID_NAME=K\nHID_ID=0003:00001ea8:0000f1d0" << true << 0x1EA8
                                           << 0xF1D0;
    QTest::newRow("no HID_ID") << "DRIVER=hid-generic\nHID_NAME=K\n" << false << 0 << 0;
    // The name has to match from the start of the line; finding HID_ID= somewhere inside it is not
    // enough.
    QTest::newRow("other key with the same ending") << "XHID_ID=0003:00001EA8:0000F1D0\n" << false << 0 << 0;
    // Dropped to 16 bits, 00011EA8 would become 1EA8 and pass for a valid vendor, so a wider value
    // is refused and not shortened.
    QTest::newRow("vendor wider than 16 bits") << "HID_ID=0003:00011EA8:0000F1D0\n" << false << 0 << 0;
    QTest::newRow("two fields") << "HID_ID=0003:00001EA8\n" << false << 0 << 0;
    QTest::newRow("four fields") << "HID_ID=0003:00001EA8:0000F1D0:0001\n" << false << 0 << 0;
    QTest::newRow("empty field") << "HID_ID=0003::0000F1D0\n" << false << 0 << 0;
    QTest::newRow("not hex") << "HID_ID=0003:0000ZEA8:0000F1D0\n" << false << 0 << 0;
    // The vendor field has nine digits. Its value would still fit, but the length alone makes the
    // line invalid.
    QTest::newRow("field too long") << "HID_ID=0003:000001EA8:0000F1D0\n" << false << 0 << 0;
}

void TestHidDiscovery::hidIdentity() {
    QFETCH(QString, uevent);
    QFETCH(bool, valid);
    const auto id = parseHidId(uevent.toStdString());
    QCOMPARE(id.has_value(), valid);
    // A refused line has no value to read, so the comparison of the numbers below must not be
    // reached.
    if (!valid) return;
    QFETCH(int, vendor);
    QFETCH(int, product);
    QCOMPARE(int(id->vendor), vendor);
    QCOMPARE(int(id->product), product);
}

void TestHidDiscovery::listsHidrawInOrder() {
    SysfsFixture fixture;
    // The nodes are created out of order, and their names sort differently as text, where hidraw10
    // comes before hidraw2. Only sorting by number gives the expected list.
    for (const char* name : {"hidraw10", "hidraw2", "hidraw1"}) fixture.addNode(name, "key-fido");
    fixture.addNode("hidrawX", "key-fido");   // not a hidraw node name
    fixture.addNode("input3", "key-fido");
    // A node whose identity cannot be read still belongs in the list and carries the error, so
    // that the search can report it.
    fixture.addNode("hidraw3", "noevent");
    const LinuxHidDiscovery discovery(fixture.root(), fixture.dev());

    const HidInterfaceList list = discovery.listInterfaces();
    QCOMPARE(list.error, 0u);
    QStringList names;
    for (const auto& hid : list.interfaces) names << QString::fromStdString(hid.name);
    // QCOMPARE leaves the test when the names differ, so the fixed indexes used below are valid.
    QCOMPARE(names, (QStringList{"hidraw1", "hidraw2", "hidraw3", "hidraw10"}));

    const HidInterfaceInfo& first = list.interfaces[0];
    QCOMPARE(QString::fromStdString(first.path), fixture.devPath("hidraw1"));
    QVERIFY(first.identified);
    QCOMPARE(first.vendor, keyVendor());
    QCOMPARE(first.product, keyProduct());
    // Index 2 is hidraw3, the node without a uevent file; ENOENT is the error of trying to read
    // it.
    QCOMPARE(list.interfaces[2].identityError, std::uint32_t(ENOENT));

    const HidUsagePageQuery query = discovery.queryUsagePage(first);
    QVERIFY(query.outcome == HidUsagePageQuery::Outcome::Found);
    QCOMPARE(query.usagePage, hid::kFidoUsagePage);
}

// The node appears when the key is plugged in: its age is the key's, and a node that is
// gone tells nothing.
void TestHidDiscovery::timeSincePlugged() {
    SysfsFixture fixture;
    fixture.addNodes({"key-fido"});
    const LinuxHidDiscovery discovery(fixture.root(), fixture.dev());
    const HidInterfaceList list = discovery.listInterfaces();
    QCOMPARE(list.interfaces.size(), std::size_t{1});
    const auto age = discovery.timeSincePlugged(list.interfaces[0]);
    QVERIFY(age.has_value());
    // The node was made a moment ago. The ten minutes are a wide margin for slow machines, while a
    // negative age would mean that the times were subtracted the wrong way round.
    QVERIFY(age->count() >= 0 && *age < std::chrono::minutes(10));
    // The list was taken earlier and still names the node. The age must therefore come from the
    // node itself, and once it is removed there is no value.
    QVERIFY(QFile::remove(fixture.devPath("hidraw0")));
    QVERIFY(!discovery.timeSincePlugged(list.interfaces[0]).has_value());
}

void TestHidDiscovery::missingOrEmptyRoot() {
    SysfsFixture fixture;
    const LinuxHidDiscovery empty(fixture.root(), fixture.dev());
    // A root that does not exist counts as a system without HID devices, not as an error, just
    // like the empty root above.
    const LinuxHidDiscovery missing(fixture.root() + "/absent", fixture.dev());
    for (const LinuxHidDiscovery* discovery : {&empty, &missing}) {
        const HidInterfaceList list = discovery->listInterfaces();
        QCOMPARE(list.error, 0u);
        QVERIFY(list.interfaces.empty());
        std::unique_ptr<FidoDevice> device;
        QCOMPARE(fido::initializeInterface(device, *discovery, {}), -2);
        // The device object exists even after a failed initialisation, so its lastError() can
        // still be read.
        QCOMPARE(device->lastError(), 0u);
    }
}

void TestHidDiscovery::search_data() {
    QTest::addColumn<QStringList>("nodes");     // hidraw0, hidraw1, ...
    QTest::addColumn<Refusals>("refusals");     // probe errors by node
    QTest::addColumn<QString>("chosen");        // empty: none
    QTest::addColumn<int>("lastError");
    QTest::addColumn<QStringList>("probed");    // = the paths written to the debug channel
    QTest::addColumn<int>("result");            // of initializeFidoInterface when none is chosen

    // The keyboard and the other vendor's interface are passed over without a probe. The first
    // FIDO interface that opens ends the search, so hidraw3 is not probed either.
    QTest::newRow("several interfaces of the key, the FIDO one chosen")
        << QStringList{"key-keyboard", "other-fido", "key-fido", "key-fido"} << Refusals{} << "hidraw2" << 0
        << QStringList{"hidraw2"} << 0;
    QTest::newRow("another vendor only") << QStringList{"other-fido"} << Refusals{} << "" << 0 << QStringList{}
                                         << -2;
    QTest::newRow("the key without a FIDO interface")
        << QStringList{"key-keyboard"} << Refusals{} << "" << 0 << QStringList{} << -2;
    QTest::newRow("access denied") << QStringList{"key-keyboard", "key-fido"} << Refusals{{"hidraw1", EACCES}}
                                   << "" << EACCES << QStringList{"hidraw1"} << -1;
    QTest::newRow("not permitted") << QStringList{"key-fido"} << Refusals{{"hidraw0", EPERM}} << "" << EPERM
                                   << QStringList{"hidraw0"} << -1;
    QTest::newRow("other probe error") << QStringList{"key-fido"} << Refusals{{"hidraw0", EBUSY}} << "" << EBUSY
                                       << QStringList{"hidraw0"} << -2;
    // The search finds hidraw1, yet lastError keeps the EACCES from hidraw0. A success does not
    // clear an earlier error, so lastError alone does not tell whether the search failed.
    QTest::newRow("refused, then the next opens")
        << QStringList{"key-fido", "key-fido"} << Refusals{{"hidraw0", EACCES}} << "hidraw1" << EACCES
        << QStringList{"hidraw0", "hidraw1"} << 0;
    // EINVAL from the broken descriptor replaces EACCES, and the result follows the last error:
    // -2, although access to the first interface was denied.
    QTest::newRow("refused, then a later step fails: the later error counts")
        << QStringList{"key-fido", "key-broken"} << Refusals{{"hidraw0", EACCES}} << "" << EINVAL
        << QStringList{"hidraw0"} << -2;
    QTest::newRow("unreadable capabilities, then a FIDO interface")
        << QStringList{"key-broken", "key-fido"} << Refusals{} << "hidraw1" << EINVAL << QStringList{"hidraw1"}
        << 0;
    // A descriptor that cannot be read stops the search, even with a usable interface next in
    // line. One that can be read but not parsed, as in the row above, lets it go on.
    QTest::newRow("first match cannot be queried: search ends")
        << QStringList{"key-nodescriptor", "key-fido"} << Refusals{} << "" << ENOENT << QStringList{} << -2;
    // An unreadable identity does not stop the search, but its ENOENT stays in lastError.
    QTest::newRow("identity unreadable, then a FIDO interface")
        << QStringList{"noevent", "key-fido"} << Refusals{} << "hidraw1" << ENOENT << QStringList{"hidraw1"} << 0;
    QTest::newRow("identity unreadable, nothing else")
        << QStringList{"noevent"} << Refusals{} << "" << ENOENT << QStringList{} << -2;
}

void TestHidDiscovery::search() {
    QFETCH(QStringList, nodes);
    QFETCH(Refusals, refusals);
    QFETCH(QString, chosen);
    QFETCH(int, lastError);
    QFETCH(QStringList, probed);
    QFETCH(int, result);

    SysfsFixture fixture;
    fixture.addNodes(nodes);
    ScriptedProbe probe;
    for (auto it = refusals.begin(); it != refusals.end(); ++it)
        probe.refusals[it.key().toStdString()] = std::uint32_t(it.value());
    // The scripted probe takes the place of the real one, so refusals do not depend on file rights
    // or on the user running the test.
    const LinuxHidDiscovery discovery(fixture.root(), fixture.dev(), probe.probe());

    // The capture has to be in place before the search starts, as lines written earlier would be
    // lost.
    DebugCapture debug;
    FidoDevice device(discovery);
    QCOMPARE(device.findHidInterface(), !chosen.isEmpty());
    QCOMPARE(QString::fromLocal8Bit(device.devicePath()), chosen.isEmpty() ? QString() : fixture.devPath(chosen));
    QCOMPARE(device.lastError(), std::uint32_t(lastError));
    QCOMPARE(probe.probed, probed);
    QStringList paths;
    for (const QString& name : probed) paths << fixture.devPath(name);
    // Each probed path is written once and in the same order, refused ones included; interfaces
    // that are skipped leave no line.
    QCOMPARE(debug.lines, paths);

    // This runs a second search that probes and writes again, so it comes after the comparisons of
    // both lists. Rows with a chosen node are left out, because initialising would go on to open a
    // file that is no authenticator.
    if (chosen.isEmpty()) {
        std::unique_ptr<FidoDevice> current;
        QCOMPARE(fido::initializeInterface(current, discovery, {}), result);
    }
}

void TestHidDiscovery::overlongPathIsNoInterface() {
    const std::string longPath = "sim:" + std::string(FidoDevice::kDevicePathSize, '7');
    // The 4 characters of "sim:" and the size less 5 make one less than the buffer, which leaves
    // room for the terminator: 4 + 251 = 255 of 256.
    const std::string fitting = "sim:" + std::string(FidoDevice::kDevicePathSize - 5, '8');   // 255 characters
    // The path that is too long comes first. It has to be skipped, neither cut to fit nor ending
    // the search, for the second one to be found.
    const MemoryHidDiscovery discovery({MemoryHidDiscovery::fidoInterface(longPath, keyVendor(), keyProduct()),
                                        MemoryHidDiscovery::fidoInterface(fitting, keyVendor(), keyProduct())});
    DebugCapture debug;
    FidoDevice device(discovery);
    QVERIFY(device.findHidInterface());
    QCOMPARE(std::string(device.devicePath()), fitting);
}

void TestHidDiscovery::realProbe() {
    // The production probe on a node that opens, and on one that does not exist.
    SysfsFixture fixture;
    fixture.addNode("hidraw0", "key-fido");
    // No probe is passed here, so the discovery uses its own and really opens the file.
    const LinuxHidDiscovery discovery(fixture.root(), fixture.dev());
    const HidInterfaceList list = discovery.listInterfaces();
    QCOMPARE(discovery.probeReadWrite(list.interfaces.at(0)), 0u);
    HidInterfaceInfo gone = list.interfaces.at(0);
    // Only the copy gets a changed path. The probe goes by the path alone and reports the errno of
    // the failed open.
    gone.path += "-gone";
    QCOMPARE(discovery.probeReadWrite(gone), std::uint32_t(ENOENT));
}

QTEST_GUILESS_MAIN(TestHidDiscovery)
#include "tst_hiddiscovery.moc"
