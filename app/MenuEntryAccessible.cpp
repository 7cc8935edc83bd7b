/*
 * Describes a Qt Quick menu bar entry or menu entry to assistive technology as a menu item that
 * can be pressed. Entries are recognised by their Qt class name and read through properties, so
 * Qt's private control types are not needed. State, text and actions are worked out from the item
 * at each call. Pressing emits the entry's own triggered signal, so whatever listens to that
 * signal does the work.
 */
#include "MenuEntryAccessible.h"

#include "QuickItemAccessible.h"

#include <QAccessible>
#include <QQuickItem>
#include <QStringList>

namespace {

class MenuEntryAccessible : public QuickItemAccessible, public QAccessibleActionInterface {
public:
    explicit MenuEntryAccessible(QQuickItem* entry) : QuickItemAccessible(entry) {}

    // The menu the entry opens: a bar entry's own, or a menu entry's sub-menu.
    QObject* menu() const {
        const char* name = item()->inherits("QQuickMenuBarItem") ? "menu" : "subMenu";
        return item()->property(name).value<QObject*>();
    }

    // QAccessibleInterface
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? item()->property("text").toString() : QString();
    }

    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QAccessible::State state() const override {
        QAccessible::State state = itemState();
        state.focusable = item()->property("focusPolicy").toInt() != Qt::NoFocus;
        const QObject* opens = menu();
        // A menu with 4 entries that is not showing gives hasPopup and collapsed; once visible,
        // hasPopup and expanded. An entry with no menu, or with an empty one, has none of the
        // three.
        state.hasPopup = opens != nullptr && opens->property("count").toInt() > 0;
        state.expanded = state.hasPopup && opens->property("visible").toBool();
        state.collapsed = state.hasPopup && !state.expanded;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters with two base classes: the caller turns the void pointer straight back
        // into an action interface, so it must point at that part of the object.
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return QuickItemAccessible::interface_cast(type);
    }

    // QAccessibleActionInterface
    QStringList actionNames() const override {
        QStringList names{pressAction()};
        if (state().focusable) names << setFocusAction();
        return names;
    }
    void doAction(const QString& name) override {
        if (state().disabled) return;
        // The bar opens an entry's menu, a menu closes after its entry acts, and the window
        // goes home for Home, when the entry says it was triggered.
        if (name == pressAction()) QMetaObject::invokeMethod(item(), "triggered");
        else if (name == setFocusAction()) item()->forceActiveFocus(Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

}  // namespace

QAccessibleInterface* menuEntryAccessible(const QString&, QObject* object) {
    if (object == nullptr || !(object->inherits("QQuickMenuBarItem") || object->inherits("QQuickMenuItem")))
        return nullptr;
    return new MenuEntryAccessible(static_cast<QQuickItem*>(object));
}
