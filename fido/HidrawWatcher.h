#pragma once
#include <QString>

#include <functional>

class QSocketNotifier;

// Tells when a hidraw node comes, goes or changes its access rights in a device directory
// (/dev): the FIDO2 interface of a key that was plugged in or pulled out. The directory's
// inotify events reach the thread's event loop; nothing is read until they arrive. Access
// rights count because udev grants them just after the node appears.
class HidrawWatcher {
public:
    explicit HidrawWatcher(std::function<void()> changed, const QString& directory = QStringLiteral("/dev"));
    ~HidrawWatcher();
    HidrawWatcher(const HidrawWatcher&) = delete;
    HidrawWatcher& operator=(const HidrawWatcher&) = delete;

    // False when the directory cannot be watched (then nothing is ever told).
    bool isWatching() const { return fd_ >= 0; }

private:
    void readEvents();

    std::function<void()> changed_;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};
