#pragma once
#include <QObject>
#include <QString>
#include <QDBusVariant>
#include <QVariant>

class QQmlEngine;

// Whether the desktop asks for light or dark windows. Three places say so, read in this
// order, the first with an opinion deciding:
//  1. Qt's Material style, whose theme QT_QUICK_CONTROLS_MATERIAL_THEME sets: the program asks
//     the style rather than reading the variable itself. Only its Dark is an opinion: the
//     style answers Light alike when the variable says so and when nothing does;
//  2. the desktop portal's org.freedesktop.appearance color-scheme (1 prefers dark, 2 light,
//     0 says nothing), read at start and followed while the program runs;
//  3. the GTK settings file, gtk-3.0/settings.ini in the user's configuration directory (a
//     theme name ending in "-dark", or gtk-application-prefer-dark-theme).
// With no opinion anywhere the window is light.
namespace colorscheme {

enum class Preference { None, Dark, Light };

// What Qt's Material style takes as its theme when a window sets none.
Preference fromMaterialStyle(QQmlEngine& engine);
// The portal answers a variant, often a variant inside a variant; anything but an unsigned
// number inside says nothing.
Preference fromPortalValue(const QVariant& value);
// The text of a GTK settings.ini file.
Preference fromGtkSettings(const QByteArray& settingsIni);

bool isDark(Preference environment, Preference portal, Preference gtk);

}  // namespace colorscheme

// The desktop's choice for the screens (context property "desktopColorScheme").
class DesktopColorScheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)

public:
    // `environment` is the opinion of the program's surroundings (fromMaterialStyle);
    // `configHome` is where gtk-3.0/settings.ini is looked for (the user's configuration
    // directory, as Qt finds it, when empty).
    explicit DesktopColorScheme(colorscheme::Preference environment, QObject* parent = nullptr,
                                const QString& configHome = QString());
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
