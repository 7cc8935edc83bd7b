#pragma once
#include "PcscApi.h"
#include "ServiceWait.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Watches the smart-card service from a thread of its own and calls `changed` there
// whenever a reader comes or goes, a card is inserted or removed, or the service goes away
// or comes back. Between changes the thread sleeps in the service's status-change wait
// with a context of its own, so watching costs nothing while nothing happens. When the
// service ends, the context is released and a new one is made once the service is back.
class ReaderWatcher {
public:
    struct Options {
        // Where the service's socket appears when the service starts (empty: not watched).
        std::string socketDirectory = ServiceWait::defaultSocketDirectory();
        // Longest time between two attempts to reach a service that is away.
        int retryMs = 2000;
    };

    ReaderWatcher(PcscApi& pcsc, std::function<void()> changed, Options options);
    ReaderWatcher(PcscApi& pcsc, std::function<void()> changed) : ReaderWatcher(pcsc, std::move(changed), Options{}) {}
    ~ReaderWatcher();
    ReaderWatcher(const ReaderWatcher&) = delete;
    ReaderWatcher& operator=(const ReaderWatcher&) = delete;

    void start();
    // Cancels the wait in progress, ends the thread and releases its context; `changed`
    // is not called any more once this returns.
    void stop();

    // What the thread knows now (for tests and diagnostics).
    bool isWatching() const;  // holds a context and waits on the service
    std::vector<std::string> readerNames() const;

private:
    struct Watched {
        std::string name;
        DWORD state = SCARD_STATE_UNAWARE;
    };

    void run();
    // Waits for changes on `context` until the service is lost or the watcher stops; the
    // result that ended the watch. `serviceReturned`: the context is the first after the
    // service was away, which is told once the readers are listed.
    LONG watch(SCARDCONTEXT context, bool serviceReturned);
    bool relist(SCARDCONTEXT context, std::vector<Watched>& watched);
    void notify();
    void setWatching(SCARDCONTEXT context, bool waiting);

    PcscApi& pcsc_;
    std::function<void()> changed_;
    Options options_;
    ServiceWait serviceWait_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};

    mutable std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    SCARDCONTEXT context_ = 0;  // the thread's context while it has one
    bool waiting_ = false;
    std::vector<std::string> readerNames_;
};
