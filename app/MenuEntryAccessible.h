#pragma once

// What assistive technology is told of an entry of the window's menu bar (Home,
// Applications) and of an entry of a menu (OTP, FIDO2, PIV, Key Health).
//
// Qt gives a bar entry the role of the whole menu bar, whatever the screen says, and
// entries of either kind no action but taking the focus: a screen reader then calls
// "Applications" a menu bar and can open neither it nor what it holds. The interface
// installed here answers as a menu entry: named by its text, with a pop-up when it opens a
// menu that has entries, and a Press action that does what a click does (opens the bar
// entry's menu, or for Home goes to the key's page; opens the chosen application).

#include <QString>

class QAccessibleInterface;
class QObject;

// The interface for `object` when it is a menu bar or menu entry; nullptr for anything else.
QAccessibleInterface* menuEntryAccessible(const QString& className, QObject* object);
