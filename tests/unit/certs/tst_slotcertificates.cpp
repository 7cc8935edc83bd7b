/*
 * Checks how SlotCertificate reads, shows, exports and reloads X.509 certificates, and how
 * localPathFromUrl turns a chosen file's URL into a path. Most tests build a certificate with
 * testcerts, encode it as DER, free the X509 and hand the bytes to SlotCertificate::fromDer, whose
 * holder is then questioned. Qt Test runs a slot that has a matching _data function once per row.
 * File tests work in temporary folders: one is shared through the test object, while exportTargets
 * makes a new one for each row.
 */
#include "SlotCertificate.h"
#include "TestCertificates.h"

#include <QTemporaryDir>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#include <QUrl>
#include <QtTest>

using testcerts::Attribute;
// Declaring the element type is enough for the QList<Attribute> columns below: Qt handles a QList
// of a declared metatype by itself.
Q_DECLARE_METATYPE(testcerts::Attribute)

// Certificates as the screens show them, and as files.
class TestSlotCertificates : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Takes a plain path, not a URL, and reads the file back through the PEM loader, so a match
    // shows both that the file parses and whose certificate it holds.
    static QString commonNameOfFile(const QString& path) {
        return SlotCertificate::fromPemFile(path)->subjectDisplayName();
    }

    // Returns a file URL rather than a path, so callers go through localPathFromUrl. The QFile
    // closes when it leaves scope, so the bytes are on file before the caller opens it.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return QUrl::fromLocalFile(f.fileName()).toString();
    }

