// Where an export writes through symbolic links: followed as the kernel follows them with
// fs.protected_symlinks, link by link, refused (naming the link) where it would refuse,
// and the file that is replaced named also when a link leads to no file yet.
#include "DebugChannel.h"
#include "ExportTarget.h"
#include "PlantedLink.h"
#include "SlotCertificate.h"
#include "TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether the kernel itself protects links here (fs.protected_symlinks = 1).
bool kernelProtectsLinks() {
    QFile setting(QStringLiteral("/proc/sys/fs/protected_symlinks"));
    return setting.open(QIODevice::ReadOnly) && setting.readAll().trimmed() == "1";
}

}  // namespace

class TestExportTarget : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setDebugChannelSink([](const QString&) {}); }

    void plainNamesAndLinks() {
        QTemporaryDir dir;
        const QString real = dir.filePath("real.pem");
        const QString link = dir.filePath("link.pem");
        const QString dangling = dir.filePath("dangling.pem");
        QVERIFY(QFile::link("real.pem", link));
        QVERIFY(QFile::link("sub/../none.pem", dangling));
        QVERIFY(QDir(dir.path()).mkdir("sub"));

        // A new name replaces nothing; a link to no file yet is asked about as a file.
        certs::ExportTarget t = certs::exportTargetOf(local(real));
        QCOMPARE(int(t.kind), int(certs::ExportTarget::Kind::Ready));
        QCOMPARE(t.path, local(real));
        QVERIFY(!t.replaces);
        t = certs::exportTargetOf(local(link));
        QCOMPARE(t.path, local(real));
        QVERIFY(t.replaces);
        t = certs::exportTargetOf(local(dangling));
        QCOMPARE(t.path, local(dir.filePath("sub/../none.pem")));
        QVERIFY(t.replaces);
        QFile f(real);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        t = certs::exportTargetOf(local(real));
        QCOMPARE(t.path, local(real));
        QVERIFY(t.replaces);

        // Links that go round end as the kernel ends them.
        QVERIFY(QFile::link("round-b", dir.filePath("round-a")));
        QVERIFY(QFile::link("round-a", dir.filePath("round-b")));
        t = certs::exportTargetOf(local(dir.filePath("round-a")));
        QCOMPARE(int(t.kind), int(certs::ExportTarget::Kind::Failed));
        QCOMPARE(t.error, ELOOP);
    }

    // The folder holding the link and who owns what decide; a chain is judged link by
    // link. Each case is checked against the kernel too where it protects links.
    void linksByOwnerAndFolder_data() {
        QTest::addColumn<bool>("sharedFolder");   // sticky and writable by everyone
        QTest::addColumn<QString>("linkOwner");   // "user", "folderOwner" or "other"
        QTest::addColumn<bool>("throughOwnLink"); // reached through a link of the user's first
        QTest::addColumn<bool>("followed");
        QTest::newRow("another user's link in a plain folder") << false << "other" << false << true;
        QTest::newRow("another user's link in a shared folder") << true << "other" << false << false;
        QTest::newRow("the same, at the end of the user's own link") << true << "other" << true << false;
        QTest::newRow("the user's own link in a shared folder") << true << "user" << false << true;
        QTest::newRow("the folder owner's link in a shared folder") << true << "folderOwner" << false << true;
    }
    void linksByOwnerAndFolder() {
        QFETCH(bool, sharedFolder);
        QFETCH(QString, linkOwner);
        QFETCH(bool, throughOwnLink);
        QFETCH(bool, followed);
        if (!plantedlink::canPlant()) QSKIP("giving links and folders to other users needs root");
        QTemporaryDir dir;
        // The user's own file, in a folder of the user's own.
        const QString real = dir.filePath("own/authorized_keys");
        QVERIFY(QDir(dir.path()).mkpath("own"));
        QFile f(real);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the user's own file");
        f.close();
        const QString folder = dir.filePath("folder");
        const uid_t owner = linkOwner == "user"          ? ::geteuid()
                            : linkOwner == "folderOwner" ? plantedlink::kFolderOwner
                                                         : plantedlink::kOtherUser;
        const QString link = plantedlink::plant(folder, real, sharedFolder, owner);
        QVERIFY(!link.isEmpty());
        QString chosen = link;
        if (throughOwnLink) {
            chosen = dir.filePath("mine.pem");
            QVERIFY(QFile::link(link, chosen));
        }

        const certs::ExportTarget t = certs::exportTargetOf(local(chosen));
        QCOMPARE(int(t.kind), int(followed ? certs::ExportTarget::Kind::Ready : certs::ExportTarget::Kind::RefusedLink));
        if (followed) {
            QCOMPARE(t.path, local(real));
            QVERIFY(t.replaces);
        } else {
            QCOMPARE(t.link, local(link));
        }
        if (kernelProtectsLinks()) {
            const int fd = ::open(local(chosen).c_str(), O_RDONLY | O_CLOEXEC);
            const int error = errno;
            if (fd >= 0) ::close(fd);
            QCOMPARE(fd >= 0, followed);
            if (!followed) QCOMPARE(error, EACCES);
        }

        // The export writes where the link leads, or nothing at all.
        X509* cert = testcerts::make({{"CN", "Exported"}}, {}, testcerts::utcDay(2030, 1, 1));
        const QByteArray der = testcerts::der(cert);
        X509_free(cert);
        auto holder = SlotCertificate::fromDer(reinterpret_cast<const std::uint8_t*>(der.constData()),
                                               static_cast<std::size_t>(der.size()));
        QCOMPARE(holder->savePemFile(chosen), followed ? 0 : EACCES);
        if (followed) {
            QCOMPARE(SlotCertificate::fromPemFile(real)->subjectDisplayName(), QStringLiteral("Exported"));
        } else {
            QCOMPARE(contents(real), QByteArray("the user's own file"));
        }
        QVERIFY(QFileInfo(link).isSymLink());
        const QStringList scratch = QDir(folder).entryList({".ombrel-*"}, QDir::Hidden | QDir::Files) +
                                    QDir(dir.filePath("own")).entryList({".ombrel-*"}, QDir::Hidden | QDir::Files);
        QCOMPARE(scratch, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestExportTarget)
#include "tst_exporttarget.moc"
