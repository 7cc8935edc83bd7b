#pragma once
#include <QObject>
#include <QString>
#include <QDBusVariant>
#include <QVariant>

// Whether the desktop asks for light or dark windows. Three places say so, read in this
// order, the first with an opinion deciding:
//  1. QT_QUICK_CONTROLS_MATERIAL_THEME ("Dark" or "Light"; "System" and anything else leave it
//     to the desktop), the variable Qt's Material style itself reads;
//  2. the desktop portal's org.freedesktop.appearance color-scheme (1 prefers dark, 2 light,
//     0 says nothing), read at start and followed while the program runs;
//  3. the GTK theme: GTK_THEME, then gtk-3.0/settings.ini (a theme name ending in "-dark",
//     or gtk-application-prefer-dark-theme).
// With no opinion anywhere the window is light.
namespace colorscheme {

enum class Preference { None, Dark, Light };

Preference fromMaterialTheme(const QByteArray& variable);
// The portal answers a variant, often a variant inside a variant; anything but an unsigned
// number inside says nothing.
Preference fromPortalValue(const QVariant& value);
Preference fromGtkThemeName(const QString& name);
// The text of a GTK settings.ini file.
Preference fromGtkSettings(const QByteArray& settingsIni);

bool isDark(Preference environment, Preference portal, Preference gtk);

}  // namespace colorscheme

// The desktop's choice for the screens (context property "desktopColorScheme").
class DesktopColorScheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)

public:
    // `configHome` is where gtk-3.0/settings.ini is looked for (XDG_CONFIG_HOME or ~/.config
    // when empty).
    explicit DesktopColorScheme(QObject* parent = nullptr, const QString& configHome = QString());
    bool dark() const { return dark_; }

signals:
    void darkChanged();

private slots:
    void portalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void decide();

    colorscheme::Preference environment_ = colorscheme::Preference::None;
    colorscheme::Preference portal_ = colorscheme::Preference::None;
    colorscheme::Preference gtk_ = colorscheme::Preference::None;
    bool dark_ = false;
};
