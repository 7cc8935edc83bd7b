#include "Context.h"

namespace cli {

QString triesLeft(int tries) {
    return tries == 1 ? QStringLiteral("1 try left") : QStringLiteral("%1 tries left").arg(tries);
}

int Context::fail(int code, const QString& message) const {
    console().err(QStringLiteral("ombrel-key: ") + message + QLatin1Char('\n'));
    return code;
}

}  // namespace cli
