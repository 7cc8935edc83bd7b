// Detection: from the simulated key appearing in pcscd (scripts/pcscd-sim start returns)
// to the frame that shows its home page with serial number, version and model.
#include "BenchReport.h"
#include "QtWatch.h"

#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

namespace bench {

namespace {
constexpr double kAfterRemovalMs = 1000;  // the start page's transition over
constexpr double kForeignWaitMs = 600000;
constexpr double kForeignPollMs = 200;

// A pcscd that this benchmark did not start (another program's tests took the machine while
// ours was stopped): its PID, or 0.
pid_t foreignPcscd() {
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) return 0;
    pid_t found = 0;
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0') continue;
        std::ifstream comm(std::string("/proc/") + entry->d_name + "/comm");
        std::string name;
        if (std::getline(comm, name) && name == "pcscd") {
            found = static_cast<pid_t>(pid);
            break;
        }
    }
    ::closedir(proc);
    return found;
}

// Waits until that pcscd has gone and the manager has polled without it; the poll's time.
double waitForForeignPcscd(ChildProcess& manager, pid_t pid) {
    std::cerr << "  another pcscd (PID " << pid << ") took the machine while ours was stopped; waiting for it to end\n";
    const double deadline = nowMs() + kForeignWaitMs;
    while (foreignPcscd() != 0) {
        if (nowMs() > deadline) fail("another pcscd keeps the machine; run the benchmark when it has ended");
        manager.drain(nowMs() + kForeignPollMs, {});
    }
    const auto poll = manager.waitFor([](const LogLine& l) { return contains(l, std::string(kKeyCounted) + "0"); },
                                      nowMs() + 3 * kPollIntervalMs + 5000);
    if (!poll) fail("the manager did not notice the other pcscd's end");
    return poll->atMs;
}
}  // namespace

namespace {
// One manager under measurement and what it showed in each run.
struct Watched {
    std::string name;
    ChildProcess process;
    std::vector<double> toScreen, toCount, countToScreen, toStartPage;
};

// The frame that begins the start page: the first one after the manager counted no key.
LogLine startPageFrame(ChildProcess& app, double deadlineMs) {
    const auto gone =
        app.waitFor([](const LogLine& l) { return contains(l, std::string(kKeyCounted) + "0"); }, deadlineMs);
    if (!gone) fail("the manager did not notice the key leaving");
    const auto frame = app.waitFor([](const LogLine& l) { return contains(l, kFrameSwapped); }, deadlineMs);
    if (!frame) fail("the manager showed no frame after the key left");
    return *frame;
}
}  // namespace

int runDetection(const Options& o) {
    const std::string app = o.get("app");
    const std::string script = o.get("pcscd-sim");
    const std::string driver = o.get("driver");
    const std::string dir = o.get("dir");
    const int runs = o.number("runs", 10);

    // Side by side, seeing the same keys come and go: the manager as it starts (watching the
    // devices, the poll beside it) and the manager finding keys by its poll alone.
    Watched watching{"watch and poll", {}, {}, {}, {}, {}};
    Watched polling{"poll alone (--poll-only)", {}, {}, {}, {}, {}};
    if (!watching.process.start({app}, kQtEnvironment)) fail("cannot start " + app);
    if (!polling.process.start({app, "--poll-only"}, kQtEnvironment)) fail("cannot start " + app);
    firstFrame(watching.process, "the manager");
    firstFrame(polling.process, "the manager (poll alone)");
    // Every run starts from a poll that found no key.
    const auto firstPoll = polling.process.waitFor([](const LogLine& l) { return contains(l, kKeyCounted); },
                                                   nowMs() + 3 * kPollIntervalMs);
    if (!firstPoll) fail("the manager does not poll");
    double pollAt = firstPoll->atMs;
    const auto drainBoth = [&](double untilMs) {
        polling.process.drain(untilMs, {});
        watching.process.drain(nowMs(), {});
    };

    // The key appears at moments spread evenly over the poll cycle, in random order, as a
    // user's would: each run waits from a poll for a delay of its own before pcscd starts.
    std::vector<double> phases;
    for (int i = 0; i < runs; ++i) phases.push_back((i + 0.5) * kPollIntervalMs / runs);
    std::mt19937 random(std::random_device{}());
    std::shuffle(phases.begin(), phases.end(), random);
    int retries = 0;
    for (int i = 0; i < runs; ++i) {
        drainBoth(pollAt + kAfterRemovalMs + phases[static_cast<std::size_t>(i)]);
        if (runCommand({"/bin/bash", script, "start", "--driver", driver, dir, "1"}) != 0) {
            const pid_t other = foreignPcscd();
            if (other == 0 || ++retries > runs) fail("scripts/pcscd-sim could not start pcscd");
            pollAt = waitForForeignPcscd(polling.process, other);
            drainBoth(nowMs());
            --i;
            continue;
        }
        const double appeared = nowMs();
        const double deadline = appeared + 3 * kPollIntervalMs + 10000;
        for (Watched* w : {&watching, &polling}) {
            const auto counted = w->process.waitFor(
                [](const LogLine& l) { return contains(l, std::string(kKeyCounted) + "1"); }, deadline);
            if (!counted) fail("the manager (" + w->name + ") did not count the key");
            const LogLine frame = homePageFrame(w->process, deadline);
            w->toScreen.push_back(frame.atMs - appeared);
            w->toCount.push_back(counted->atMs - appeared);
            w->countToScreen.push_back(frame.atMs - counted->atMs);
        }
        // Pulled out: timed from the moment pcscd is asked to end (it ends within that command).
        const double removing = nowMs();
        if (runCommand({"/bin/bash", script, "stop", dir}) != 0) fail("scripts/pcscd-sim could not stop pcscd");
        const double removedDeadline = nowMs() + 3 * kPollIntervalMs + 5000;
        for (Watched* w : {&watching, &polling}) {
            const LogLine frame = startPageFrame(w->process, removedDeadline);
            w->toStartPage.push_back(frame.atMs - removing);
            if (w == &polling) pollAt = frame.atMs;
        }
        std::cerr << "  detection run " << i + 1 << "/" << runs << ": appears " << fixed(watching.toScreen.back(), 0)
                  << " ms watching, " << fixed(polling.toScreen.back(), 0) << " ms polling; leaves "
                  << fixed(watching.toStartPage.back(), 0) << " ms watching, " << fixed(polling.toStartPage.back(), 0)
                  << " ms polling\n";
    }
    watching.process.stop();
    polling.process.stop();

    Table t({"Detection (" + std::to_string(runs) + " runs, both managers at once)", "watch and poll, ms (min / median / max)",
             "poll alone, ms (min / median / max)", "ratio watch / poll alone (min / median / max)"});
    const auto row = [&t](const std::string& name, const std::vector<double>& w, const std::vector<double>& p, int decimals) {
        t.add({name, spread(summarize(w), decimals), spread(summarize(p), decimals), spread(summarize(ratios(w, p)), 3)});
    };
    row("key in pcscd to home page on screen (serial, version, model)", watching.toScreen, polling.toScreen, 0);
    row("  of which: until the key was counted", watching.toCount, polling.toCount, 0);
    row("  of which: identity reads and the frame", watching.countToScreen, polling.countToScreen, 0);
    row("key pulled out (pcscd asked to end) to the start page's first frame", watching.toStartPage,
        polling.toStartPage, 0);
    std::cout << "\n" << t.render();
    std::cout << "(The poll interval is " << fixed(kPollIntervalMs, 0)
              << " ms; the key appears at phases spread evenly over it.)\n";
    return 0;
}


}  // namespace bench
