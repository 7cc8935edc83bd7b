/*
 * Gives Qt the two factories that build the screens' own accessible interfaces.
 */
#include "ScreenAccessibility.h"

#include "MenuEntryAccessible.h"
#include "SecretFieldAccessible.h"

#include <QAccessible>

void installScreenAccessibility() {
    QAccessible::installFactory(secretFieldAccessible);
    QAccessible::installFactory(menuEntryAccessible);
}
