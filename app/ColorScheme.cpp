/*
 * Works out whether the windows should be dark from three opinions, each reduced to a Preference.
 * DesktopColorScheme is handed the style's opinion, reads the portal and the GTK file once in its
 * constructor, and lets isDark pick the first that is not None. Later only the portal's opinion
 * changes: its signal reaches portalSettingChanged, which stores the new value and calls decide,
 * and darkChanged goes out only when the outcome differs.
 */
#include "ColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace colorscheme {
namespace {

constexpr char kPortalService[] = "org.freedesktop.portal.Desktop";
constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";
constexpr char kPortalSettings[] = "org.freedesktop.portal.Settings";
constexpr char kAppearance[] = "org.freedesktop.appearance";
constexpr char kColorSchemeKey[] = "color-scheme";
// A desktop without the portal must not hold up the first frame.
constexpr int kPortalTimeoutMs = 500;
constexpr quint32 kPortalPrefersDark = 1;
constexpr quint32 kPortalPrefersLight = 2;
// Nesting the portal's answer could have before a number shows; more is nonsense.
constexpr int kMostVariantLevels = 4;
constexpr qint64 kLargestSettingsFile = 64 * 1024;

// Takes both spellings, as in Adwaita-dark and Adwaita:dark; an empty name is not dark.
bool endsDark(const QString& themeName) {
    const QString name = themeName.trimmed();
    return name.endsWith(QLatin1String("-dark"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(":dark"), Qt::CaseInsensitive);
}

bool trueText(const QString& value) {
    const QString v = value.trimmed();
    return v == QLatin1String("1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// An object that sets no theme gets the style's own: QT_QUICK_CONTROLS_MATERIAL_THEME, else
// the style file's, else light (and "System" decided by the platform's palette).
Preference fromMaterialStyle(QQmlEngine& engine) {
    QQmlComponent probe(&engine);
    probe.setData("import QtQml 2.15\n"
                  "import QtQuick.Controls.Material 2.15\n"
                  "QtObject { readonly property bool dark: Material.theme === Material.Dark }\n",
                  QUrl());
    // create gives null when the text does not compile, for instance without the Material module;
    // that counts as no opinion.
    const std::unique_ptr<QObject> object(probe.create());
    if (!object) return Preference::None;
    return object->property("dark").toBool() ? Preference::Dark : Preference::None;
}

Preference fromPortalValue(const QVariant& value) {
    QVariant v = value;
    // A uint 1 inside two variants takes two rounds and gives Dark. After four rounds the rest is
    // judged as it stands, so a fifth wrapper gives None.
    for (int level = 0; level < kMostVariantLevels && v.userType() == qMetaTypeId<QDBusVariant>(); ++level)
        v = v.value<QDBusVariant>().variant();
    if (v.userType() != QMetaType::UInt) return Preference::None;
    const quint32 scheme = v.toUInt();
    if (scheme == kPortalPrefersDark) return Preference::Dark;
    if (scheme == kPortalPrefersLight) return Preference::Light;
    return Preference::None;
}

// Only the [Settings] group counts; the last of a repeated key wins, as in GTK.
Preference fromGtkSettings(const QByteArray& settingsIni) {
    bool inSettings = false;
    bool preferDark = false;
    QString themeName;
    for (const QByteArray& rawLine : settingsIni.split('\n')) {
        // Trimming also drops the carriage return of a file with Windows line ends.
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header switches reading off again until the next [Settings].
            inSettings = line == QLatin1String("[Settings]");
            continue;
        }
        if (!inSettings) continue;
        const int equals = line.indexOf(QLatin1Char('='));
        // Skips a line without an equals sign (-1) and one with nothing before it (0). The first
        // sign splits the line, so a value may hold more of them.
        if (equals <= 0) continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("gtk-application-prefer-dark-theme")) preferDark = trueText(value);
        else if (key == QLatin1String("gtk-theme-name")) themeName = value;
    }
    // Either sign is enough: Adwaita-dark with gtk-application-prefer-dark-theme=0 still gives
    // Dark. Without a sign the answer is None, not Light, as the file never speaks for light.
    return preferDark || endsDark(themeName) ? Preference::Dark : Preference::None;
}

bool isDark(Preference environment, Preference portal, Preference gtk) {
    // The first opinion ends the search: None, Light, Dark gives false, because the portal's Light
    // is met before the GTK file's Dark.
    for (Preference p : {environment, portal, gtk})
        if (p != Preference::None) return p == Preference::Dark;
    return false;
}

}  // namespace colorscheme

using colorscheme::Preference;

namespace {

Preference readPortal() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return Preference::None;
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(colorscheme::kPortalService),
                                                       QLatin1String(colorscheme::kPortalPath),
                                                       QLatin1String(colorscheme::kPortalSettings),
                                                       QStringLiteral("Read"));
    call << QLatin1String(colorscheme::kAppearance) << QLatin1String(colorscheme::kColorSchemeKey);
    // Blocks the calling thread until the answer or the timeout; a timeout comes back as an error
    // message, which the next line turns into None.
    const QDBusMessage answer = bus.call(call, QDBus::Block, colorscheme::kPortalTimeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().size() != 1) return Preference::None;
    return colorscheme::fromPortalValue(answer.arguments().constFirst());
}

Preference readGtk(const QString& configHome) {
    QString home = configHome;
    if (home.isEmpty()) home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (home.isEmpty()) return Preference::None;
    QFile file(home + QStringLiteral("/gtk-3.0/settings.ini"));
    if (!file.open(QIODevice::ReadOnly)) return Preference::None;
    // A longer file is parsed only up to the limit.
    return colorscheme::fromGtkSettings(file.read(colorscheme::kLargestSettingsFile));
}

}  // namespace

DesktopColorScheme::DesktopColorScheme(Preference environment, QObject* parent, const QString& configHome)
    : QObject(parent), environment_(environment) {
    portal_ = readPortal();
    gtk_ = readGtk(configHome);
    QDBusConnection::sessionBus().connect(QLatin1String(colorscheme::kPortalService),
                                          QLatin1String(colorscheme::kPortalPath),
                                          QLatin1String(colorscheme::kPortalSettings),
                                          QStringLiteral("SettingChanged"), this,
                                          SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    // Set without darkChanged, since nobody can be connected to the object during its
    // construction.
    dark_ = colorscheme::isDark(environment_, portal_, gtk_);
}

void DesktopColorScheme::portalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    // The portal sends this signal for other settings too.
    if (group != QLatin1String(colorscheme::kAppearance) || key != QLatin1String(colorscheme::kColorSchemeKey)) return;
    // A new value of 0 makes the portal's opinion None, which leaves the choice to the GTK value
    // read at the start.
    portal_ = colorscheme::fromPortalValue(QVariant::fromValue(value));
    decide();
}

void DesktopColorScheme::decide() {
    const bool dark = colorscheme::isDark(environment_, portal_, gtk_);
    if (dark == dark_) return;
    dark_ = dark;
    emit darkChanged();
}
