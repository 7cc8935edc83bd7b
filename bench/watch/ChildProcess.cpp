/*
 * Runs a child program with its output on a non-blocking pipe and turns the bytes into
 * time-stamped lines. start() forks and keeps the read end; waitFor() takes lines from a queue and
 * calls readSome() to refill it, which passes the bytes to splitLines(). stop() reaps the child
 * and must come before another start(), since a child that exited by itself still counts as
 * running until then.
 */
#include "ChildProcess.h"

#include "BenchReport.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace bench {

namespace {
constexpr std::size_t kReadChunk = 4096;
constexpr int kWaitStepMs = 10;

// The pointers refer into the strings of `argv`, which must stay alive and unchanged until exec;
// the closing null is what execv needs.
std::vector<char*> argvPointers(std::vector<std::string>& argv) {
    std::vector<char*> out;
    for (auto& a : argv) out.push_back(a.data());
    out.push_back(nullptr);
    return out;
}

// "[  2933.219] rest": Qt's "%{time boot}" stamp, seconds with milliseconds.
std::optional<double> qtStampMs(const std::string& line) {
    if (line.size() < 3 || line[0] != '[') return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string::npos) return std::nullopt;
    const std::string inside = line.substr(1, close - 1);
    char* end = nullptr;
    const double seconds = std::strtod(inside.c_str(), &end);
    // A stamp must contain a dot, so "[12] text" is left as an ordinary line, while "[  2933.219]
    // rest" gives 2933219 ms.
    if (end == inside.c_str() || inside.find('.') == std::string::npos) return std::nullopt;
    while (*end == ' ') ++end;
    if (*end != '\0') return std::nullopt;
    return seconds * 1000.0;
}
}  // namespace

ChildProcess::~ChildProcess() { stop(0); }

bool ChildProcess::start(const std::vector<std::string>& argvIn, const Environment& extraEnvironment) {
    if (running() || argvIn.empty()) return false;
    int pipeFds[2];
    // Close-on-exec drops both pipe ends in the new program; the copies dup2 makes on stdout and
    // stderr don't inherit the flag and stay open.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;

    std::vector<std::string> argv = argvIn;
    std::vector<char*> args = argvPointers(argv);
    const pid_t parent = ::getpid();
    startedAtMs_ = nowMs();
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return false;
    }
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlive the benchmark
        // If the parent died before prctl took effect, no death signal would come; a changed
        // parent pid reveals that.
        if (::getppid() != parent) ::_exit(127);
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::dup2(pipeFds[1], STDERR_FILENO);
        for (const auto& [name, value] : extraEnvironment) ::setenv(name.c_str(), value.c_str(), 1);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // With the parent's own write end closed, read() can report end of output once the last other
    // writer closes.
    fd_ = pipeFds[0];
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    pid_ = child;
    partial_.clear();
    lines_.clear();
    return true;
}

// Moves complete lines to the queue; an unfinished tail stays in partial_ until a later read
// completes it.
void ChildProcess::splitLines(double arrivalMs) {
    std::size_t newline;
    while ((newline = partial_.find('\n')) != std::string::npos) {
        LogLine line;
        line.text = partial_.substr(0, newline);
        partial_.erase(0, newline + 1);
        line.atMs = qtStampMs(line.text).value_or(arrivalMs);
        lines_.push_back(std::move(line));
    }
}

// Reads whatever arrives before the deadline; false once the child's output is closed.
bool ChildProcess::readSome(double deadlineMs) {
    if (fd_ < 0) return false;
    const double left = deadlineMs - nowMs();
    pollfd p{fd_, POLLIN, 0};
    // The added millisecond rounds up: 0.4 ms left polls for 1 ms, where 0 would make the caller
    // spin.
    const int ready = ::poll(&p, 1, left <= 0 ? 0 : static_cast<int>(left) + 1);
    if (ready <= 0) return true;
    char buffer[kReadChunk];
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n > 0) {
            partial_.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) break;
        // End of output: the child has gone.
        if (!partial_.empty()) partial_ += '\n';
        // The newline added above lets a last line without one still reach the queue.
        splitLines(nowMs());
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    splitLines(nowMs());
    return true;
}

std::optional<LogLine> ChildProcess::waitFor(const std::function<bool(const LogLine&)>& match, double deadlineMs,
                                             const std::function<void(const LogLine&)>& seen) {
    for (;;) {
        // Queued lines are tried before the deadline is checked, so output already read is
        // examined even when time is up.
        while (!lines_.empty()) {
            LogLine line = std::move(lines_.front());
            lines_.pop_front();
            if (seen) seen(line);
            if (match(line)) return line;
        }
        if (nowMs() >= deadlineMs) return std::nullopt;
        // After the output closes, lines from the final read still get one more pass.
        if (!readSome(deadlineMs) && lines_.empty()) return std::nullopt;
    }
}

void ChildProcess::drain(double untilMs, const std::function<void(const LogLine&)>& seen) {
    waitFor([](const LogLine&) { return false; }, untilMs, seen);
}

std::optional<long> ChildProcess::stop(int graceMs) {
    if (pid_ <= 0) return std::nullopt;
    ::kill(pid_, SIGTERM);
    rusage usage{};
    int status = 0;
    pid_t done = 0;
    // Polls every 10 ms; a grace of 0 still polls once and sleeps once before SIGKILL.
    for (int waited = 0; waited <= graceMs; waited += kWaitStepMs) {
        done = ::wait4(pid_, &status, WNOHANG, &usage);
        if (done == pid_) break;
        ::usleep(kWaitStepMs * 1000);
    }
    if (done != pid_) {
        ::kill(pid_, SIGKILL);
        ::wait4(pid_, &status, 0, &usage);
    }
    // The child is reaped by now, so its pid may be reused and must not be signalled again.
    pid_ = -1;
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    return usage.ru_maxrss;
}

int runCommand(const std::vector<std::string>& argvIn) {
    std::vector<std::string> argv = argvIn;
    std::vector<char*> args = argvPointers(argv);
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, STDOUT_FILENO);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    // A child ended by a signal also gives -1; a failed exec shows as 127.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace bench
