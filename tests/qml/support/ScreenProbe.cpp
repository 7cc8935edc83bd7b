#include "ScreenProbe.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

#include <vector>

namespace {
// Boxes may touch by this much (logical pixels): a field's box holds padding round its line.
constexpr qreal kTolerance = 2.0;
// TextInput.Normal: a field that shows what is typed.
constexpr int kEchoNormal = 0;

bool inherits(const QObject* object, const char* className) { return object->inherits(className); }

// The object the Accessible attached property made for `item`, if any.
QObject* accessibleAttached(const QQuickItem* item) {
    for (QObject* child : item->children())
        if (inherits(child, "QQuickAccessibleAttached")) return child;
    return nullptr;
}

bool shown(const QQuickItem* item) { return item->isVisible() && item->opacity() > 0.0; }

QString describe(const QQuickItem* item) {
    QString what = item->objectName();
    if (what.isEmpty()) what = QString::fromLatin1(item->metaObject()->className());
    const QString text = item->property("text").toString();
    if (!text.isEmpty()) what += QStringLiteral(" \"%1\"").arg(text.left(40));
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (!up->objectName().isEmpty()) return what + QStringLiteral(" in ") + up->objectName();
    return what;
}

// The name a screen reader gets. Off a real platform the controls do not fill in their
// implicit names (a button's text) themselves, as they do once an assistive technology
// reads the tree: that part is done here as the controls would.
QString accessibleName(QQuickItem* item, QAccessibleInterface* iface) {
    QString name = iface ? iface->text(QAccessible::Name) : QString();
    if (name.trimmed().isEmpty())
        if (const QObject* attached = accessibleAttached(item)) name = attached->property("name").toString();
    if (name.trimmed().isEmpty())
        name = QQmlProperty::read(item, QStringLiteral("Accessible.name"), qmlContext(item)).toString();
    if (name.trimmed().isEmpty() && item->inherits("QQuickAbstractButton")) name = item->property("text").toString();
    return name.trimmed();
}

bool isPopupItem(const QQuickItem* item) { return inherits(item, "QQuickPopupItem"); }

// A control a person uses as one thing: its inner texts and pictures belong to it.
bool isControlLeaf(const QQuickItem* item) {
    return inherits(item, "QQuickAbstractButton") || inherits(item, "QQuickTextField")
        || inherits(item, "QQuickTextArea") || inherits(item, "QQuickComboBox")
        || inherits(item, "QQuickBusyIndicator") || inherits(item, "QQuickSpinBox")
        || inherits(item, "QQuickSlider") || inherits(item, "QQuickProgressBar");
}

bool isText(const QQuickItem* item) {
    return inherits(item, "QQuickText") || inherits(item, "QQuickTextEdit") || inherits(item, "QQuickTextInput");
}

struct Leaf {
    const QQuickItem* item;
    QRectF scene;
};

// The part of a text item that its letters cover; the whole box of anything else.
QRectF paintedRect(const QQuickItem* item) {
    if (isText(item) && !isControlLeaf(item)) {
        const qreal w = item->property("contentWidth").toReal();
        const qreal h = item->property("contentHeight").toReal();
        const int align = item->property("effectiveHorizontalAlignment").toInt();
        qreal x = 0;
        if (align & Qt::AlignRight) x = item->width() - w;
        else if (align & Qt::AlignHCenter) x = (item->width() - w) / 2;
        const int valign = item->property("verticalAlignment").toInt();
        qreal y = 0;
        if (valign & Qt::AlignBottom) y = item->height() - h;
        else if (valign & Qt::AlignVCenter) y = (item->height() - h) / 2;
        return item->mapRectToScene(QRectF(x, y, w, h));
    }
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

void collectLeaves(const QQuickItem* item, bool top, std::vector<Leaf>& leaves) {
    if (!shown(item)) return;
    if (!top && isPopupItem(item)) return;   // a popup is looked at on its own
    if (!top && (isControlLeaf(item) || (isText(item) && !item->property("text").toString().isEmpty()))) {
        if (item->width() > 0 && item->height() > 0) leaves.push_back({item, paintedRect(item)});
        return;
    }
    for (const QQuickItem* child : item->childItems()) collectLeaves(child, false, leaves);
}

// Columns, rows and grids place their children when the window is next drawn; a model
// just changed (a list filled again) leaves new children at their first place until then.
void placeChildrenNow(QQuickItem* item) {
    if (item->inherits("QQuickBasePositioner")) QMetaObject::invokeMethod(item, "forceLayout");
    for (QQuickItem* child : item->childItems()) placeChildrenNow(child);
}

bool overlap(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    return both.width() > kTolerance && both.height() > kTolerance;
}

// One item is the other's ancestor (e.g. a label on a row that is a button).
bool nested(const QQuickItem* a, const QQuickItem* b) {
    for (const QQuickItem* up = a->parentItem(); up; up = up->parentItem())
        if (up == b) return true;
    for (const QQuickItem* up = b->parentItem(); up; up = up->parentItem())
        if (up == a) return true;
    return false;
}

// A text cut short on purpose (a name from outside in a narrow column) is whole elsewhere:
// in a tooltip of its own for the eye, and in the accessible name of what holds it (a list
// row) for a screen reader.
bool offeredWhole(const QQuickItem* text) {
    const QString whole = text->property("text").toString();
    bool inToolTip = false;
    for (const QObject* child : text->children())
        if (inherits(child, "QQuickToolTip") && child->property("text").toString() == whole) inToolTip = true;
    if (!inToolTip) return false;
    for (const QQuickItem* up = text->parentItem(); up; up = up->parentItem())
        if (const QObject* attached = accessibleAttached(up))
            if (attached->property("name").toString().contains(whole)) return true;
    return false;
}

void collectUnnamed(const QQuickItem* item, bool inControl, QStringList& faults) {
    if (!shown(item)) return;
    if (isPopupItem(item)) {
        QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(item));
        const QAccessible::Role role = popup ? popup->role() : QAccessible::NoRole;
        // A popup's own item, or the one thing it holds, says what it is.
        const QQuickItem* content = item->childItems().isEmpty() ? nullptr : item->childItems().constFirst();
        QAccessibleInterface* inner = content && !content->childItems().isEmpty()
            ? QAccessible::queryAccessibleInterface(content->childItems().constFirst()) : nullptr;
        const QAccessible::Role innerRole = inner ? inner->role() : QAccessible::NoRole;
        const auto speaks = [](QAccessible::Role r) {
            return r == QAccessible::Dialog || r == QAccessible::AlertMessage || r == QAccessible::PopupMenu
                || r == QAccessible::ToolTip;
        };
        if (!speaks(role) && !speaks(innerRole))
            faults << QStringLiteral("popup is no dialog or alert: ") + describe(item);
    }
    if (inherits(item, "QQuickImage") && !inControl) {
        const QObject* attached = accessibleAttached(item);
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(item));
        const bool decorative = attached && attached->property("ignored").toBool();
        if (!decorative && (!picture || accessibleName(const_cast<QQuickItem*>(item), picture).isEmpty()))
            faults << QStringLiteral("picture without a name: ") + describe(item);
    }
    if (item->activeFocusOnTab() && item->isEnabled() && !isPopupItem(item)) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(item));
        if (!control)
            faults << QStringLiteral("not in the accessibility tree: ") + describe(item);
        else if (accessibleName(const_cast<QQuickItem*>(item), control).isEmpty())
            faults << QStringLiteral("no name: ") + describe(item);
        else if (control->role() == QAccessible::NoRole || control->role() == QAccessible::Client)
            faults << QStringLiteral("no role: ") + describe(item);
        // A field that hides what is typed is read out as a password field, so that a screen
        // reader does not speak the characters either.
        if (control && isText(item) && item->property("echoMode").toInt() != kEchoNormal && !control->state().passwordEdit)
            faults << QStringLiteral("hidden characters not marked as a password: ") + describe(item);
        const QString description = item->property("accessibleDescription").toString();
        if (control && !description.isEmpty() && control->text(QAccessible::Description) != description)
            faults << QStringLiteral("description \"%1\" lost: ").arg(description) + describe(item);
    }
    for (const QQuickItem* child : item->childItems()) collectUnnamed(child, inControl || isControlLeaf(item), faults);
}
}  // namespace

