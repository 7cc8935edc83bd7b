// Start-up: process start to the first frame swapped, and peak resident memory, of the
// manager against a minimal Qt Quick program started the same way.
#include "BenchReport.h"
#include "QtWatch.h"

#include <iostream>

namespace bench {

namespace {
constexpr double kPeakMemorySettleMs = 2000;  // the first poll and page over
constexpr double kKiBPerMiB = 1024.0;

struct StartupRun {
    double firstFrameMs = 0;
    double peakMiB = 0;
};

StartupRun startOnce(const std::string& path, const std::string& name) {
    ChildProcess child;
    if (!child.start({path}, kQtEnvironment)) fail("cannot start " + path);
    StartupRun run;
    run.firstFrameMs = firstFrame(child, name) - child.startedAtMs();
    child.drain(nowMs() + kPeakMemorySettleMs, {});
    const auto peakKiB = child.stop();
    if (!peakKiB) fail(name + " could not be measured");
    run.peakMiB = static_cast<double>(*peakKiB) / kKiBPerMiB;
    return run;
}

}  // namespace

int runStartup(const Options& o) {
    const std::string app = o.get("app");
    const std::string baseline = o.get("baseline");
    const int runs = o.number("runs", 10);
    std::vector<double> appFrame, baseFrame, appPeak, basePeak;
    for (int i = 0; i < runs; ++i) {
        // Alternate which program starts first, so neither always finds warm caches.
        const bool appFirst = i % 2 == 0;
        StartupRun a, b;
        if (appFirst) a = startOnce(app, "the manager");
        b = startOnce(baseline, "the minimal program");
        if (!appFirst) a = startOnce(app, "the manager");
        appFrame.push_back(a.firstFrameMs);
        baseFrame.push_back(b.firstFrameMs);
        appPeak.push_back(a.peakMiB);
        basePeak.push_back(b.peakMiB);
        std::cerr << "  start-up run " << i + 1 << "/" << runs << ": manager " << fixed(a.firstFrameMs, 0)
                  << " ms, minimal " << fixed(b.firstFrameMs, 0) << " ms\n";
    }
    Table t({"Start-up (" + std::to_string(runs) + " runs each)", "manager", "minimal Qt Quick",
             "ratio manager / minimal"});
    t.add({"process start to first frame, ms (min / median / max)", spread(summarize(appFrame), 0),
           spread(summarize(baseFrame), 0), spread(summarize(ratios(appFrame, baseFrame)), 2)});
    t.add({"peak resident memory, MiB (min / median / max)", spread(summarize(appPeak), 1),
           spread(summarize(basePeak), 1), spread(summarize(ratios(appPeak, basePeak)), 2)});
    std::cout << "\n" << t.render();
    return 0;
}

}  // namespace bench
