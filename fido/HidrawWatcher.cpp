/*
 * Watches a directory through inotify and calls changed_ when an entry whose name starts with
 * "hidraw" comes, goes or has its attributes changed. The constructor ties the descriptor to a
 * socket notifier, which runs readEvents whenever events wait. If inotify cannot be set up, fd_
 * stays -1 and no change is ever told.
 */
#include "HidrawWatcher.h"

#include <QFile>
#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace {
constexpr char kHidrawPrefix[] = "hidraw";
constexpr std::uint32_t kEvents = IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM;
constexpr std::size_t kBufferSize = 4096;
}  // namespace

HidrawWatcher::HidrawWatcher(std::function<void()> changed, const QString& directory)
    : changed_(std::move(changed)) {
    fd_ = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (fd_ < 0) return;
    if (::inotify_add_watch(fd_, QFile::encodeName(directory).constData(), kEvents) < 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, [this] { readEvents(); });
}

HidrawWatcher::~HidrawWatcher() {
    // The notifier goes before the descriptor it watches is closed, which also ends its connection
    // to this object.
    delete notifier_;
    if (fd_ >= 0) ::close(fd_);
}

void HidrawWatcher::readEvents() {
    // Several events in one read (node made, then its rights set) are told once.
    alignas(inotify_event) char buffer[kBufferSize];
    bool hidraw = false;
    for (;;) {
        // The descriptor is non-blocking, so reading goes on until nothing is left.
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) break;
        std::size_t at = 0;
        while (at + sizeof(inotify_event) <= static_cast<std::size_t>(n)) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const std::size_t next = at + sizeof event + event.len;
            // Events vary in length, as the name follows the fixed part, so each step moves by
            // both.
            if (next > static_cast<std::size_t>(n)) break;
            const char* name = buffer + at + sizeof event;
            if (event.len > 0 && std::strncmp(name, kHidrawPrefix, sizeof kHidrawPrefix - 1) == 0) hidraw = true;
            at = next;
        }
    }
    if (hidraw && changed_) changed_();
}
