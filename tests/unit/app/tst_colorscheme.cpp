// The desktop's light or dark choice: each place that says it, the order they are read in,
// and the portal followed while the program runs (on a private session bus).
#include "ColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using colorscheme::Preference;
// Lets Preference travel inside a QVariant, which is how Qt Test stores the cells of a data table.
// It has to stand outside any namespace and before the first addColumn or QFETCH of that type.
Q_DECLARE_METATYPE(Preference)

namespace {

// Each round puts one more D-Bus variant around the value: nested(1, 2) is a variant holding a
// variant holding 1. With 0 levels the value comes back bare.
QVariant nested(const QVariant& inner, int levels) {
    QVariant v = inner;
    for (int i = 0; i < levels; ++i) v = QVariant::fromValue(QDBusVariant(v));
    return v;
}

// The desktop portal's settings, as xdg-desktop-portal serves them: Read answers the value
// inside a variant inside a variant.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FakePortal(quint32 scheme) : scheme_(scheme) {}

public slots:
    // Runs on the portal's own thread when a call comes in. The QDBusVariant returned is the outer
    // layer and nested adds the inner one, so a scheme of 1 goes out as in the row "1 in two
    // variants". Only slots marked Q_SCRIPTABLE are exported, as the object is registered with
    // ExportScriptableSlots.
    Q_SCRIPTABLE QDBusVariant Read(const QString& group, const QString& key) {
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")) return {};
        return QDBusVariant(nested(QVariant(scheme_.load()), 1));
    }

public:
    // Atomic because the test's thread creates the object while Read loads the value on the
    // portal's thread. An announced change does not touch it: Read goes on answering the number
    // given at construction.
    std::atomic<quint32> scheme_;
};

// Opening and closing the portal's connection must use the same name. A name of its own keeps it
// apart from the shared sessionBus() connection.
constexpr char kPortalConnection[] = "fake-portal";

}  // namespace

class ColorSchemeTest : public QObject {
    Q_OBJECT

private slots:
    // What Qt's Material style says, as QT_QUICK_CONTROLS_MATERIAL_THEME set it for this
    // run (ctest runs the test with it unset, "Dark" and "Light"): only Dark is heard.
    void materialStyle() {
        // An unset variable gives a null array, which differs from "Dark", so None is expected, as
        // it is for "Light".
        const QByteArray variable = qgetenv("QT_QUICK_CONTROLS_MATERIAL_THEME");
        QQmlEngine engine;
        QCOMPARE(colorscheme::fromMaterialStyle(engine), variable == "Dark" ? Preference::Dark : Preference::None);
    }

