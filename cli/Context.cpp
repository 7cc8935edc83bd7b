#include "Context.h"

#include <cstring>

namespace cli {

QString triesLeft(int tries) {
    return tries == 1 ? QStringLiteral("1 try left") : QStringLiteral("%1 tries left").arg(tries);
}

int Context::fail(int code, const QString& message) const {
    console().err(QStringLiteral("ombrel-key: ") + message + QLatin1Char('\n'));
    return code;
}

QString writeErrorText(int error) {
    return QStringLiteral("write error: %1").arg(QString::fromLocal8Bit(std::strerror(error)));
}

int Context::failWrite(const QString& consequence) const {
    console().markOutErrorReported();
    return fail(kExitWriteError, writeErrorText(console().outError()) + QStringLiteral("; ") + consequence);
}

}  // namespace cli
