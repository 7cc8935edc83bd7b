/*
 * Formats lines for the commands and turns failures into exit statuses: `failWrite` marks the
 * output error as reported, then goes through `fail`, which prints one prefixed line and hands the
 * code back.
 */
#include "Context.h"

#include <algorithm>
#include <cstring>

namespace cli {

QString triesLeft(int tries) {
    return tries == 1 ? OmbrelKey::tr("1 try left") : OmbrelKey::tr("%n tries left", nullptr, tries);
}

LabelColumn::LabelColumn(const QStringList& labels, int least) : width_(least) {
    // The 2 is the colon and one space: a widest label of 10 characters gives a column of 12,
    // unless `least` is larger.
    for (const QString& label : labels) width_ = std::max(width_, static_cast<int>(label.size()) + 2);
}

QString LabelColumn::line(const QString& label, const QString& value) const {
    return (label + QLatin1Char(':')).leftJustified(width_) + value;
}

int Context::fail(int code, const QString& message) const {
    console().err(QStringLiteral("ombrel-key: ") + message + QLatin1Char('\n'));
    return code;
}

QString writeErrorText(int error) {
    return OmbrelKey::tr("write error: %1").arg(QString::fromLocal8Bit(std::strerror(error)));
}

int Context::failWrite(const QString& consequence) const {
    console().markOutErrorReported();
    return fail(kExitWriteError, OmbrelKey::tr("%1; %2").arg(writeErrorText(console().outError()), consequence));
}

}  // namespace cli
