/*
 * Watches a small text file and reports each switch between "in" and "out" through a callback. The
 * thread started in the constructor alternates between poll() and a timed wait, which the
 * destructor cuts short before joining. The stop flag has its own mutex, released during a look,
 * so a slow callback does not keep the destructor from setting it.
 */
#include "sim/hid/PluggedFile.h"

#include <chrono>
#include <cstdio>

namespace sim {
namespace {

constexpr std::size_t kMaxText = 16;   // "in" or "out" and a line end

// The file's word without spaces and line ends around it; empty when it cannot be read.
std::string wordIn(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return {};
    char text[kMaxText] = {};
    const std::size_t got = std::fread(text, 1, sizeof text, file);
    std::fclose(file);
    const std::string all(text, got);
    const char* const space = " \t\r\n";
    const std::size_t first = all.find_first_not_of(space);
    if (first == std::string::npos) return {};
    // For " out\r\n" first is 1 and the last kept character is at 3, so three characters are
    // taken.
    return all.substr(first, all.find_last_not_of(space) - first + 1);
}

}  // namespace

PluggedFile::PluggedFile(std::string path, std::function<void(bool plugged)> changed, bool plugged)
    : path_(std::move(path)), changed_(std::move(changed)), plugged_(plugged) {
    watcher_ = std::thread([this] {
        std::unique_lock<std::mutex> lock(stopMutex_);
        while (!stop_) {
            lock.unlock();
            poll();
            lock.lock();
            stopped_.wait_for(lock, std::chrono::milliseconds(kPollMs), [this] { return stop_; });
        }
    });
}

PluggedFile::~PluggedFile() {
    {
        std::lock_guard<std::mutex> lock(stopMutex_);
        stop_ = true;
    }
    stopped_.notify_all();
    watcher_.join();
}

// The callback runs with mutex_ held, so it must not call poll() itself.
void PluggedFile::poll() {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string word = wordIn(path_);
    const bool in = word == "in";
    if ((!in && word != "out") || in == plugged_) return;
    plugged_ = in;
    if (changed_) changed_(in);
}

}  // namespace sim
