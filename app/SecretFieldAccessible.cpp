#include "SecretFieldAccessible.h"

#include <QAccessible>
#include <QAccessibleObject>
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
    for (const QMetaObject* meta = object->metaObject(); meta != nullptr; meta = meta->superClass())
        if (QLatin1String(meta->className()).startsWith(QLatin1String("SecretField_QML"))) return true;
    return false;
}

bool hidesCharacters(const QObject* object) { return object->property("echoMode").toInt() != kEchoNormal; }

// The item an accessibility client reaches through: one that made its Accessible
// properties (Qt then lists it in the tree), or the window's content item.
bool inAccessibleTree(const QQuickItem* item) {
    for (const QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached")) return true;
    return false;
}

class SecretFieldAccessible : public QAccessibleObject,
                              public QAccessibleTextInterface,
                              public QAccessibleActionInterface {
public:
    explicit SecretFieldAccessible(QQuickItem* field) : QAccessibleObject(field) {}

    QQuickItem* field() const { return static_cast<QQuickItem*>(object()); }
    bool hidden() const { return hidesCharacters(field()); }

    // What a client may read of the typed text: a bullet per character while hidden.
    QString shownText() const {
        if (!hidden()) return field()->property("text").toString();
        if (field()->property("echoMode").toInt() == kEchoNoEcho) return QString();
        const QString mask = field()->property("passwordCharacter").toString();
        return QString(field()->property("length").toInt(), mask.isEmpty() ? QChar(kBullet) : mask.at(0));
    }

    // QAccessibleInterface
    QWindow* window() const override { return field()->window(); }

    QRect rect() const override {
        QQuickWindow* shownIn = field()->window();
        if (shownIn == nullptr) return {};
        const QRectF scene = field()->mapRectToScene(QRectF(0, 0, field()->width(), field()->height()));
        return QRect(shownIn->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
    }

    QAccessibleInterface* parent() const override {
        QQuickWindow* shownIn = field()->window();
        QQuickItem* content = shownIn != nullptr ? shownIn->contentItem() : nullptr;
        for (QQuickItem* up = field()->parentItem(); up != nullptr; up = up->parentItem()) {
            if (up == content || (content != nullptr && up == content->parentItem()))
                return QAccessible::queryAccessibleInterface(shownIn);
            if (inAccessibleTree(up)) return QAccessible::queryAccessibleInterface(up);
        }
        return shownIn != nullptr ? QAccessible::queryAccessibleInterface(shownIn) : nullptr;
    }

    // A field is read as one thing: its placeholder and background are not offered apart.
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name: {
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
        QAccessible::State state;
        const QQuickWindow* shownIn = field()->window();
        state.invisible = shownIn == nullptr || !shownIn->isVisible() || !field()->isVisible()
            || qFuzzyIsNull(field()->opacity());
        state.disabled = !field()->isEnabled();
        state.focusable = field()->activeFocusOnTab();
        state.focused = field()->hasActiveFocus();
        state.readOnly = field()->property("readOnly").toBool();
        state.editable = !state.readOnly;
        state.selectableText = !hidden();
        state.passwordEdit = hidden();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return QAccessibleObject::interface_cast(type);
    }

    // QAccessibleTextInterface: offsets are those of the shown text, which has as many
    // characters as the typed one.
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        if (index != 0 || hidden()) return;
        *startOffset = field()->property("selectionStart").toInt();
        *endOffset = field()->property("selectionEnd").toInt();
    }
    int selectionCount() const override {
        if (hidden()) return 0;
        return field()->property("selectionStart").toInt() != field()->property("selectionEnd").toInt() ? 1 : 0;
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { QMetaObject::invokeMethod(field(), "deselect"); }
    void setSelection(int, int startOffset, int endOffset) override {
        QMetaObject::invokeMethod(field(), "select", Q_ARG(int, startOffset), Q_ARG(int, endOffset));
    }
    int cursorPosition() const override { return field()->property("cursorPosition").toInt(); }
    void setCursorPosition(int position) override { field()->setProperty("cursorPosition", position); }
    QString text(int startOffset, int endOffset) const override {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return shownText().size(); }

    QRect characterRect(int offset) const override {
        QRectF box;
        if (!QMetaObject::invokeMethod(field(), "positionToRectangle", Q_RETURN_ARG(QRectF, box), Q_ARG(int, offset)))
            return {};
        const QRectF scene = field()->mapRectToScene(box);
        const QQuickWindow* shownIn = field()->window();
        return shownIn != nullptr ? QRect(shownIn->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize())
                                  : QRect();
    }

    int offsetAtPoint(const QPoint& point) const override {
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

QAccessibleInterface* secretFieldFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->inherits("QQuickTextInput")) return nullptr;
    if (!isSecretField(object) && !hidesCharacters(object)) return nullptr;
    return new SecretFieldAccessible(static_cast<QQuickItem*>(object));
}

}  // namespace

void installSecretFieldAccessibility() { QAccessible::installFactory(secretFieldFactory); }
