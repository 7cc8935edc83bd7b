/*
 * Turns a plain Return or Enter press into a click on the focused Qt Quick button. The constructor
 * hooks the filter onto the application object, so presses pass through eventFilter before their
 * target; true ends a press there, false lets it go on.
 */
#include "ButtonKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

ButtonKeys::ButtonKeys(QObject* parent) : QObject(parent) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* window = qobject_cast<QQuickWindow*>(watched);
    if (!window) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the number pad carries KeypadModifier, so that bit is masked out.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->isAutoRepeat()
        || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QQuickItem* focused = window->activeFocusItem();
    if (!focused || !focused->inherits("QQuickAbstractButton") || !focused->isEnabled() || !focused->isVisible())
        return false;
    // A box that is ticked or not, or a tab, changes with Space; Return leaves it.
    if (focused->property("checkable").toBool()) return false;
    QMetaObject::invokeMethod(focused, "clicked");
    return true;
}
