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

int runDetection(const Options& o) {
    const std::string app = o.get("app");
    const std::string script = o.get("pcscd-sim");
    const std::string driver = o.get("driver");
    const std::string dir = o.get("dir");
    const int runs = o.number("runs", 10);

    ChildProcess manager;
    if (!manager.start({app}, kQtEnvironment)) fail("cannot start " + app);
    firstFrame(manager, "the manager");
    // Every run starts from a poll that found no key.
    const auto firstPoll =
        manager.waitFor([](const LogLine& l) { return contains(l, kKeyCounted); }, nowMs() + 3 * kPollIntervalMs);
    if (!firstPoll) fail("the manager does not poll");
    double pollAt = firstPoll->atMs;

    // The key appears at moments spread evenly over the poll cycle, in random order, as a
    // user's would: each run waits from a poll for a delay of its own before pcscd starts.
    std::vector<double> phases;
    for (int i = 0; i < runs; ++i) phases.push_back((i + 0.5) * kPollIntervalMs / runs);
    std::mt19937 random(std::random_device{}());
    std::shuffle(phases.begin(), phases.end(), random);
    std::vector<double> toScreen, toCount, countToScreen;
    int retries = 0;
    for (int i = 0; i < runs; ++i) {
        manager.drain(pollAt + kAfterRemovalMs + phases[i], {});
        if (runCommand({"/bin/bash", script, "start", "--driver", driver, dir, "1"}) != 0) {
            const pid_t other = foreignPcscd();
            if (other == 0 || ++retries > runs) fail("scripts/pcscd-sim could not start pcscd");
            pollAt = waitForForeignPcscd(manager, other);
            --i;
            continue;
        }
        const double appeared = nowMs();
        const double deadline = appeared + 3 * kPollIntervalMs + 10000;
        const auto counted = manager.waitFor(
            [](const LogLine& l) { return contains(l, std::string(kKeyCounted) + "1"); }, deadline);
        if (!counted) fail("the manager did not count the key");
        const LogLine frame = homePageFrame(manager, deadline);
        toScreen.push_back(frame.atMs - appeared);
        toCount.push_back(counted->atMs - appeared);
        countToScreen.push_back(frame.atMs - counted->atMs);
        std::cerr << "  detection run " << i + 1 << "/" << runs << ": " << fixed(toScreen.back(), 0) << " ms\n";

        if (runCommand({"/bin/bash", script, "stop", dir}) != 0) fail("scripts/pcscd-sim could not stop pcscd");
        const auto gone = manager.waitFor(
            [](const LogLine& l) { return contains(l, std::string(kKeyCounted) + "0"); },
            nowMs() + 3 * kPollIntervalMs + 5000);
        if (!gone) fail("the manager did not notice the key leaving");
        pollAt = gone->atMs;
    }
    manager.stop();

    std::vector<double> interval(toScreen.size(), kPollIntervalMs);
    Table t({"Detection (" + std::to_string(runs) + " runs)", "ms (min / median / max)",
             "ratio to the " + fixed(kPollIntervalMs, 0) + " ms poll interval"});
    t.add({"key in pcscd to home page on screen (serial, version, model)", spread(summarize(toScreen), 0),
           spread(summarize(ratios(toScreen, interval)), 2)});
    t.add({"  of which: waiting for the next poll", spread(summarize(toCount), 0),
           spread(summarize(ratios(toCount, interval)), 2)});
    t.add({"  of which: identity reads and the frame", spread(summarize(countToScreen), 0),
           spread(summarize(ratios(countToScreen, interval)), 3)});
    std::cout << "\n" << t.render();
    return 0;
}


}  // namespace bench
