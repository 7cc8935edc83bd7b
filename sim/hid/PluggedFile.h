#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace sim {

// A simulated key pulled out and plugged in by a file, as a person trying the demo or a
// screen test does it: the file (`plugged` in the key's state directory) holds "in" or
// "out" and is read about every 100 ms on a thread of the watcher's own. Each change calls
// `changed` on that thread, true for in; the next look waits until it has returned. A
// missing file or any other text changes nothing.
class PluggedFile {
public:
    static constexpr int kPollMs = 100;

    PluggedFile(std::string path, std::function<void(bool plugged)> changed, bool plugged = true);
    ~PluggedFile();   // stops looking; waits for a change in progress
    PluggedFile(const PluggedFile&) = delete;
    PluggedFile& operator=(const PluggedFile&) = delete;

    // Reads the file now and calls `changed` when it says something new (the watcher's
    // thread does this every 100 ms).
    void poll();

private:
    std::string path_;
    std::function<void(bool)> changed_;
    std::mutex mutex_;   // one look at a time
    bool plugged_;
    std::mutex stopMutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    std::thread watcher_;
};

}  // namespace sim
