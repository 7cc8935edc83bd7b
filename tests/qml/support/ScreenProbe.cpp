#include "ScreenProbe.h"

#include <QAccessible>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QRectF>
#include <QScreen>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <cmath>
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
    // What the keyboard reaches, and what a screen reader is told can take the focus (a page,
    // which the reader names as the focus enters it).
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(item));
    const bool focusable = item->activeFocusOnTab() || (control != nullptr && control->state().focusable);
    if (focusable && item->isEnabled() && !isPopupItem(item)) {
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

// WCAG 2.1: relative luminance of an sRGB colour, and the ratios texts must reach.
constexpr double kNormalTextRatio = 4.5;
constexpr double kLargeTextRatio = 3.0;
constexpr qreal kLargePixels = 24.0;
constexpr qreal kLargeBoldPixels = 18.66;
constexpr qreal kPointsPerInch = 72.0;
// A pixel this close to the letters' own colour is taken as part of the letters.
constexpr int kLetterDistance = 6;

double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor over(const QColor& top, qreal alpha, const QColor& bottom) {
    const auto mix = [alpha](qreal t, qreal b) { return t * alpha + b * (1.0 - alpha); };
    return QColor::fromRgbF(mix(top.redF(), bottom.redF()), mix(top.greenF(), bottom.greenF()),
                            mix(top.blueF(), bottom.blueF()));
}

int distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

qreal effectiveOpacity(const QQuickItem* item) {
    qreal opacity = 1.0;
    for (const QQuickItem* up = item; up; up = up->parentItem()) opacity *= up->opacity();
    return opacity;
}

// The colour most of the area shows apart from the letters: what lies behind them.
bool backgroundIn(const QImage& shot, const QRect& area, QRgb letters, QRgb* background) {
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = shot.pixel(x, y) | 0xff000000u;
            if (distance(pixel, letters) > kLetterDistance) ++counts[pixel];
        }
    int most = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > most) {
            most = it.value();
            *background = it.key();
        }
    return most > 0;
}

constexpr int kGrabWaitMs = 5000;

// The whole window as drawn, popups included. The window's own colour, which fills what no
// item covers, is laid under the items first: a grab of the items alone leaves it black.
QImage drawnWindow(QQuickWindow* window) {
    QQuickItem* top = window->contentItem();   // the window's root, under the application's content
    QQmlEngine* engine = qmlEngine(window);
    if (!top || !engine) return {};
    QQmlComponent ground(engine);
    ground.setData("import QtQuick 2.15\nRectangle {}\n", QUrl());
    const std::unique_ptr<QObject> groundObject(ground.create());
    auto* groundItem = qobject_cast<QQuickItem*>(groundObject.get());
    if (!groundItem) return {};
    groundItem->setProperty("color", window->color());
    groundItem->setSize(QSizeF(window->width(), window->height()));
    groundItem->setZ(-1e9);
    groundItem->setParentItem(top);

    const QSharedPointer<QQuickItemGrabResult> grab = top->grabToImage();
    if (!grab) return {};
    QEventLoop loop;
    QObject::connect(grab.data(), &QQuickItemGrabResult::ready, &loop, &QEventLoop::quit);
    QTimer::singleShot(kGrabWaitMs, &loop, &QEventLoop::quit);
    if (grab->image().isNull()) loop.exec();
    groundItem->setParentItem(nullptr);
    return grab->image();
}

bool isLarge(const QFont& font, qreal logicalDpi) {
    const qreal pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * logicalDpi / kPointsPerInch;
    return pixels >= kLargePixels || (font.weight() >= QFont::Bold && pixels >= kLargeBoldPixels);
}

