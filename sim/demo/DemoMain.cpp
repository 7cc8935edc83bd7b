// ombrel-key-manager-demo --key-state DIR
//
// The manager's window with a simulated key: its card side is the key that pcscd serves
// from DIR (scripts/pcscd-sim), its FIDO2 side a software authenticator in this process
// whose state is kept in DIR/fido.state. Everything else is the manager as it ships.
//
// A person trying it (or a test) steers the key through two files of DIR:
//   touch     when the key is touched while it waits for it: "instant" (also when the file
//             is missing), "never", or a number of milliseconds; "now" touches at once
//   plugged   "in" or "out", looked at every 100 ms: pulls the key out or plugs it in
//             again, both sides at once (the card side by restarting the pcscd that
//             scripts/pcscd-sim started for DIR, with no key or with the key)
#include "ManagerWindow.h"
#include "QmlCppBridge.h"
#include "sim/demo/SimulatedFidoKey.h"
#include "sim/hid/SoftFidoIo.h"

#include <QCoreApplication>

#include "sim/hid/PluggedFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr char kStateOption[] = "--key-state";

constexpr char kPluggedFile[] = "/plugged";
constexpr char kPcscdPidFile[] = "/pcscd.pid";

bool isDirectory(const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool isFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Runs scripts/pcscd-sim with these arguments and waits for it; true when it succeeded.
bool runPcscdSim(std::vector<std::string> args) {
    args.insert(args.begin(), OMBREL_PCSCD_SIM_SCRIPT);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The card side pulled out or plugged in: pcscd cannot add or remove a reader while it
// runs, so the pcscd serving DIR is restarted with no key or with the key (its state stays
// in DIR/key0.state).
void plugCardSide(const std::string& stateDir, bool plugged) {
    const bool done = runPcscdSim({"stop", stateDir})
                      && runPcscdSim({"start", "--driver", OMBREL_SIM_IFD_DRIVER, stateDir, plugged ? "1" : "0"});
    if (!done) std::fprintf(stderr, "ombrel-key-manager-demo: pcscd could not be restarted for the card side\n");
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
    const std::string dir = stateDir;
    auto* key = new sim::SimulatedFidoKey(dir);
    if (!key->stateFileUsable())
        std::fprintf(stderr, "ombrel-key-manager-demo: the FIDO2 state file cannot be used; state kept in memory\n");
    // The card side can be pulled with the FIDO2 side when scripts/pcscd-sim serves it from DIR.
    const bool pcscdServesDir = isFile(dir + kPcscdPidFile);
    auto* plugged = new sim::PluggedFile(dir + kPluggedFile, [key, dir, pcscdServesDir](bool in) {
        std::fprintf(stderr, "ombrel-key-manager-demo: the key is %s\n", in ? "plugged in" : "pulled out");
        key->setPlugged(in);
        if (pcscdServesDir) plugCardSide(dir, in);
    });
    (void)plugged;
    auto* bridge = new QmlCppBridge(key->discovery(), sim::softFidoIoFor);
    return runManagerWindow(argc, argv, bridge);
}
