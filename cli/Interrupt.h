#pragma once
#include <atomic>
#include <csignal>
#include <functional>
#include <thread>

namespace cli {

// While it lives, Ctrl+C (SIGINT) does not end the program: each press calls `onInterrupt`
// on a thread of its own, outside the signal handler, where it may talk to the key (cancel
// the wait for a touch). The thread that makes it does not take the signal meanwhile. The
// signal's earlier handling comes back when it goes. Made and destroyed on one thread; one at a time.
class InterruptHook {
public:
    explicit InterruptHook(std::function<void()> onInterrupt);
    ~InterruptHook();
    InterruptHook(const InterruptHook&) = delete;
    InterruptHook& operator=(const InterruptHook&) = delete;

    // Ctrl+C was pressed since it was made.
    bool interrupted() const { return interrupted_; }

private:
    void watch();

    std::function<void()> onInterrupt_;
    std::atomic<bool> interrupted_{false};
    int pipe_[2] = {-1, -1};
    struct sigaction previous_ {};
    bool installed_ = false;
    sigset_t previousMask_ {};
    bool blocked_ = false;
    std::thread watcher_;
};

}  // namespace cli
