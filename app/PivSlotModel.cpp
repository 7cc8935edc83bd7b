/*
 * Presents one part of the fixed slot table as a list model, either the main slots or the retired
 * ones. The constructor picks the table positions that belong, and later lookups go from row to
 * position to slot, so no slot data is copied. Texts are translated when they are asked for; the
 * tab key is built from the English name and so does not change with the language.
 */
#include "PivSlotModel.h"

#include "PivSlots.h"

#include <QCoreApplication>

namespace {
QString translated(const char* text) { return QCoreApplication::translate("OmbrelKey", text); }

// "Card Authentication" -> "cardAuthentication"
QString lowerCamel(const char* english) {
    QString key;
    bool upper = false;
    for (const QChar c : QString::fromLatin1(english)) {
        if (c == QLatin1Char(' ')) {
            upper = true;
            continue;
        }
        // The first letter kept is lowered, a letter after a space is raised and the rest stay as
        // they are: "Key Management" gives "keyManagement".
        key += key.isEmpty() ? c.toLower() : upper ? c.toUpper() : c;
        upper = false;
    }
    return key;
}
}  // namespace

QString pivSlotTitle(const piv::Slot& slot) {
    return QCoreApplication::translate("OmbrelKey", "%1 (Slot %2)").arg(translated(slot.tabName), QString::fromLatin1(slot.id));
}

PivSlotModel::PivSlotModel(Rows rows, QObject* parent) : QAbstractListModel(parent) {
    for (std::size_t i = 0; i < piv::kSlotCount; ++i)
        if (piv::kSlots[i].retired() == (rows == Rows::Retired)) rows_.push_back(i);
}

// A flat list: a valid parent is itself a row, and rows have no children.
int PivSlotModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant PivSlotModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const piv::Slot& slot = piv::kSlots[rows_[static_cast<std::size_t>(index.row())]];
    switch (role) {
    case KeyRefRole: return slot.keyRef;
    case SlotIdRole: return QString::fromLatin1(slot.id);
    case Qt::DisplayRole:
    case NameRole: return translated(slot.name);
    case TabNameRole: return translated(slot.tabName);
    case TabKeyRole: return lowerCamel(slot.tabName);
    case TitleRole: return pivSlotTitle(slot);
    case RetiredRole: return slot.retired();
    case NeedsPinRole: return slot.pin != piv::PinPolicy::Never;
    default: return {};
    }
}

int PivSlotModel::keyRefAt(int row) const {
    return row >= 0 && row < count() ? piv::kSlots[rows_[static_cast<std::size_t>(row)]].keyRef : 0;
}

QHash<int, QByteArray> PivSlotModel::roleNames() const {
    return {{KeyRefRole, "keyRef"},   {SlotIdRole, "slotId"}, {NameRole, "name"},
            {TabNameRole, "tabName"}, {TabKeyRole, "tabKey"}, {TitleRole, "title"},
            {RetiredRole, "retired"}, {NeedsPinRole, "needsPin"}};
}
