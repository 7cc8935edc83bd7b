#include "KeyState.h"

#include "BenchCertificates.h"

#include <QFile>
#include <QStringList>

namespace bench {

namespace {
const QString kObjectPrefix = QStringLiteral("piv.object.");
// The certificate objects of the slots 9A, 9C, 9D and 9E, named as the state file names them.
const char* const kSlotObjects[] = {"5FC105", "5FC10A", "5FC10B", "5FC101"};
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
    for (const char* object : kSlotObjects) {
        const QByteArray bytes = certificateObject(certificateOfSize(certificateSize));
        lines << kObjectPrefix + QLatin1String(object) + ' ' + QString::fromLatin1(bytes.toHex().toUpper());
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    return file.write((lines.join('\n') + '\n').toUtf8()) > 0;
}

}  // namespace bench
