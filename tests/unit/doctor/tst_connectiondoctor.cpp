// Why the key is not found: each condition made on the simulated smart-card service and a
// sysfs hidraw fixture tree, and what the doctor says of it.
#include "ConnectionDoctor.h"
#include "FidoDevice.h"
#include "sim/KeyFactory.h"
#include "LinuxHidDiscovery.h"
#include "sim/SimulatedPcsc.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>

#include <unistd.h>

using Kind = doctor::Finding::Kind;
// Makes QList<Kind> usable as a column type in the table of conditions.
Q_DECLARE_METATYPE(Kind)

namespace {
const char kKeyReader[] = "Halvorn Ombrel FIDO2 Security Key 00 00";
const char kOtherReader[] = "Acme CardMan 3121 00 00";
// Hex text, turned into bytes by addFidoNode() for the report_descriptor file.
const char kFidoDescriptor[] = "06D0F10901A1010920150026FF007508954081020921150026FF00750895409102C0";

// Creates the missing parent directories first, so callers can name any path in the fixture tree.
// A failed QVERIFY leaves only this helper: the test is marked as failed, but the caller goes on.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The world around the manager: the smart-card service, the hidraw nodes, /proc.
struct World {
    QTemporaryDir dir;
    sim::SimulatedPcsc pcsc;
    // The error given when a hidraw node is opened, 0 for none. Tests may set it after World is
    // built, because the lambda below reads it at each call.
    std::uint32_t hidRefusal = 0;
    bool installed = true;
    std::unique_ptr<LinuxHidDiscovery> hid;

    World() {
        // The lambda holds a pointer to this World, so the object must stay where it was built.
        hid = std::make_unique<LinuxHidDiscovery>(
            dir.filePath("sys").toStdString(), dir.filePath("dev").toStdString(),
            [this](const std::string&) { return hidRefusal; });
    }
    // Lays out the one node hidraw0 as sysfs does, with its counterpart under dev. A second call
    // would overwrite the first node.
    void addFidoNode(std::uint16_t vendor) {
        const QString device = dir.filePath("sys/hidraw0/device");
        // 0003 is the USB bus in Linux's HID_ID, followed by vendor and product with eight digits
        // each: vendor 0x046D is written as 0000046D.
        write(device + "/uevent",
              QString::asprintf("HID_ID=0003:%08X:%08X\n", vendor, keyUsbIds().product).toLatin1());
        write(device + "/report_descriptor", QByteArray::fromHex(kFidoDescriptor));
        // An empty file is enough, since whether the node may be opened is decided by hidRefusal.
        write(dir.filePath("dev/hidraw0"), {});
    }
    // `before`: bytes of other mappings ahead of the library's line.
    void addProcess(int pid, const char* name, bool usesPcsc, int before = 0) {
        const QString base = dir.filePath(QStringLiteral("proc/%1").arg(pid));
        write(base + "/comm", QByteArray(name) + "\n");
        // Yields exactly `before` bytes, newline included, so the library's line starts at that
        // offset. With 65536 - 51 - 5 = 65480, the 51 characters ahead of the library name end at
        // 65531, and a first read of 64 KiB sees only its first five letters, "libpc".
        const QByteArray others = before > 0 ? QByteArray(before - 1, 'x') + "\n" : QByteArray();
        write(base + "/maps", others + "7f00-7f10 r-xp 0 08:01 1 /usr/lib/x86_64-linux-gnu/" +
                                  (usesPcsc ? "libpcsclite.so.1.0.0\n" : "libc.so.6\n"));
    }
    // On the fixture /proc (where this process is 300), or on the machine's own.
    std::vector<doctor::Finding> diagnose(bool realProc = false) {
        const KeyUsbIds ids = keyUsbIds();
        // The process number has to fit the tree being read, or the doctor could not leave its own
        // process out. The closing lambda reads `installed` when asked, so a test may change it
        // beforehand.
        doctor::Environment env{pcsc, *hid, ids.vendor, ids.product,
                                realProc ? std::string("/proc") : dir.filePath("proc").toStdString(),
                                realProc ? static_cast<int>(getpid()) : 300, [this] { return installed; }};
        return doctor::diagnose(env);
    }
};

// Keeps the order of the findings, so comparing two lists also checks which one the doctor names
// first.
QList<Kind> kinds(const std::vector<doctor::Finding>& findings) {
    QList<Kind> out;
    for (const auto& f : findings) out << f.kind;
    return out;
}
}  // namespace

