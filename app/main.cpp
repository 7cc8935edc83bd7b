#include "BuildSettings.h"
#include "ManagerWindow.h"
#include "QmlCppBridge.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    // "--version" alone answers on stdout without opening a window; any other arguments go
    // to the application object as before.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Ombrel Key Manager %s\n", buildsettings::kVersion);
        return 0;
    }

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // The bridge exists before the application object and is never deleted.
    auto* bridge = new QmlCppBridge();
    return runManagerWindow(argc, argv, bridge);
}
