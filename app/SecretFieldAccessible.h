#pragma once

// What assistive technology (a screen reader, through AT-SPI on Linux) is told of a field
// that takes a secret: the screens' SecretField, and any other text field made while it
// hides its characters.
//
// Qt's own accessible side of a Qt Quick text field hands the typed text to every
// accessibility client (its value and its text), even when the field shows bullets, and
// drops the name of a field that hides its characters. The interface installed here
// answers instead: an editable text, read out as a password field while the characters are
// hidden, named and described by the field's `accessibleName` and `accessibleDescription`,
// whose text is one bullet per character (nothing when the field echoes nothing). A
// SecretField that shows what is typed (a certificate's subject, a key shown to be
// written down) gives its text as any field does.

#include <QString>

class QAccessibleInterface;
class QObject;

// The interface for `object` when it is such a field; nullptr for anything else (an
// accessibility factory, installed by installScreenAccessibility()).
QAccessibleInterface* secretFieldAccessible(const QString& className, QObject* object);