void ScreenProbe::setAccessibilityActive(bool active) { QAccessible::setActive(active); }

QStringList ScreenProbe::unnamed(QQuickItem* root) const {
    QStringList faults;
    // As when a screen reader starts while the window is open: controls made before now fill
    // in their roles and names (and Qt's fields change theirs) when told the tree is read.
    QAccessible::setActive(false);
    QAccessible::setActive(true);
    if (root) collectUnnamed(root, false, faults);
    return faults;
}

QStringList ScreenProbe::overlaps(QQuickItem* root) const {
    QStringList faults;
    if (!root || !root->window()) return faults;
    const QRectF window(QPointF(0, 0), QSizeF(root->window()->width(), root->window()->height()));
    placeChildrenNow(root);
    std::vector<Leaf> leaves;
    collectLeaves(root, true, leaves);
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        const Leaf& a = leaves[i];
        if (!window.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(a.scene))
            faults << QStringLiteral("runs out of the window: ") + describe(a.item);
        if (isText(a.item) && a.item->property("truncated").toBool() && !offeredWhole(a.item))
            faults << QStringLiteral("cut short: ") + describe(a.item);
        for (std::size_t j = i + 1; j < leaves.size(); ++j) {
            const Leaf& b = leaves[j];
            if (!nested(a.item, b.item) && overlap(a.scene, b.scene))
                faults << QStringLiteral("overlap: %1 / %2").arg(describe(a.item), describe(b.item));
        }
    }
    return faults;
}

QString ScreenProbe::roleAndName(QQuickItem* item) const {
    QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    if (!iface) return {};
    return QStringLiteral("%1:%2").arg(int(iface->role())).arg(iface->text(QAccessible::Name));
}

QVariantList ScreenProbe::popups(QObject* under) const {
    QVariantList found;
    if (!under) return found;
    for (QObject* child : under->findChildren<QObject*>())
        if (child->inherits("QQuickPopup")) found << QVariant::fromValue(child);
    return found;
}

QVariantMap ScreenProbe::readOut(QQuickItem* field) const {
    QAccessibleInterface* iface = field ? QAccessible::queryAccessibleInterface(field) : nullptr;
    if (!iface) return {};
    QAccessibleTextInterface* text = iface->textInterface();
    const int characters = text ? text->characterCount() : -1;
    return {{QStringLiteral("role"), int(iface->role())},
            {QStringLiteral("name"), iface->text(QAccessible::Name)},
            {QStringLiteral("description"), iface->text(QAccessible::Description)},
            {QStringLiteral("password"), bool(iface->state().passwordEdit)},
            {QStringLiteral("value"), iface->text(QAccessible::Value)},
            {QStringLiteral("text"), text ? text->text(0, characters) : QString()},
            {QStringLiteral("characters"), characters}};
}
