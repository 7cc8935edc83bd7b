#pragma once

#include <QAccessible>
#include <QAccessibleObject>
#include <QRect>
#include <QRectF>

class QQuickItem;
class QWindow;

// What assistive technology is told of a Qt Quick item that answers through an interface of
// our own rather than Qt's: its window, its place on the screen, where it sits in the tree
// (under the nearest item a client reaches, or the window), and no parts offered apart.
class QuickItemAccessible : public QAccessibleObject {
public:
    explicit QuickItemAccessible(QQuickItem* item);

    QQuickItem* item() const;

    QWindow* window() const override;
    QRect rect() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

protected:
    // A rectangle of the item, in the item's coordinates, on the screen.
    QRect onScreen(const QRectF& inItem) const;
    // Shown or not, usable or not, focused or not, as the item is.
    QAccessible::State itemState() const;
};