class TestConnectionDoctor : public QObject {
    Q_OBJECT

private slots:
    // The condition is a small code that conditions() takes apart by prefix and substring, so
    // "stopped+denied" sets up both troubles at once. A new row needs words that do not match
    // another condition by accident.
    void conditions_data() {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QList<Kind>>("expected");
        QTest::addColumn<QString>("saying");
        QTest::newRow("service not installed") << "not installed" << QList<Kind>{Kind::ServiceNotInstalled}
                                               << "sudo apt install pcscd";
        QTest::newRow("service missing") << "missing" << QList<Kind>{Kind::ServiceNotRunning}
                                         << "sudo systemctl start pcscd.socket";
        QTest::newRow("service stopped") << "stopped" << QList<Kind>{Kind::ServiceNotRunning}
                                         << "sudo systemctl start pcscd.socket";
        QTest::newRow("no reader") << "no reader" << QList<Kind>{Kind::NoReader} << "Plug the key in";
        QTest::newRow("another make") << "other" << QList<Kind>{Kind::OtherReaders} << kOtherReader;
        QTest::newRow("no card") << "no card" << QList<Kind>{Kind::ReaderWithoutCard} << "plug it in again";
        QTest::newRow("held exclusively") << "held" << QList<Kind>{Kind::ReaderHeldExclusively}
                                          << "scdaemon (process 100)";
        QTest::newRow("FIDO2 device refused") << "denied" << QList<Kind>{Kind::FidoAccessDenied}
                                              << "ATTRS{idVendor}==\"1ea8\"";
        QTest::newRow("FIDO2 device missing") << "no fido" << QList<Kind>{Kind::FidoMissing}
                                              << "FIDO2";
        // A FIDO2 device is there, but not the key's, so the finding is the same as with none at
        // all.
        QTest::newRow("FIDO2 of another vendor") << "other vendor" << QList<Kind>{Kind::FidoMissing} << "FIDO2";
        QTest::newRow("service stopped, FIDO2 refused")
            << "stopped+denied" << QList<Kind>{Kind::ServiceNotRunning, Kind::FidoAccessDenied} << "udevadm";
        QTest::newRow("all well") << "well" << QList<Kind>{Kind::KeyAnswers} << "answers";
    }
    void conditions() {
        QFETCH(QString, condition);
        QFETCH(QList<Kind>, expected);
        QFETCH(QString, saying);
        World w;
        // The key's reader is present in the service rows too, so that the service is the only
        // thing wrong there.
        const bool keyReader = !condition.startsWith("no reader") && condition != "other";
        // A null card leaves the reader listed but empty.
        if (keyReader)
            w.pcsc.addReader(kKeyReader, condition == "no card" ? nullptr : sim::makeSimulatedKey());
        if (condition == "other") w.pcsc.addReader(kOtherReader);
        // The FIDO2 node exists in all rows but "no fido"; otherwise FidoMissing would join the
        // finding a row is about.
        if (condition != "no fido") w.addFidoNode(condition == "other vendor" ? 0x046D : keyUsbIds().vendor);
        if (condition.contains("denied")) w.hidRefusal = EACCES;
        if (condition == "not installed") w.installed = false;
        // The service looks the same in both cases; only the `installed` flag decides between
        // advice to install it and advice to start it.
        if (condition == "not installed" || condition == "missing") w.pcsc.setServiceMissing(true);
        if (condition.startsWith("stopped")) w.pcsc.stopService();
        // Three processes, of which only 100 may be named: 200 does not map the library and 300 is
        // the doctor's own.
        if (condition == "held") {
            w.pcsc.holdExclusively(kKeyReader, true);
            w.addProcess(100, "scdaemon", true);
            w.addProcess(200, "bash", false);
            w.addProcess(300, "ombrel-key-manager", true);  // this process itself
        }

        const auto findings = w.diagnose();
        QCOMPARE(kinds(findings), expected);
        // Titles and fixes are joined because the expected words may stand in either.
        QString all;
        for (const auto& f : findings) all += f.title + "\n" + f.fix + "\n";
        QVERIFY2(all.contains(saying), qPrintable(all));
        // The diagnosis must give back what it opened, whichever condition it ran into.
        QCOMPARE(w.pcsc.openHandleCount(), 0);
        QCOMPARE(w.pcsc.openContextCount(), 0);
    }