void collectTexts(const QQuickItem* item, bool top, std::vector<const QQuickItem*>& texts) {
    if (!shown(item) || !item->isEnabled()) return;
    if (!top && isPopupItem(item)) return;
    // A field's placeholder counts too: it is a hint to read.
    if (isText(item) && !item->property("text").toString().isEmpty()
        && item->width() > 0 && item->height() > 0)
        texts.push_back(item);
    for (const QQuickItem* child : item->childItems()) collectTexts(child, false, texts);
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

namespace {

// The tooltip the ToolTip attached property gives `item`, if it has one with a text.
bool hasToolTip(const QQuickItem* item) {
    for (const QObject* child : item->children())
        if (inherits(child, "QQuickToolTipAttached") && !child->property("text").toString().isEmpty()) return true;
    return false;
}

bool clipsAround(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem())
        if (item->clip()) return true;
    return false;
}

void collectClipped(const QQuickItem* item, QStringList& faults) {
    if (!shown(item)) return;
    if (inherits(item, "QQuickAbstractButton")) {
        const auto* label = item->property("contentItem").value<QQuickItem*>();
        if (!item->property("text").toString().isEmpty() && label != nullptr &&
            label->implicitWidth() > label->width() + kTolerance)
            faults << QStringLiteral("button text does not fit (%1 > %2): ")
                          .arg(label->implicitWidth()).arg(label->width()) + describe(item);
        return;  // its label is its own
    }
    if (inherits(item, "QQuickText") && !item->property("text").toString().isEmpty()) {
        const qreal wanted = item->implicitWidth();
        const bool wraps = item->property("wrapMode").toInt() != 0;
        const bool elides = item->property("elide").toInt() != 0;
        const bool toolTip = hasToolTip(item) || (item->parentItem() && hasToolTip(item->parentItem()));
        if (elides && item->property("truncated").toBool() && !toolTip)
            faults << QStringLiteral("elided without a tooltip: ") + describe(item);
        else if (!wraps && !elides && wanted > item->width() + kTolerance && clipsAround(item))
            faults << QStringLiteral("text does not fit (%1 > %2): ").arg(wanted).arg(item->width()) + describe(item);
        if (wraps && item->property("contentHeight").toReal() > item->height() + kTolerance && clipsAround(item))
            faults << QStringLiteral("wrapped text runs below its box: ") + describe(item);
    }
    for (const QQuickItem* child : item->childItems()) collectClipped(child, faults);
}

}  // namespace

QStringList ScreenProbe::clipped(QQuickItem* root) const {
    QStringList faults;
    if (root == nullptr) return faults;
    placeChildrenNow(root);
    collectClipped(root, faults);
    return faults;
}

double ScreenProbe::contrastRatio(const QColor& a, const QColor& b) const { return ratio(a, b); }

QStringList ScreenProbe::lowContrast(QQuickItem* root) const {
    QStringList faults;
    QQuickWindow* window = root ? root->window() : nullptr;
    if (!window) return faults;
    placeChildrenNow(root);
    const QImage shot = drawnWindow(window);
    if (shot.isNull()) return {QStringLiteral("the window could not be drawn")};
    const qreal scale = shot.width() / qMax<qreal>(1.0, window->width());
    const qreal dpi = window->screen() ? window->screen()->logicalDotsPerInch() : 96.0;
    std::vector<const QQuickItem*> texts;
    collectTexts(root, true, texts);
    for (const QQuickItem* text : texts) {
        const QColor colour = text->property("color").value<QColor>();
        const QRectF letters = paintedRect(text);
        const QRect area(QPoint(qFloor(letters.left() * scale), qFloor(letters.top() * scale)),
                         QPoint(qCeil(letters.right() * scale) - 1, qCeil(letters.bottom() * scale) - 1));
        QRgb behind = 0;
        if (!backgroundIn(shot, area, colour.rgb(), &behind)) continue;
        const QColor background = QColor::fromRgb(behind);
        const QColor seen = over(colour, colour.alphaF() * effectiveOpacity(text), background);
        const double needed = isLarge(text->property("font").value<QFont>(), dpi) ? kLargeTextRatio : kNormalTextRatio;
        const double got = ratio(seen, background);
        if (got < needed)
            faults << QStringLiteral("%1: %2 on %3 is %4:1, under %5:1")
                          .arg(describe(text), seen.name(), background.name())
                          .arg(got, 0, 'f', 2)
                          .arg(needed);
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

bool ScreenProbe::press(QQuickItem* item) const {
    QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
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
