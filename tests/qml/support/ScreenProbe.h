#pragma once
#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class QQuickItem;

// Looks at a window as assistive technology and a person's eye would: what the
// accessibility tree says of each control, and where texts and controls lie. Published
// to the screen tests as "screenProbe".
class ScreenProbe : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Turns the accessibility tree on (controls fill in their roles and names only then)
    // or off again.
    Q_INVOKABLE void setAccessibilityActive(bool active);
    // Every visible control under `root` that the Tab key reaches, or that the tree calls
    // focusable (a page), but that the accessibility tree gives no name or no role, every
    // open popup that is not a dialog or an alert, every picture that has no name and is not
    // marked decorative, every field hiding its characters that is not read out as a
    // password field, and every field whose description did not survive. The tree is
    // switched off and on first, as when a screen reader starts while the window is open.
    // Empty when all is well; otherwise one line per fault.
    Q_INVOKABLE QStringList unnamed(QQuickItem* root) const;
    // Every pair of visible texts or controls under `root` (a page, or the content of a
    // popup; open popups are looked at on their own) whose boxes overlap, every text cut
    // short (unless it is offered whole: in a tooltip of its own and in the accessible name
    // of what holds it), and every text or control that runs out of its window.
    Q_INVOKABLE QStringList overlaps(QQuickItem* root) const;
    // Every visible text under `root` that is cut: wider than its box (implicitWidth) where
    // the box or one around it clips, elided without a tooltip that shows it whole, or
    // wrapped with lines below its box; and every button whose label does not fit it.
    // A text wider than its box that nothing clips is for overlaps() to judge.
    Q_INVOKABLE QStringList clipped(QQuickItem* root) const;
    // The popups declared under `under` (a page), menus included.
    Q_INVOKABLE QVariantList popups(QObject* under) const;
    // The contrast ratio of two colours as WCAG 2.1 defines it, from 1 to 21.
    Q_INVOKABLE double contrastRatio(const QColor& a, const QColor& b) const;
    // Every visible text under `root` (open popups on their own, as above) whose colour
    // falls under the ratio the eye needs against what is drawn behind it in the window
    // (4.5, or 3 for large text: 24 px, or 18.66 px bold). The background is read from
    // the window as drawn, so it is whatever really lies under the letters; the hints in
    // empty fields are texts too. Texts of disabled controls are left out, as WCAG leaves
    // them. Popups and buttons draw their grounds with shaders: the window must be drawn
    // with OpenGL for them to show.
    Q_INVOKABLE QStringList lowContrast(QQuickItem* root) const;
    // The accessible role and name of an item, "role:name", for the keyboard walks.
    Q_INVOKABLE QString roleAndName(QQuickItem* item) const;
    // Does what an accessibility client's Press does to the item; false when the item
    // offers no Press.
    Q_INVOKABLE bool press(QQuickItem* item) const;
    // What an accessibility client reads of a field: {role, name, description, password,
    // value (its value text), text (through its text interface), characters (their count)}.
    Q_INVOKABLE QVariantMap readOut(QQuickItem* field) const;
};
