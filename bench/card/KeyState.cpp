#include "KeyState.h"

#include "BenchCertificates.h"
#include "PivApplet.h"
#include "PivSlots.h"

#include <QFile>
#include <QStringList>

namespace bench {

namespace {
const QString kObjectPrefix = QStringLiteral("piv.object.");

// "piv.object.5FC105 <hex>": an object as the state file holds it, from its 53 tag on.
QString objectLine(const piv::ObjectTag& tag, const QByteArray& bytes) {
    const QByteArray tagBytes(reinterpret_cast<const char*>(tag.data()), static_cast<int>(tag.size()));
    return kObjectPrefix + QString::fromLatin1(tagBytes.toHex().toUpper()) + ' ' +
           QString::fromLatin1(bytes.toHex().toUpper());
}
}  // namespace

bool putSlotCertificates(const QString& statePath, int certificateSize) {
    QStringList lines;
    QFile file(statePath);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
            if (!line.startsWith(kObjectPrefix)) lines << line;
        file.close();
    }
    // The four slots come first in the slot table, the first retired slot right after them.
    for (std::size_t i = 0; i <= piv::kMainSlotCount; ++i)
        lines << objectLine(piv::kSlots[i].objectTag, certificateObject(certificateOfSize(certificateSize)));
    piv::KeyHistory history;
    history.onCard = 1;
    const std::vector<std::uint8_t> historyObject = piv::keyHistoryObject(history);
    lines << objectLine(piv::kKeyHistoryTag, QByteArray(reinterpret_cast<const char*>(historyObject.data()),
                                                        static_cast<int>(historyObject.size())));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    return file.write((lines.join('\n') + '\n').toUtf8()) > 0;
}

}  // namespace bench
