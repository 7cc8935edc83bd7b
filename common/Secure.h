#pragma once
#include "SecureWipe.h"

#include <QByteArray>
#include <QString>

// The same for Qt's containers; they are emptied afterwards.
void secureWipe(QByteArray& bytes);
void secureWipe(QString& text);
