// Idle cost: CPU time per minute of the manager with one key present through pcscd, as it
// starts (watching the devices and polling) and polling alone, beside a minimal Qt Quick
// program and sleep over the same minute, and pcscd's own.
#include "BenchReport.h"
#include "ProcessCpu.h"
#include "QtWatch.h"

#include <iostream>

namespace bench {

namespace {
constexpr double kHomePageSettleMs = 3000;  // page transition and the next poll over
// With the default 60 s each window lasts 60000 / 6 = 10000 ms, and seven samples bound the six
// windows.
constexpr int kIdleWindows = 6;

// Both vectors grow by one entry per sample, in step with the sample times kept in runIdle, so
// index i means the same moment in all three. The readings are cumulative: only differences
// between entries say anything about the idle time.
struct Watched {
    std::string name;
    pid_t pid;
    std::vector<ThreadTimes> onCpu;  // each thread's on-CPU time at each sample
    std::vector<double> ticksMs;     // utime + stime at each sample
};

}  // namespace

int runIdle(const Options& o) {
    const std::string app = o.get("app");
    const std::string baseline = o.get("baseline");
    // The fallback -1 marks an absent option and is caught on the next line; a given value of zero
    // or less already fails inside number().
    const pid_t pcscd = static_cast<pid_t>(o.number("pcscd-pid", -1));
    if (pcscd <= 0) fail("missing --pcscd-pid");
    const int seconds = o.number("seconds", 60);

    // The manager as it starts (watching the devices, polling beside it) and, side by side,
    // the manager polling alone.
    ChildProcess manager, pollOnly, minimal, sleeper;
    if (!manager.start({app}, kQtEnvironment)) fail("cannot start " + app);
    if (!pollOnly.start({app, "--poll-only"}, kQtEnvironment)) fail("cannot start " + app + " --poll-only");
    if (!minimal.start({baseline}, kQtEnvironment)) fail("cannot start " + baseline);
    // Sleeps ten minutes longer than the measurement, so that the start-up waits before it cannot
    // let this process end ahead of the last sample.
    if (!sleeper.start({"/bin/sleep", std::to_string(seconds + 600)})) fail("cannot start sleep");
    homePageFrame(manager, nowMs() + kFrameTimeoutMs);
    homePageFrame(pollOnly, nowMs() + kFrameTimeoutMs);
    firstFrame(minimal, "the minimal program");
    // Only this drain waits; the two after it catch up on what was logged meanwhile. No handler is
    // passed, so polls and frames from before the measurement stay out of the counts.
    manager.drain(nowMs() + kHomePageSettleMs, {});
    pollOnly.drain(nowMs(), {});
    minimal.drain(nowMs(), {});

    // The order matters: cpu[0], cpu[4] and the calls against(1) to against(3) below pick their
    // rows by position.
    std::vector<Watched> watched = {{"manager (key present, watching and polling)", manager.pid(), {}, {}},
                                    {"manager (key present, polling alone)", pollOnly.pid(), {}, {}},
                                    {"minimal Qt Quick program", minimal.pid(), {}, {}},
                                    {"sleep", sleeper.pid(), {}, {}},
                                    {"pcscd with one simulated key (serving both managers)", pcscd, {}, {}}};
    const auto sample = [&watched] {
        for (auto& w : watched) {
            const auto onCpu = threadsOnCpuMs(w.pid);
            const auto ticks = processCpuMs(w.pid);
            // A process that ended midway stops the benchmark here; skipping its sample would
            // shift its later entries against the sample times.
            if (!onCpu || !ticks) fail("cannot read the CPU time of " + w.name);
            w.onCpu.push_back(*onCpu);
            w.ticksMs.push_back(*ticks);
        }
    };

    int polls = 0;
    int frames = 0;
    const auto count = [&polls, &frames](const LogLine& line) {
        if (contains(line, kKeyCounted)) ++polls;
        if (contains(line, kFrameSwapped)) ++frames;
    };
    std::vector<double> at = {nowMs()};
    sample();
    const double windowMs = seconds * 1000.0 / kIdleWindows;
    for (int w = 1; w <= kIdleWindows; ++w) {
        // Deadlines count from the first sample, so one late window does not push back the next:
        // with 10000 ms windows the third ends at start + 30000 ms.
        manager.drain(at.front() + w * windowMs, count);
        pollOnly.drain(nowMs(), {});
        minimal.drain(nowMs(), {});
        at.push_back(nowMs());
        sample();
    }
    const double totalMs = at.back() - at.front();
    const auto perMinute = [totalMs](const std::vector<double>& v) { return (v.back() - v.front()) * 60000.0 / totalMs; };

    Table t({"Idle for " + std::to_string(seconds) + " s, one key present", "CPU ms per minute",
             "per " + fixed(windowMs / 1000.0, 0) + "-s window, ms per minute (min / median / max)",
             "share of one core", "utime + stime, ms per minute"});
    std::vector<double> cpu;
    for (const auto& w : watched) {
        std::vector<double> windows;
        double total = 0;
        for (std::size_t i = 1; i < w.onCpu.size(); ++i) {
            // Adding up window by window keeps what a thread used until the last sample that saw
            // it; comparing just the first and last samples would lose all the time of a thread
            // that ended in between.
            const double used = onCpuBetween(w.onCpu[i - 1], w.onCpu[i]);
            total += used;
            // Scaled by the measured length of the window, not the planned one: 5 ms used in 10000
            // ms gives 30 ms per minute.
            windows.push_back(used * 60000.0 / (at[i] - at[i - 1]));
        }
        cpu.push_back(total * 60000.0 / totalMs);
        // One core offers 60000 ms per minute, so dividing by 600 gives percent: 300 ms is 0.5 %.
        t.add({w.name, fixed(cpu.back(), 1), spread(summarize(windows), 1), fixed(cpu.back() / 600.0, 3) + " %",
               fixed(perMinute(w.ticksMs), 0)});
    }
    std::cout << "\n" << t.render();
    const double pollsPerMinute = polls * 60000.0 / totalMs;
    // The pcscd figure is halved because it serves two managers: 60 ms per minute at 30 polls per
    // minute gives 60 / 30 / 2 = 1 ms. With no poll counted a dash is printed instead of dividing
    // by zero.
    std::cout << "(CPU: the scheduler's on-CPU time of the threads, window by window; utime + stime counts clock ticks of 10 ms.)\n"
              << "The manager polled " << polls << " times and swapped " << frames << " frames in the window; "
              << "CPU per poll: "
              << (polls > 0 ? fixed(cpu[0] / pollsPerMinute, 2) + " ms in the manager, " +
                                  fixed(cpu[4] / pollsPerMinute / 2, 2) + " ms in pcscd (serving both managers)"
                            : std::string("-"))
              << ".\n";
    const auto against = [&cpu](std::size_t other, const char* name) {
        const double more = cpu[0] - cpu[other];
        std::cout << "Against " << name << " in the same minute: " << (more >= 0 ? "+" : "") << fixed(more, 1)
                  << " ms, ratio "
                  << (cpu[other] > 0 ? fixed(cpu[0] / cpu[other], 2)
                                        : std::string("- (the baseline used no measurable CPU)"))
                  << ".\n";
    };
    against(1, "the manager polling alone");
    against(2, "the minimal Qt Quick program");
    against(3, "sleep");
    manager.stop();
    pollOnly.stop();
    minimal.stop();
    sleeper.stop();
    return 0;
}

}  // namespace bench
