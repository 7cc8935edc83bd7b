// Measures the manager from outside, as a user's desktop runs it: start-up to the first
// frame and peak memory against a minimal Qt Quick program, CPU time while idle with a key
// present, and the time from a key appearing in pcscd to its home page on screen.
//
//   ombrel_bench_watch startup --app PATH --baseline PATH [--runs N]
//   ombrel_bench_watch idle    --app PATH --baseline PATH --pcscd-pid PID [--seconds S]
//   ombrel_bench_watch detect  --app PATH --pcscd-sim SCRIPT --driver PATH --dir DIR [--runs N]
#include "QtWatch.h"

#include <string>

int main(int argc, char* argv[]) {
    using namespace bench;
    if (argc < 2) fail("usage: ombrel_bench_watch startup|idle|detect --option value ...");
    const std::string mode = argv[1];
    Options o;
    for (int i = 2; i < argc; i += 2) {
        const std::string name = argv[i];
        if (name.rfind("--", 0) != 0 || i + 1 >= argc) fail("bad option " + name);
        o.values[name.substr(2)] = argv[i + 1];
    }
    if (mode == "startup") return runStartup(o);
    if (mode == "idle") return runIdle(o);
    if (mode == "detect") return runDetection(o);
    fail("unknown mode " + mode);
}
