/*
 * Converts the build's compiled-in constants to strings for QML. The getters work on each call and
 * store nothing, so the object has no state to keep in step.
 */
#include "SettingsObject.h"

#include "BuildSettings.h"

QString SettingsObject::version() const { return QString::fromLatin1(buildsettings::kVersion); }

// Only the host comes from the build settings; scheme and path are fixed here.
QString SettingsObject::manualUrl() const {
    return QStringLiteral("https://") + QString::fromLatin1(buildsettings::kManualHost) +
           QStringLiteral("/manual/ombrel-key-manager-software.pdf");
}
QString SettingsObject::defaultPivPin() const { return QString::fromLatin1(buildsettings::kDefaultPivPin); }
QString SettingsObject::defaultPivPuk() const { return QString::fromLatin1(buildsettings::kDefaultPivPuk); }
QString SettingsObject::defaultManagementKey() const {
    return QString::fromLatin1(buildsettings::kDefaultManagementKey);
}
