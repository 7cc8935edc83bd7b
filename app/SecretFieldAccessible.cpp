/*
 * Picks out the text inputs that need an accessible interface of our own and answers assistive
 * technology for them from the field's QML properties. The factory at the end filters the objects
 * and wraps an accepted one. The wrapper adds no fields of its own, so its answers follow the
 * field's present text and echo mode. The value, the character count and any part of the text come
 * from shownText(), the one place where the mask is applied; the selection methods check hidden()
 * themselves.
 */
#include "SecretFieldAccessible.h"

#include "QuickItemAccessible.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace {

// The values of TextInput.echoMode.
constexpr int kEchoNormal = 0;
constexpr int kEchoNoEcho = 1;
// What stands for each hidden character when the field names no mask character of its own.
constexpr char16_t kBullet = u'\u2022';

// The class name Qt gives the type of SecretField.qml (and of an instance of it that adds
// properties of its own), found anywhere in the object's class chain.
bool isSecretField(const QObject* object) {
    // The walk matters when another QML type is built on SecretField: that type has a class name
    // of its own, and SecretField's is found further up the chain.
    for (const QMetaObject* meta = object->metaObject(); meta != nullptr; meta = meta->superClass())
        if (QLatin1String(meta->className()).startsWith(QLatin1String("SecretField_QML"))) return true;
    return false;
}

// An object without an echoMode property gives an invalid variant, which converts to 0, so it
// counts as showing its characters.
bool hidesCharacters(const QObject* object) { return object->property("echoMode").toInt() != kEchoNormal; }

class SecretFieldAccessible : public QuickItemAccessible,
                              public QAccessibleTextInterface,
                              public QAccessibleActionInterface {
public:
    explicit SecretFieldAccessible(QQuickItem* field) : QuickItemAccessible(field) {}

    QQuickItem* field() const { return item(); }
    bool hidden() const { return hidesCharacters(field()); }

    // What a client may read of the typed text: a bullet per character while hidden.
    QString shownText() const {
        if (!hidden()) return field()->property("text").toString();
        // Not even the length is told in this mode, so characterCount() is 0 too.
        if (field()->property("echoMode").toInt() == kEchoNoEcho) return QString();
        const QString mask = field()->property("passwordCharacter").toString();
        // Built from the length alone, without fetching the typed text: length 4 with the mask "*"
        // gives "****". A longer mask is cut to its first character, which keeps one shown
        // character per typed one.
        return QString(field()->property("length").toInt(), mask.isEmpty() ? QChar(kBullet) : mask.at(0));
    }

    // QAccessibleInterface
    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name: {
            // A field that lacks accessibleName gives an empty string here, just as an unset one
            // does, and is then named by its placeholder.
            const QString name = field()->property("accessibleName").toString();
            return name.isEmpty() ? field()->property("placeholderText").toString() : name;
        }
        case QAccessible::Description:
            return field()->property("accessibleDescription").toString();
        case QAccessible::Value:
            return shownText();
        default:
            return {};
        }
    }

    QAccessible::Role role() const override { return QAccessible::EditableText; }

    QAccessible::State state() const override {
        QAccessible::State state = itemState();
        // Focusable follows the tab stop; actionNames() offers the focus action by this same flag.
        state.focusable = field()->activeFocusOnTab();
        state.readOnly = field()->property("readOnly").toBool();
        state.editable = !state.readOnly;
        // Must agree with selection() and selectionCount(), which report no selection while the
        // characters are hidden.
        state.selectableText = !hidden();
        state.passwordEdit = hidden();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The casts are needed because each base interface lies at its own address within the
        // object; a plain `this` turned into void* would point the client at the wrong one.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return QAccessibleObject::interface_cast(type);
    }

    // QAccessibleTextInterface: offsets are those of the shown text, which has as many
    // characters as the typed one.
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        // Index 0 is the only selection a field has. Any other index, or a hidden field, gets the
        // empty range 0 to 0.
        if (index != 0 || hidden()) return;
        *startOffset = field()->property("selectionStart").toInt();
        *endOffset = field()->property("selectionEnd").toInt();
    }
    int selectionCount() const override {
        if (hidden()) return 0;
        return field()->property("selectionStart").toInt() != field()->property("selectionEnd").toInt() ? 1 : 0;
    }
    // The field holds a single selection, so adding one replaces the present one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { QMetaObject::invokeMethod(field(), "deselect"); }
    void setSelection(int, int startOffset, int endOffset) override {
        QMetaObject::invokeMethod(field(), "select", Q_ARG(int, startOffset), Q_ARG(int, endOffset));
    }
    int cursorPosition() const override { return field()->property("cursorPosition").toInt(); }
    void setCursorPosition(int position) override { field()->setProperty("cursorPosition", position); }
    QString text(int startOffset, int endOffset) const override {
        // The end offset is exclusive: 2 and 5 give the three characters at 2, 3 and 4, masked
        // like the whole text.
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return shownText().size(); }

    QRect characterRect(int offset) const override {
        QRectF box;
        if (!QMetaObject::invokeMethod(field(), "positionToRectangle", Q_RETURN_ARG(QRectF, box), Q_ARG(int, offset)))
            return {};
        return onScreen(box);
    }

    int offsetAtPoint(const QPoint& point) const override {
        // The rectangle of a position is that of the cursor there, not of the character after it,
        // so a character's area is the union of its own position and the next. For the last
        // character the next position is the end of the text.
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).united(characterRect(offset + 1)).contains(point)) return offset;
        return -1;
    }

    void scrollToSubstring(int, int) override {}

    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // QAccessibleActionInterface: a client may move the keyboard focus here.
    QStringList actionNames() const override {
        return state().focusable ? QStringList{setFocusAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name == setFocusAction()) field()->forceActiveFocus(Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

}  // namespace

QAccessibleInterface* secretFieldAccessible(const QString&, QObject* object) {
    // The type check comes before the cast below, which relies on it. A null answer lets Qt go on
    // to its other factories.
    if (object == nullptr || !object->inherits("QQuickTextInput")) return nullptr;
    // The echo mode is judged only when the interface is made. A SecretField is accepted in any
    // mode, so it stays covered when it switches between hidden and shown.
    if (!isSecretField(object) && !hidesCharacters(object)) return nullptr;
    return new SecretFieldAccessible(static_cast<QQuickItem*>(object));
}