private slots:
    // Where the issuer list is empty, the row expects the subject's text for the issuer as well,
    // as for a self-issued certificate.
    void displayTexts_data() {
        QTest::addColumn<QList<Attribute>>("subject");
        QTest::addColumn<QList<Attribute>>("issuer");
        QTest::addColumn<QString>("subjectShown");
        QTest::addColumn<QString>("issuerShown");
        const QList<Attribute> ca{{"C", "DE"}, {"O", "Example"}, {"CN", "Example CA"}};
        QTest::newRow("attribute after the common name")
            << QList<Attribute>{{"C", "DE"}, {"O", "Example"}, {"CN", "Jane Doe"}, {"OU", "Staff"}} << ca
            << "Jane Doe" << "Example CA";
        QTest::newRow("common name last") << QList<Attribute>{{"C", "DE"}, {"O", "Example"}, {"CN", "Jane Doe"}}
                                          << QList<Attribute>{} << "Jane Doe" << "Jane Doe";
        // Without a common name the whole name is shown, each entry as /type=value in the order of
        // the certificate.
        QTest::newRow("no common name") << QList<Attribute>{{"C", "DE"}, {"O", "Example"}} << ca
                                        << "/C=DE/O=Example" << "Example CA";
        QTest::newRow("slash inside the common name")
            << QList<Attribute>{{"CN", "Sales/Europe"}} << QList<Attribute>{} << "Sales/Europe" << "Sales/Europe";
        // The name's entries decide, never text that merely looks like an entry.
        QTest::newRow("\"/CN=\" inside another attribute")
            << QList<Attribute>{{"O", "x/CN=evil"}, {"CN", "real"}} << QList<Attribute>{} << "real" << "real";
        QTest::newRow("two common names: the last one")
            << QList<Attribute>{{"CN", "first"}, {"O", "Example"}, {"CN", "second"}} << QList<Attribute>{}
            << "second" << "second";
        // A backslash in a value stays single in the shown text; only control characters and
        // values that are no text are escaped.
        QTest::newRow("common name ending in a backslash")
            << QList<Attribute>{{"CN", "abc\\"}, {"O", "Example"}} << QList<Attribute>{} << "abc\\" << "abc\\";
        // Characters outside ASCII decoded from the value's string type; control characters
        // (C0, DEL, C1) escaped, so a name cannot act on a terminal.
        const QString juergen = QStringLiteral("J\u00FCrgen");
        QTest::newRow("UTF-8 common name")
            << QList<Attribute>{{"CN", QByteArray("J\xC3\xBCrgen"), true}} << QList<Attribute>{} << juergen << juergen;
        // BMPString holds two bytes per character, high byte first, so the six letters take 12
        // bytes. The length is given because the zero bytes would otherwise end the C string at
        // once.
        QTest::newRow("BMPString common name")
            << QList<Attribute>{{"CN", QByteArray("\0J\0\xFC\0r\0g\0e\0n", 12), false, V_ASN1_BMPSTRING}}
            << QList<Attribute>{} << juergen << juergen;
        // Here the single byte FC is the whole character U+00FC; read as UTF-8 it would be
        // invalid.
        QTest::newRow("T61String common name, Latin-1")
            << QList<Attribute>{{"CN", QByteArray("J\xFCrgen"), false, V_ASN1_T61STRING}} << QList<Attribute>{} << juergen
            << juergen;
        // The escape shows the code point, not the encoded bytes: C2 9B is U+009B in UTF-8 and
        // comes out as \x9B. The literal is split before the c because a hex escape would
        // otherwise take that letter as a further digit.
        QTest::newRow("control characters")
            << QList<Attribute>{{"CN", QByteArray("a\x1B[2J\tb\x7F\xC2\x9B" "c\n"), true}} << QList<Attribute>{}
            << "a\\x1B[2J\\x09b\\x7F\\x9Bc\\x0A" << "a\\x1B[2J\\x09b\\x7F\\x9Bc\\x0A";
        QTest::newRow("no common name, outside ASCII")
            << QList<Attribute>{{"C", "FR"}, {"O", QByteArray("Caf\xC3\xA9\x1B"), true}} << QList<Attribute>{}
            << QStringLiteral("/C=FR/O=Caf\u00E9\\x1B") << QStringLiteral("/C=FR/O=Caf\u00E9\\x1B");
        // C3 A9 would be one accented letter in UTF-8, but a BIT STRING has no characters, so each
        // byte is escaped by itself.
        QTest::newRow("a value that is no text")
            << QList<Attribute>{{"O", QByteArray("\xC3\xA9"), false, V_ASN1_BIT_STRING}} << QList<Attribute>{}
            << "/O=\\xC3\\xA9" << "/O=\\xC3\\xA9";
        // Each entry takes 4 + 60 = 64 characters, so five make 320. The cut at 255 leaves three
        // whole entries (192) and 63 characters of the fourth.
        QList<Attribute> longName;
        for (int i = 0; i < 5; ++i) longName << Attribute{"OU", QByteArray(60, 'n')};
        const QString shown = ("/OU=" + QString(60, 'n')).repeated(5).left(255);
        QTest::newRow("name longer than 255 characters") << longName << QList<Attribute>{} << shown << shown;
    }
    void displayTexts() {
        QFETCH(QList<Attribute>, subject);
        QFETCH(QList<Attribute>, issuer);
        QFETCH(QString, subjectShown);
        QFETCH(QString, issuerShown);
        X509* cert = testcerts::make(subject, issuer, testcerts::utcDay(2030, 1, 1));
        const QByteArray der = testcerts::der(cert);
        X509_free(cert);
        // The holder gets only the DER bytes, the X509 being freed already; der is declared first
        // and so outlives the holder.
        auto holder = SlotCertificate::fromDer(reinterpret_cast<const std::uint8_t*>(der.constData()),
                                               static_cast<std::size_t>(der.size()));
        QVERIFY(holder->hasCertificate());
        QCOMPARE(holder->subjectDisplayName(), subjectShown);
        QCOMPARE(holder->issuerDisplayName(), issuerShown);
    }

    // The text is month-day-year without leading zeros, as 5 March 2026 giving 3-5-2026 shows.
    // X.509 writes expiry dates from 2050 on as GeneralizedTime instead of UTCTime, so the 2051
    // row covers the other encoding.
    void expiryText_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1 January 2030") << 2030 << 1 << 1 << "1-1-2030";
        QTest::newRow("31 December 2029") << 2029 << 12 << 31 << "12-31-2029";
        QTest::newRow("5 March 2026") << 2026 << 3 << 5 << "3-5-2026";
        QTest::newRow("GeneralizedTime year") << 2051 << 7 << 4 << "7-4-2051";
    }
    void expiryText() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, shown);
        X509* cert = testcerts::make({{"CN", "x"}}, {}, testcerts::utcDay(year, month, day));
        const QByteArray der = testcerts::der(cert);
        X509_free(cert);
        auto holder = SlotCertificate::fromDer(reinterpret_cast<const std::uint8_t*>(der.constData()),
                                               static_cast<std::size_t>(der.size()));
        QCOMPARE(holder->expiryText(), shown);
    }

    void notCertificates_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // The header 30 82 FF FF announces 65535 content bytes, but only one follows.
        QTest::newRow("garbage") << QByteArray("\x30\x82\xff\xff\x01", 5);
        X509* cert = testcerts::make({{"CN", "x"}}, {}, testcerts::utcDay(2030, 1, 1));
        // The first 200 bytes keep the outer header, whose length still counts the whole
        // certificate.
        QTest::newRow("cut short") << testcerts::der(cert).left(200);
        X509_free(cert);
    }
    void notCertificates() {
        QFETCH(QByteArray, bytes);
        auto holder = SlotCertificate::fromDer(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                               static_cast<std::size_t>(bytes.size()));
        // Input that does not parse still yields a holder that can be asked: it reports no
        // certificate, a DER size of 0 and an empty expiry text.
        QVERIFY(!holder->hasCertificate());
        QCOMPARE(holder->toDer(nullptr, 0), std::size_t(0));
        QCOMPARE(holder->expiryText(), QString());
    }

    void pemFiles_data() {
        QTest::addColumn<QString>("content");  // "pem", "key+pem", "der", "empty", "missing"
        QTest::addColumn<bool>("loads");
        QTest::newRow("PEM certificate") << "pem" << true;
        // The loader has to pass over the private key block to reach the certificate behind it.
        QTest::newRow("private key before the certificate") << "key+pem" << true;
        // The bytes are a valid certificate, yet the PEM loader does not fall back to DER.
        QTest::newRow("DER file") << "der" << false;
        QTest::newRow("empty file") << "empty" << false;
        QTest::newRow("no such file") << "missing" << false;
    }
    void pemFiles() {
        QFETCH(QString, content);
        QFETCH(bool, loads);
        X509* cert = testcerts::make({{"CN", "From File"}}, {}, testcerts::utcDay(2030, 1, 1));
        // Stays empty for both "empty" and "missing"; the first still writes a file of no bytes,
        // the second writes none.
        QByteArray bytes;
        if (content == "pem") bytes = testcerts::pem(cert);
        if (content == "key+pem") bytes = testcerts::privateKeyPem() + testcerts::pem(cert);
        if (content == "der") bytes = testcerts::der(cert);
        X509_free(cert);
        QString url = content == "missing" ? QUrl::fromLocalFile(dir.filePath("none.pem")).toString()
                                           : writeFile(content + ".crt", bytes);
        auto holder = SlotCertificate::fromPemFile(localPathFromUrl(url));
        QCOMPARE(holder->hasCertificate(), loads);
        if (loads) QCOMPARE(holder->subjectDisplayName(), QStringLiteral("From File"));
    }

    void saveThenLoadGivesAnEqualCertificate() {
        X509* cert = testcerts::make({{"CN", "Round Trip"}}, {}, testcerts::utcDay(2030, 1, 1));
        const QByteArray der = testcerts::der(cert);
        X509_free(cert);
        auto holder = SlotCertificate::fromDer(reinterpret_cast<const std::uint8_t*>(der.constData()),
                                               static_cast<std::size_t>(der.size()));
        // A folder name with a space, a percent sign and a non-Latin-1 character: the file
        // the user chose is the one written.
        QDir(dir.path()).mkpath(QString::fromUtf8("my certs %20 \xE2\x82\xAC"));
        // The folder's literal %20 must survive the trip through the URL. Decoded once too often
        // it would become a space and name a folder that was never made.
        const QString url = QUrl::fromLocalFile(dir.filePath(QString::fromUtf8("my certs %20 \xE2\x82\xAC/out.pem"))).toString();
        QCOMPARE(holder->savePemFile(localPathFromUrl(url)), 0);
        auto loaded = SlotCertificate::fromPemFile(localPathFromUrl(url));
        QVERIFY(loaded->hasCertificate());
        // X509_cmp gives 0 for equal certificates, so this compares the certificates themselves
        // and not just their shown names.
        QCOMPARE(X509_cmp(loaded->certificate(), holder->certificate()), 0);

        // The export does not create missing folders; it returns the errno.
        QCOMPARE(holder->savePemFile(localPathFromUrl(QUrl::fromLocalFile(dir.filePath("no/such/dir/x.pem")).toString())),
                 ENOENT);

        // A failed export leaves the previous file whole and no scratch file behind.
        const QString previous = dir.filePath("keep.pem");
        QFile keep(previous);
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("previous contents");
        keep.close();
        auto empty = SlotCertificate::fromDer(nullptr, 0);
        // A holder with nothing to write answers -1, which cannot be mistaken for an errno, since
        // those are positive.
        QCOMPARE(empty->savePemFile(previous), -1);
        QFile again(previous);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), QByteArray("previous contents"));
        QCOMPARE(QDir(dir.path()).entryList({"keep.pem.*"}), QStringList());
        // A good export replaces it.
        QCOMPARE(holder->savePemFile(previous), 0);
        QVERIFY(SlotCertificate::fromPemFile(previous)->hasCertificate());
    }

    // The export replaces the target atomically, as the user may write it: through a link
    // to the file it names, keeping its mode, refused with the errno of a plain write.
    void exportTargets_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("result");
        QTest::newRow("directory") << "directory" << EISDIR;
        // Replacing a file by renaming needs write permission on its folder only, so the refusal
        // has to come from the target's own mode.
        QTest::newRow("write-protected file") << "protected" << EACCES;
        QTest::newRow("symbolic link to a file") << "link" << 0;
        QTest::newRow("symbolic link to a file not there yet") << "dangling" << 0;
        QTest::newRow("owner-only file keeps its mode") << "private" << 0;
        QTest::newRow("name of NAME_MAX characters") << "longname" << 0;
    }
    void exportTargets() {
        QFETCH(QString, kind);
        QFETCH(int, result);
        // Permission bits do not hold root back, so the expected EACCES would not occur.
        if (kind == "protected" && ::geteuid() == 0) QSKIP("root may write any file");
        X509* cert = testcerts::make({{"CN", "Export"}}, {}, testcerts::utcDay(2030, 1, 1));
        const QByteArray der = testcerts::der(cert);
        X509_free(cert);
        auto holder = SlotCertificate::fromDer(reinterpret_cast<const std::uint8_t*>(der.constData()),
                                               static_cast<std::size_t>(der.size()));
        QTemporaryDir folder;
        const QString real = folder.filePath("real.pem");
        QString target = folder.filePath("target.pem");
        // The mode is set after writing, since the "protected" row takes away the write
        // permission. A failed QVERIFY in here leaves only the lambda, not the test function.
        const auto writeReal = [&](QFile::Permissions permissions) {
            QFile f(real);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("previous");
            f.close();
            QVERIFY(f.setPermissions(permissions));
        };
        if (kind == "directory") QVERIFY(QDir().mkpath(target));
        if (kind == "protected") {
            writeReal(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            target = real;
        }
        if (kind == "link") {
            writeReal(QFile::ReadOwner | QFile::WriteOwner);
            // The link text is relative, so it resolves against the link's own folder and not the
            // working directory of the test.
            QVERIFY(QFile::link("real.pem", target));
        }
        if (kind == "dangling") QVERIFY(QFile::link("real.pem", target));
        if (kind == "private") {
            writeReal(QFile::ReadOwner | QFile::WriteOwner);
            target = real;
        }
        // NAME_MAX - 4 letters plus ".pem" fill the limit exactly. A scratch name made by adding
        // to the target's name would be too long to create.
        if (kind == "longname") target = folder.filePath(QString(NAME_MAX - 4, 'n') + ".pem");

        QCOMPARE(holder->savePemFile(target), result);
        if (kind == "directory") QVERIFY(QFileInfo(target).isDir());
        if (kind == "protected") {
            QFile f(real);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("previous"));
        }
        if (kind == "link" || kind == "dangling") {
            // Renaming onto the link itself would leave a regular file here and the file it names
            // untouched.
            QVERIFY(QFileInfo(target).isSymLink());
            QCOMPARE(commonNameOfFile(real), QStringLiteral("Export"));
        }
        // "dangling" is left out because no earlier file gave a mode to keep. The mask drops the
        // file type bits, leaving 0600 as writeReal set it.
        if (kind == "link" || kind == "private") {
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(real).constData(), &info), 0);
            QCOMPARE(int(info.st_mode & 0777), 0600);
        }
        if (kind == "longname") QCOMPARE(commonNameOfFile(target), QStringLiteral("Export"));
        // No scratch file is left behind.
        QCOMPARE(QDir(folder.path()).entryList({".ombrel-*"}, QDir::Hidden | QDir::Files), QStringList());
    }

    void toDerCopiesOnlyWhatFits() {
        X509* cert = testcerts::make({{"CN", "x"}}, {}, testcerts::utcDay(2030, 1, 1));
        const QByteArray der = testcerts::der(cert);
        X509_free(cert);
        auto holder = SlotCertificate::fromDer(reinterpret_cast<const std::uint8_t*>(der.constData()),
                                               static_cast<std::size_t>(der.size()));
        // The EE filling reveals any write: with room for 10 bytes toDer must copy nothing, not a
        // part, and still return the full size, so a caller can learn how much to allocate.
        std::vector<std::uint8_t> small(10, 0xEE);
        QCOMPARE(holder->toDer(small.data(), small.size()), std::size_t(der.size()));
        QVERIFY(std::all_of(small.begin(), small.end(), [](std::uint8_t b) { return b == 0xEE; }));
        std::vector<std::uint8_t> whole(static_cast<std::size_t>(der.size()));
        QCOMPARE(holder->toDer(whole.data(), whole.size()), whole.size());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(whole.data()), der.size()), der);
    }

    void urlsToPaths_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "file:///tmp/a.pem" << "/tmp/a.pem";
        QTest::newRow("escaped space") << "file:///tmp/my%20cert.pem" << "/tmp/my cert.pem";
        // A plain path passes through unchanged, while a URL that names no local file gives an
        // empty string.
        QTest::newRow("not a URL") << "/tmp/a.pem" << "/tmp/a.pem";
        QTest::newRow("remote") << "http://example.org/a.pem" << "";
        QTest::newRow("short") << "file:" << "";
    }
    void urlsToPaths() {
        QFETCH(QString, url);
        QFETCH(QString, path);
        QCOMPARE(localPathFromUrl(url), path);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSlotCertificates)
#include "tst_slotcertificates.moc"
