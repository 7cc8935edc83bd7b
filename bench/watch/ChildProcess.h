#pragma once
// A program started for a measurement: its stdout and stderr come back through one pipe,
// line by line, each line stamped with the time it was written. Qt programs started with
// QT_MESSAGE_PATTERN="[%{time boot}] ..." stamp their own lines on the monotonic clock;
// other lines get the time they arrived.
#include <sys/resource.h>
#include <sys/types.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct LogLine {
    double atMs = 0;  // monotonic milliseconds: Qt's own stamp when present, else arrival
    std::string text;
};

class ChildProcess {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    ChildProcess() = default;
    ~ChildProcess();  // stops the child if it still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts argv[0] (a path) with `extraEnvironment` added; false when it cannot start.
    bool start(const std::vector<std::string>& argv, const Environment& extraEnvironment = {});
    pid_t pid() const { return pid_; }
    double startedAtMs() const { return startedAtMs_; }
    bool running() const { return pid_ > 0; }

    // The next line that `match` accepts, waiting until `deadlineMs` (monotonic); lines read
    // on the way are passed to `seen` (when given) and dropped. Nothing when the deadline
    // passes or the child closes its output first.
    std::optional<LogLine> waitFor(const std::function<bool(const LogLine&)>& match, double deadlineMs,
                                   const std::function<void(const LogLine&)>& seen = {});
    // Reads what the child wrote until `untilMs`, passing each line to `seen`.
    void drain(double untilMs, const std::function<void(const LogLine&)>& seen);

    // Ends the child (SIGTERM, then SIGKILL after `graceMs`) and collects its resource use.
    // Peak resident set size in KiB, or nothing when no child ran.
    std::optional<long> stop(int graceMs = 3000);

private:
    bool readSome(double deadlineMs);
    void splitLines(double arrivalMs);

    pid_t pid_ = -1;
    int fd_ = -1;
    double startedAtMs_ = 0;
    std::string partial_;
    std::deque<LogLine> lines_;
};

// Runs a command to its end with its stdout dropped; its exit status, -1 when it cannot run.
int runCommand(const std::vector<std::string>& argv);

}  // namespace bench
