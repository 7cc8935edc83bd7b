#include "Context.h"

namespace cli {

int Context::fail(int code, const QString& message) const {
    console().err(QStringLiteral("ombrel-key: ") + message + QLatin1Char('\n'));
    return code;
}

}  // namespace cli