    void portalValue_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<Preference>("expected");
        QTest::newRow("1 in two variants") << nested(QVariant(quint32(1)), 2) << Preference::Dark;
        QTest::newRow("1 in one variant") << nested(QVariant(quint32(1)), 1) << Preference::Dark;
        QTest::newRow("2: light") << nested(QVariant(quint32(2)), 2) << Preference::Light;
        QTest::newRow("0: no preference") << nested(QVariant(quint32(0)), 2) << Preference::None;
        QTest::newRow("7: unknown") << nested(QVariant(quint32(7)), 2) << Preference::None;
        QTest::newRow("a text") << nested(QVariant(QStringLiteral("dark")), 2) << Preference::None;
        // The number must be unsigned, the type the portal sends; the same 1 as a signed integer
        // is not taken.
        QTest::newRow("a signed 1") << nested(QVariant(qint32(1)), 2) << Preference::None;
        // One and two layers are unwrapped in the rows above, nine are not: the unwrapping has a
        // limit, so a deeply nested answer ends as None.
        QTest::newRow("buried too deep") << nested(QVariant(quint32(1)), 9) << Preference::None;
        QTest::newRow("nothing") << QVariant() << Preference::None;
    }
    void portalValue() {
        QFETCH(QVariant, value);
        QFETCH(Preference, expected);
        QCOMPARE(colorscheme::fromPortalValue(value), expected);
    }

    void gtk_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<Preference>("expected");
        QTest::newRow("theme name Yaru-dark")
            << QByteArray("[Settings]\ngtk-theme-name=Yaru-dark\n") << Preference::Dark;
        // With the row above, this shows that the case of "dark" in the theme's name does not
        // matter.
        QTest::newRow("theme name Arc-Dark") << QByteArray("[Settings]\ngtk-theme-name=Arc-Dark\n") << Preference::Dark;
        QTest::newRow("theme name Adwaita") << QByteArray("[Settings]\ngtk-theme-name=Adwaita\n") << Preference::None;
        // The theme name alone would give None here, so the dark comes from the second key, read
        // despite the spaces around its equals sign.
        QTest::newRow("prefer dark in the file")
            << QByteArray("[Settings]\ngtk-theme-name = Adwaita\ngtk-application-prefer-dark-theme = true\n")
            << Preference::Dark;
        QTest::newRow("prefer dark 1") << QByteArray("[Settings]\ngtk-application-prefer-dark-theme=1")
                                       << Preference::Dark;
        QTest::newRow("the last of a repeated key")
            << QByteArray("[Settings]\ngtk-application-prefer-dark-theme=1\ngtk-application-prefer-dark-theme=0\n")
            << Preference::None;
        QTest::newRow("another group") << QByteArray("[Other]\ngtk-theme-name=Yaru-dark\n") << Preference::None;
        QTest::newRow("a comment") << QByteArray("[Settings]\n# gtk-theme-name=Yaru-dark\n") << Preference::None;
        // A default QByteArray is null, not merely empty; gtk() tells by that to write no file at
        // all.
        QTest::newRow("no file") << QByteArray() << Preference::None;
    }
    void gtk() {
        QFETCH(QByteArray, settings);
        QFETCH(Preference, expected);
        QTemporaryDir config;
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("gtk-3.0")));
        if (!settings.isNull()) {
            // The file lives only in this block: leaving it closes the file and flushes the text
            // before the scheme below reads it.
            QFile file(config.path() + QStringLiteral("/gtk-3.0/settings.ini"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(settings), settings.size());
        }
        const DesktopColorScheme scheme(Preference::None, nullptr, config.path());
        QCOMPARE(scheme.dark(), expected == Preference::Dark);
    }

    // Without a directory of its own the file is looked for where Qt finds the user's
    // configuration (XDG_CONFIG_HOME).
    void gtkInTheUsersConfiguration() {
        QTemporaryDir config;
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("gtk-3.0")));
        QFile file(config.path() + QStringLiteral("/gtk-3.0/settings.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[Settings]\ngtk-theme-name=Yaru-dark\n") > 0);
        // The file object lasts until the end of the test, so it is closed by hand; otherwise the
        // text could still sit in its buffer when the scheme looks for it.
        file.close();
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        // Restores the variable even when a QVERIFY leaves the test early. A null saved value
        // means it was unset, which differs from set but empty, so it is removed again.
        const auto restore = qScopeGuard([&saved] {
            if (saved.isNull()) qunsetenv("XDG_CONFIG_HOME");
            else qputenv("XDG_CONFIG_HOME", saved);
        });
        const DesktopColorScheme scheme(Preference::None);
        QVERIFY(scheme.dark());
    }

    void order_data() {
        QTest::addColumn<Preference>("environment");
        QTest::addColumn<Preference>("portal");
        QTest::addColumn<Preference>("gtk");
        QTest::addColumn<bool>("dark");
        QTest::newRow("nothing: light") << Preference::None << Preference::None << Preference::None << false;
        QTest::newRow("the variable before all") << Preference::Light << Preference::Dark << Preference::Dark << false;
        // Light is an answer and ends the search, while None passes the question on: the portal's
        // Light hides GTK's Dark.
        QTest::newRow("the portal before GTK") << Preference::None << Preference::Light << Preference::Dark << false;
        QTest::newRow("GTK alone") << Preference::None << Preference::None << Preference::Dark << true;
        QTest::newRow("the portal alone") << Preference::None << Preference::Dark << Preference::None << true;
    }
    void order() {
        QFETCH(Preference, environment);
        QFETCH(Preference, portal);
        QFETCH(Preference, gtk);
        QFETCH(bool, dark);
        QCOMPARE(colorscheme::isDark(environment, portal, gtk), dark);
    }

    // The portal's answer at start, and its change while running, through D-Bus.
    void portalOnTheBus() {
        if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus (the test runs under dbus-run-session)");
        QTemporaryDir emptyConfig;

        // The scheme's answer is expected right after its construction, with no event loop run on
        // this thread in between. The portal therefore needs a thread of its own to answer Read.
        QThread portalThread;
        FakePortal portal(1);
        portal.moveToThread(&portalThread);
        portalThread.start();
        // Declared after the thread and the portal, so it runs before either is destroyed, also on
        // an early return. The connection goes first, so that no more calls come in, then the
        // thread is ended and waited for.
        const auto stopPortal = qScopeGuard([&portalThread] {
            QDBusConnection::disconnectFromBus(kPortalConnection);
            portalThread.quit();
            portalThread.wait();
        });
        QDBusConnection portalBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kPortalConnection);
        // Name and object must be on the bus before the scheme is built, since it asks at its
        // start.
        QVERIFY(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        QVERIFY(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                         QDBusConnection::ExportScriptableSlots));

        DesktopColorScheme scheme(Preference::None, nullptr, emptyConfig.path());
        QVERIFY2(scheme.dark(), "the portal's dark at start");

        QSignalSpy changed(&scheme, &DesktopColorScheme::darkChanged);
        // Sends the signal a portal emits on a change, from the portal's connection. A QVERIFY
        // that fails in here leaves only the lambda; the test itself goes on.
        const auto announce = [&](const QString& group, quint32 value) {
            QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                             QStringLiteral("org.freedesktop.portal.Settings"),
                                                             QStringLiteral("SettingChanged"));
            // The value is wrapped once so that it travels as a variant; a bare number would give
            // the signal another signature.
            signal << group << QStringLiteral("color-scheme") << QVariant::fromValue(QDBusVariant(QVariant(value)));
            QVERIFY(portalBus.send(signal));
        };
        announce(QStringLiteral("org.gnome.desktop.interface"), 2);   // another group's key of that name
        announce(QStringLiteral("org.freedesktop.appearance"), 2);
        QVERIFY(changed.wait());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(scheme.dark(), false);
        announce(QStringLiteral("org.freedesktop.appearance"), 1);
        QVERIFY(changed.wait());
        QCOMPARE(scheme.dark(), true);
        // Turns the scheme light again, so that the 1 announced further down is a change and there
        // is a darkChanged to wait for.
        announce(QStringLiteral("org.freedesktop.appearance"), 2);
        QVERIFY(changed.wait());

        // What the person set for the program outranks the portal, now and later.
        DesktopColorScheme overruled(Preference::Light, nullptr, emptyConfig.path());
        // Read still answers 1, dark, so the light can only come from the preference handed in.
        QCOMPARE(overruled.dark(), false);
        QSignalSpy overruledChanged(&overruled, &DesktopColorScheme::darkChanged);
        announce(QStringLiteral("org.freedesktop.appearance"), 1);
        // The first scheme's signal shows that the announcement arrived; the overruled one is
        // expected to send none that could be waited for.
        QVERIFY(changed.wait());
        QCOMPARE(overruledChanged.count(), 0);
        QCOMPARE(overruled.dark(), false);
        QCOMPARE(scheme.dark(), true);
    }

    // A bus without the portal: light, at once.
    void noPortal() {
        if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus (the test runs under dbus-run-session)");
        // An empty directory keeps the user's own GTK settings from deciding the result.
        QTemporaryDir emptyConfig;
        const DesktopColorScheme scheme(Preference::None, nullptr, emptyConfig.path());
        QCOMPARE(scheme.dark(), false);
    }
};

QTEST_MAIN(ColorSchemeTest)
#include "tst_colorscheme.moc"
