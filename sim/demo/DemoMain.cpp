// ombrel-key-manager-demo --key-state DIR
//
// The manager's window with a simulated key: its card side is the key that pcscd serves
// from DIR (scripts/pcscd-sim), its FIDO2 side a software authenticator in this process
// whose state is kept in DIR/fido.state. Everything else is the manager as it ships.
#include "ManagerWindow.h"
#include "QmlCppBridge.h"
#include "sim/demo/SimulatedFidoKey.h"
#include "sim/hid/SoftFidoIo.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

constexpr char kStateOption[] = "--key-state";
constexpr char kFidoStateFile[] = "fido.state";

bool isDirectory(const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int main(int argc, char* argv[]) {
    // "--key-state DIR" is the demo's own; every other argument goes to Qt.
    const char* stateDir = nullptr;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kStateOption) == 0 && i + 1 < argc) {
            stateDir = argv[++i];
            continue;
        }
        argv[kept++] = argv[i];
    }
    argv[kept] = nullptr;
    argc = kept;
    if (stateDir == nullptr || !isDirectory(stateDir)) {
        std::fprintf(stderr, "usage: ombrel-key-manager-demo %s DIR (an existing folder)\n", kStateOption);
        return 2;
    }

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // The key and the bridge live as long as the process, as the manager's bridge does.
    auto* key = new sim::SimulatedFidoKey(std::string(stateDir) + "/" + kFidoStateFile);
    if (!key->stateFileUsable())
        std::fprintf(stderr, "ombrel-key-manager-demo: the FIDO2 state file cannot be used; state kept in memory\n");
    auto* bridge = new QmlCppBridge(key->discovery(), sim::softFidoIoFor);
    return runManagerWindow(argc, argv, bridge);
}
