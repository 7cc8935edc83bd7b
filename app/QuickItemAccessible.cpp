/*
 * Answers accessibility clients about a Qt Quick item's window, screen rectangle, tree parent and
 * state, reading the live item at each call. rect() gets its result through onScreen(). Outside a
 * window the rectangle is empty and the state invisible.
 */
#include "QuickItemAccessible.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtGlobal>

namespace {

// The item an accessibility client reaches through: one that made its Accessible
// properties (Qt then lists it in the tree), or the window's content item.
bool inAccessibleTree(const QQuickItem* item) {
    // The attached object is a QObject child of its item, and its class is private to Qt, hence
    // the match by name.
    for (const QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached")) return true;
    return false;
}

}  // namespace

QuickItemAccessible::QuickItemAccessible(QQuickItem* item) : QAccessibleObject(item) {}

// Null once the item is destroyed, so isValid() must hold before the other methods are called.
QQuickItem* QuickItemAccessible::item() const { return static_cast<QQuickItem*>(object()); }

QWindow* QuickItemAccessible::window() const { return item()->window(); }

QRect QuickItemAccessible::onScreen(const QRectF& inItem) const {
    const QQuickWindow* shownIn = item()->window();
    if (shownIn == nullptr) return {};
    const QRectF scene = item()->mapRectToScene(inItem);
    // Corner and size round separately: x 10.4 and width 99.5 give 10 and 100.
    return QRect(shownIn->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

QRect QuickItemAccessible::rect() const { return onScreen(QRectF(0, 0, item()->width(), item()->height())); }

QAccessibleInterface* QuickItemAccessible::parent() const {
    QQuickWindow* shownIn = item()->window();
    QQuickItem* content = shownIn != nullptr ? shownIn->contentItem() : nullptr;
    for (QQuickItem* up = item()->parentItem(); up != nullptr; up = up->parentItem()) {
        // Reaching the window's root ends the climb with the window itself.
        if (up == content || (content != nullptr && up == content->parentItem()))
            return QAccessible::queryAccessibleInterface(shownIn);
        if (inAccessibleTree(up)) return QAccessible::queryAccessibleInterface(up);
    }
    return shownIn != nullptr ? QAccessible::queryAccessibleInterface(shownIn) : nullptr;
}

QAccessible::State QuickItemAccessible::itemState() const {
    QAccessible::State state;
    const QQuickWindow* shownIn = item()->window();
    // isVisible() already reflects hidden ancestors; opacity() is this item's alone.
    state.invisible = shownIn == nullptr || !shownIn->isVisible() || !item()->isVisible()
        || qFuzzyIsNull(item()->opacity());
    state.disabled = !item()->isEnabled();
    state.focused = item()->hasActiveFocus();
    return state;
}
