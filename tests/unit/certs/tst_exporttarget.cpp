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

    // Links met on the way to the file, relative or absolute, in chains and before "..",
    // lead where the kernel leads: ".." after a folder link is the parent of the folder
    // reached, not of the link. What is written lands there, and only there.
    void linksOnTheWay_data() {
        QTest::addColumn<QString>("chosen");   // in the test's folder
        QTest::addColumn<QString>("written");  // where the file lands; empty: refused with `error`
        QTest::addColumn<int>("error");
        QTest::newRow("relative folder link") << "rel/new.pem" << "deep/inner/new.pem" << 0;
        QTest::newRow("absolute folder link") << "abs/new.pem" << "deep/inner/new.pem" << 0;
        QTest::newRow("a link to a folder link") << "hop/new.pem" << "deep/inner/new.pem" << 0;
        QTest::newRow("up from a folder link") << "rel/../up.pem" << "deep/up.pem" << 0;
        QTest::newRow("a folder link's target going up") << "sibling/new.pem" << "deep/inner/new.pem" << 0;
        QTest::newRow("a file link at the end of a folder link") << "rel/file.pem" << "deep/inner/real.pem" << 0;
        QTest::newRow("folder links going round") << "round-a/new.pem" << "" << ELOOP;
        QTest::newRow("a file taken for a folder") << "deep/inner/real.pem/new.pem" << "" << ENOTDIR;
        QTest::newRow("a missing folder") << "none/new.pem" << "" << ENOENT;
        QTest::newRow("a name ending in a slash") << "rel/" << "" << EISDIR;
    }
    void linksOnTheWay() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(int, error);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("deep/inner"));
        QVERIFY(QFile::link("deep/inner", dir.filePath("rel")));
        QVERIFY(QFile::link(dir.filePath("deep/inner"), dir.filePath("abs")));
        QVERIFY(QFile::link("rel", dir.filePath("hop")));
        QVERIFY(QFile::link("deep/inner/../inner/", dir.filePath("sibling")));
        QVERIFY(QFile::link("real.pem", dir.filePath("deep/inner/file.pem")));
        QVERIFY(QFile::link("round-b/x", dir.filePath("round-a")));
        QVERIFY(QFile::link("round-a/x", dir.filePath("round-b")));
        QVERIFY(QFile(dir.filePath("deep/inner/real.pem")).open(QIODevice::WriteOnly));

        const certs::ExportTarget t = certs::exportTargetOf(local(dir.filePath(chosen)));
        X509* cert = testcerts::make({{"CN", "On The Way"}}, {}, testcerts::utcDay(2030, 1, 1));
        const QByteArray der = testcerts::der(cert);
        X509_free(cert);
        auto holder = SlotCertificate::fromDer(reinterpret_cast<const std::uint8_t*>(der.constData()),
                                               static_cast<std::size_t>(der.size()));
        const int saved = holder->savePemFile(dir.filePath(chosen));
        if (written.isEmpty()) {
            QCOMPARE(int(t.kind), int(certs::ExportTarget::Kind::Failed));
            QCOMPARE(t.error, error);
            QCOMPARE(saved, error);
            return;
        }
        QCOMPARE(int(t.kind), int(certs::ExportTarget::Kind::Ready));
        // The name shown reaches the same file when the system reads it.
        QCOMPARE(QFileInfo(QFile::decodeName(t.path.c_str())).canonicalFilePath(), QFileInfo(dir.filePath(written)).canonicalFilePath());
        QCOMPARE(saved, 0);
        QCOMPARE(SlotCertificate::fromPemFile(dir.filePath(written))->subjectDisplayName(), QStringLiteral("On The Way"));
        QVERIFY(!QFile::exists(dir.filePath("up.pem")));
        QVERIFY(QFileInfo(dir.filePath("deep/inner/file.pem")).isSymLink());
    }

    // As many links as the kernel follows on one open (40), and not one more: the same
    // answer as the kernel's own open of the name.
    void longestChainOfLinks() {
        QTemporaryDir dir;
        QVERIFY(QFile(dir.filePath("real.pem")).open(QIODevice::WriteOnly));
        QVERIFY(QFile::link("real.pem", dir.filePath("link40")));
        for (int i = 39; i >= 0; --i)
            QVERIFY(QFile::link(QStringLiteral("link%1").arg(i + 1), dir.filePath(QStringLiteral("link%1").arg(i))));
        for (const int first : {1, 0}) {
            const std::string name = local(dir.filePath(QStringLiteral("link%1").arg(first)));
            const certs::ExportTarget t = certs::exportTargetOf(name);
            const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            const int error = errno;
            if (fd >= 0) ::close(fd);
            QCOMPARE(fd >= 0, first == 1);
            if (first == 1) {
                QCOMPARE(int(t.kind), int(certs::ExportTarget::Kind::Ready));
                QCOMPARE(t.path, local(dir.filePath("real.pem")));
            } else {
                QCOMPARE(error, ELOOP);
                QCOMPARE(int(t.kind), int(certs::ExportTarget::Kind::Failed));
                QCOMPARE(t.error, ELOOP);
            }
        }
    }

    // The folder holding the link and who owns what decide; a chain is judged link by
    // link. Each case is checked against the kernel too where it protects links.
    void linksByOwnerAndFolder_data() {
        QTest::addColumn<bool>("sharedFolder");   // sticky and writable by everyone
        QTest::addColumn<QString>("linkOwner");   // "user", "folderOwner" or "other"
        QTest::addColumn<bool>("throughOwnLink"); // reached through a link of the user's first
        QTest::addColumn<bool>("followed");
        QTest::addColumn<bool>("folderLink");     // the link names the folder, not the file
        QTest::newRow("another user's link in a plain folder") << false << "other" << false << true << false;
        QTest::newRow("another user's link in a shared folder") << true << "other" << false << false << false;
        QTest::newRow("the same, at the end of the user's own link") << true << "other" << true << false << false;
        QTest::newRow("the user's own link in a shared folder") << true << "user" << false << true << false;
        QTest::newRow("the folder owner's link in a shared folder") << true << "folderOwner" << false << true << false;
        // shared/out -> ../own/: the link is met on the way, not at the end.
        QTest::newRow("another user's folder link in a plain folder") << false << "other" << false << true << true;
        QTest::newRow("another user's folder link in a shared folder") << true << "other" << false << false << true;
        QTest::newRow("the same, behind the user's own link") << true << "other" << true << false << true;
        QTest::newRow("the user's own folder link in a shared folder") << true << "user" << false << true << true;
        QTest::newRow("the folder owner's folder link in a shared folder") << true << "folderOwner" << false << true << true;
    }
    void linksByOwnerAndFolder() {
        QFETCH(bool, sharedFolder);
        QFETCH(QString, linkOwner);
        QFETCH(bool, throughOwnLink);
        QFETCH(bool, followed);
        QFETCH(bool, folderLink);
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
        const QString link = folderLink ? plantedlink::plant(folder, QStringLiteral("../own/"), sharedFolder, owner, "out")
                                        : plantedlink::plant(folder, real, sharedFolder, owner);
        QVERIFY(!link.isEmpty());
        QString chosen = link;
        if (throughOwnLink) {
            chosen = dir.filePath("mine");
            QVERIFY(QFile::link(link, chosen));
        }
        if (folderLink) chosen += QStringLiteral("/authorized_keys");

        const certs::ExportTarget t = certs::exportTargetOf(local(chosen));
        QCOMPARE(int(t.kind), int(followed ? certs::ExportTarget::Kind::Ready : certs::ExportTarget::Kind::RefusedLink));
        if (followed) {
            QCOMPARE(QFileInfo(QFile::decodeName(t.path.c_str())).canonicalFilePath(), QFileInfo(real).canonicalFilePath());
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
