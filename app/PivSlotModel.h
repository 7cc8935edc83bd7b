#pragma once
#include <QAbstractListModel>

#include <cstddef>
#include <vector>

namespace piv { struct Slot; }

// What the window calls a slot, in the user's language: "Authentication (Slot 9a)",
// "Retired Key Management 1 (Slot 82)".
QString pivSlotTitle(const piv::Slot& slot);

// Rows of the slot table for the screens: the four slots, or the twenty retired ones.
// Names and titles come in the user's language.
class PivSlotModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)

public:
    enum class Rows { Main, Retired };
    enum Role {
        KeyRefRole = Qt::UserRole + 1,
        SlotIdRole,    // "9a", "82"
        NameRole,      // "PIV Authentication", "Retired Key Management 1"
        TabNameRole,   // "Authentication"
        TabKeyRole,    // "authentication": the English tab name, as a name for tests and logs
        TitleRole,     // "Authentication (Slot 9a)"
        RetiredRole,
        NeedsPinRole,  // the card asks the PIN before the slot's key is used
    };
    Q_ENUM(Role)

    explicit PivSlotModel(Rows rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return static_cast<int>(rows_.size()); }
    // The key reference of a row; 0 past the rows.
    Q_INVOKABLE int keyRefAt(int row) const;

private:
    std::vector<std::size_t> rows_;   // places in the slot table
};