    // Programs using the smart-card service, from /proc: those mapping the PC/SC library,
    // not this process, and only those whose entries can be read.
    void processesFromProc() {
        World w;
        w.addProcess(100, "scdaemon", true);
        w.addProcess(42, "firefox-esr", true);
        w.addProcess(200, "bash", false);
        w.addProcess(300, "ombrel-key-manager", true);
        // A long maps file whose library name is cut by the end of the first 64 KiB read.
        w.addProcess(500, "ssh-agent", true, 65536 - 51 - 5);
        // Neither entry may be listed or stop the scan: "self" is not a number, and 400 has no
        // maps file.
        QDir(w.dir.filePath("proc")).mkpath("self");
        QDir(w.dir.filePath("proc")).mkpath("400");  // no maps to read
        const auto found = doctor::processesUsingPcsc(w.dir.filePath("proc").toStdString(), 300);
        QCOMPARE(found.size(), std::size_t{3});
        // The order is checked too: 42, 100, 500. Sorting the directory names as text would put
        // 100 ahead of 42.
        QCOMPARE(found[0].pid, 42);
        QCOMPARE(found[0].name, QStringLiteral("firefox-esr"));
        QCOMPARE(found[1].name, QStringLiteral("scdaemon"));
        QCOMPARE(found[2].name, QStringLiteral("ssh-agent"));
        // A directory that does not exist gives an empty list, not an error.
        QVERIFY(doctor::processesUsingPcsc(w.dir.filePath("nowhere").toStdString(), 1).empty());
    }

    // The machine's own /proc, whose files report a size of 0: a program started here with
    // the PC/SC library mapped is named as a possible holder of the key.
    void heldByAProcessOnThisMachine() {
        QProcess holder;
        holder.start(QStringLiteral(PCSC_HOLDER), QStringList());
        QVERIFY2(holder.waitForStarted(), qPrintable(holder.errorString()));
        // A started process may not have its libraries mapped yet. The "ready" line comes from
        // main(), after the loader has done so, and only then is /proc worth reading.
        QVERIFY(holder.waitForReadyRead());
        QVERIFY(holder.readAllStandardOutput().startsWith("ready"));
        const int pid = static_cast<int>(holder.processId());

        const auto found = doctor::processesUsingPcsc("/proc", static_cast<int>(getpid()));
        // Other programs on the machine may use the library as well, so the holder is looked up by
        // its number and not by position or count.
        const auto it = std::find_if(found.begin(), found.end(), [pid](const doctor::Process& p) { return p.pid == pid; });
        QVERIFY2(it != found.end(), "the holder is not seen");
        // Linux cuts the name in comm to 15 characters; these 11 fit.
        QCOMPARE(it->name, QStringLiteral("pcsc_holder"));
        for (const doctor::Process& p : found) QVERIFY(p.pid != static_cast<int>(getpid()));

        // The reader and its exclusive hold are simulated, while the processes come from the real
        // /proc. The doctor therefore names the holder as a possible cause, though it never
        // touched this reader.
        World w;
        w.pcsc.addReader(kKeyReader, sim::makeSimulatedKey());
        w.pcsc.holdExclusively(kKeyReader, true);
        w.addFidoNode(keyUsbIds().vendor);
        const auto findings = w.diagnose(true);
        QCOMPARE(kinds(findings), QList<Kind>{Kind::ReaderHeldExclusively});
        QVERIFY2(findings[0].fix.contains(QStringLiteral("pcsc_holder (process %1)").arg(pid)),
                 qPrintable(findings[0].fix));

        // The holder waits for the end of its standard input, so closing the channel lets it
        // return 0 by itself.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished());
        QCOMPARE(holder.exitCode(), 0);
    }

    // The fixture has no proc directory at all here, so the reader is held but nobody can be
    // named. The finding keeps its kind and the advice says why no program is listed.
    void heldWithNoProcessVisible() {
        World w;
        w.pcsc.addReader(kKeyReader, sim::makeSimulatedKey());
        w.pcsc.holdExclusively(kKeyReader, true);
        w.addFidoNode(keyUsbIds().vendor);
        const auto findings = w.diagnose();
        QCOMPARE(kinds(findings), QList<Kind>{Kind::ReaderHeldExclusively});
        QVERIFY(findings[0].fix.contains("does not let you see"));
        // Once the hold is released, the same World gives a different answer, so a diagnosis looks
        // at the present state and keeps nothing from the one before.
        w.pcsc.holdExclusively(kKeyReader, false);
        QCOMPARE(kinds(w.diagnose()), QList<Kind>{Kind::KeyAnswers});
    }
};

QTEST_GUILESS_MAIN(TestConnectionDoctor)
#include "tst_connectiondoctor.moc"
