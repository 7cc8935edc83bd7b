#include "ServiceWait.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {
constexpr char kSocketDirectory[] = "/run/pcscd";
constexpr std::size_t kEventBuffer = 4096;
}  // namespace

ServiceWait::ServiceWait(const std::string& socketDirectory) {
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (socketDirectory.empty()) return;
    watchFd_ = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watchFd_ >= 0 && ::inotify_add_watch(watchFd_, socketDirectory.c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
        ::close(watchFd_);
        watchFd_ = -1;
    }
}

ServiceWait::~ServiceWait() {
    if (watchFd_ >= 0) ::close(watchFd_);
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

ServiceWait::Outcome ServiceWait::sleep(int maxMs) {
    pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {watchFd_, POLLIN, 0}};
    const nfds_t count = watchFd_ >= 0 ? 2 : 1;
    int ready;
    do ready = ::poll(fds, count, maxMs);
    while (ready < 0 && errno == EINTR);
    // The wake counter is left as it is: once woken, every later sleep returns at once
    // until rearm().
    if (ready > 0 && (fds[0].revents & POLLIN) != 0) return Outcome::Woken;
    if (ready > 0 && count == 2 && (fds[1].revents & POLLIN) != 0) {
        char events[kEventBuffer];
        while (::read(watchFd_, events, sizeof events) > 0) {
        }
        return Outcome::Appeared;
    }
    return Outcome::TimedOut;
}

void ServiceWait::wake() {
    const std::uint64_t one = 1;
    if (wakeFd_ >= 0) (void)!::write(wakeFd_, &one, sizeof one);
}

void ServiceWait::rearm() {
    // Reading an eventfd takes its counter back to zero (non-blocking: nothing to read is fine).
    std::uint64_t count = 0;
    if (wakeFd_ >= 0) (void)!::read(wakeFd_, &count, sizeof count);
}

std::string ServiceWait::defaultSocketDirectory() { return kSocketDirectory; }
