/*
 * Read-only properties for QML, each backed by one getter. They are CONSTANT and have no change
 * signal, so bindings are not evaluated again for them: a getter has to return the same value
 * throughout the object's life.
 */
#pragma once
#include <QObject>
#include <QString>

// The build settings the screens need, as one constant object (context property
// "buildSettings").
class SettingsObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString manualUrl READ manualUrl CONSTANT)
    Q_PROPERTY(QString defaultPivPin READ defaultPivPin CONSTANT)
    Q_PROPERTY(QString defaultPivPuk READ defaultPivPuk CONSTANT)
    Q_PROPERTY(QString defaultManagementKey READ defaultManagementKey CONSTANT)

public:
    using QObject::QObject;
    QString version() const;
    QString manualUrl() const;
    QString defaultPivPin() const;
    QString defaultPivPuk() const;
    QString defaultManagementKey() const;
};
