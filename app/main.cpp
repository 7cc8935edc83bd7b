#include "ManagerWindow.h"
#include "QmlCppBridge.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // The bridge exists before the application object and is never deleted.
    auto* bridge = new QmlCppBridge();
    return runManagerWindow(argc, argv, bridge);
}
