#include "QmlCppBridge.h"

#include <QtQml>

// The bridge type is importable as module QmlCppBridge 1.0; the screens reach the one
// instance through the context property "qmlCppBridge" instead.
namespace {
[[maybe_unused]] const int kBridgeTypeId = qmlRegisterType<QmlCppBridge>("QmlCppBridge", 1, 0, "QmlCppBridge");
}  // namespace
