#include "ReaderWatcher.h"

#include <algorithm>
#include <chrono>

namespace {
// After pcscd creates its socket it needs a moment before it accepts a client.
constexpr int kSocketSettleMs = 10;
constexpr int kSocketSettleTries = 20;
// A context lost sooner than this after it was made is not tried again at once: the pause
// starts short and doubles while contexts keep breaking that soon.
constexpr auto kShortLivedContext = std::chrono::milliseconds(100);
constexpr int kFirstPauseMs = 50;
// How often stop() repeats its cancel while the thread has not yet entered its wait.
constexpr auto kCancelRepeat = std::chrono::milliseconds(20);

// pcsc-lite 1.9.9 compares the notification reader with the readers there when the wait
// began, so a reader added between a listing and the wait would go unseen: the first wait
// after each listing is this short, and the readers are listed once more when it ends.
constexpr DWORD kFirstWaitMs = 250;

bool waitEndedOnly(LONG rv) { return rv == SCARD_E_CANCELLED || rv == SCARD_E_TIMEOUT; }
}  // namespace

ReaderWatcher::ReaderWatcher(PcscApi& pcsc, std::function<void()> changed, Options options)
    : pcsc_(pcsc), changed_(std::move(changed)), options_(std::move(options)),
      serviceWait_(options_.socketDirectory) {}

ReaderWatcher::~ReaderWatcher() { stop(); }

void ReaderWatcher::start() {
    if (thread_.joinable()) return;
    stopping_ = false;
    done_ = false;
    serviceWait_.rearm();  // the wake of an earlier stop() would end the new thread's first sleep
    thread_ = std::thread([this] { run(); });
}

void ReaderWatcher::stop() {
    if (!thread_.joinable()) return;
    stopping_ = true;
    serviceWait_.wake();
    std::unique_lock<std::mutex> lock(mutex_);
    // A cancel reaches only a wait already in progress: repeat it until the thread is out.
    while (!done_) {
        if (context_ != 0) pcsc_.cancel(context_);
        finished_.wait_for(lock, kCancelRepeat);
    }
    lock.unlock();
    thread_.join();
}

bool ReaderWatcher::isWatching() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return waiting_;
}

std::vector<std::string> ReaderWatcher::readerNames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return readerNames_;
}

void ReaderWatcher::notify() {
    if (!stopping_ && changed_) changed_();
}

void ReaderWatcher::setWatching(SCARDCONTEXT context, bool waiting) {
    std::lock_guard<std::mutex> lock(mutex_);
    context_ = context;
    waiting_ = waiting;
    if (context == 0) readerNames_.clear();
}

void ReaderWatcher::run() {
    bool serviceWasAway = false;
    int settleTries = 0;
    int pauseMs = 0;
    while (!stopping_) {
        SCARDCONTEXT context = 0;
        const LONG rv = pcsc_.establishContext(SCARD_SCOPE_SYSTEM, &context);
        if (rv != SCARD_S_SUCCESS) {
            serviceWasAway = true;
            // Just after its socket appeared the service may not listen yet: try again soon.
            const int waitMs = settleTries > 0 ? kSocketSettleMs : options_.retryMs;
            if (settleTries > 0) --settleTries;
            const ServiceWait::Outcome outcome = serviceWait_.sleep(waitMs);
            if (outcome == ServiceWait::Outcome::Woken) break;
            if (outcome == ServiceWait::Outcome::Appeared) settleTries = kSocketSettleTries;
            continue;
        }
        settleTries = 0;
        setWatching(context, false);
        const auto madeAt = std::chrono::steady_clock::now();
        const LONG ended = watch(context, serviceWasAway);
        setWatching(0, false);
        pcsc_.releaseContext(context);
        // A service without status-change waits leaves the poll alone to find keys.
        if (stopping_ || ended == SCARD_E_UNSUPPORTED_FEATURE) break;
        notify();  // the service went away, or its context broke
        // Whatever context comes next is told as the service's return, even one made at
        // once (pcscd restarted, or still ending when it answered).
        serviceWasAway = true;
        if (std::chrono::steady_clock::now() - madeAt >= kShortLivedContext) {
            pauseMs = 0;
            continue;
        }
        pauseMs = pauseMs == 0 ? kFirstPauseMs : std::min(2 * pauseMs, options_.retryMs);
        if (serviceWait_.sleep(pauseMs) == ServiceWait::Outcome::Woken) break;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
    finished_.notify_all();
}

bool ReaderWatcher::relist(SCARDCONTEXT context, std::vector<Watched>& watched) {
    std::vector<std::string> names;
    const LONG rv = pcsc_.listReaders(context, names);
    if (rv != SCARD_S_SUCCESS && rv != SCARD_E_NO_READERS_AVAILABLE) return false;
    // Readers already watched keep the state last seen; new ones start unaware.
    std::vector<Watched> next{{kPnpNotificationReader, watched.empty() ? SCARD_STATE_UNAWARE : watched[0].state}};
    for (const auto& name : names) {
        Watched w{name, SCARD_STATE_UNAWARE};
        for (std::size_t i = 1; i < watched.size(); ++i)
            if (watched[i].name == name) w.state = watched[i].state;
        next.push_back(w);
    }
    watched = std::move(next);
    std::lock_guard<std::mutex> lock(mutex_);
    readerNames_ = std::move(names);
    return true;
}

LONG ReaderWatcher::watch(SCARDCONTEXT context, bool serviceReturned) {
    std::vector<Watched> watched;
    bool listAgain = true;
    bool verifying = false;     // this listing checks the one before
    bool verifyPending = false;  // the listing before wants checking
    std::vector<PcscReaderState> states;
    while (!stopping_) {
        if (listAgain) {
            const std::vector<std::string> before = readerNames();
            if (!relist(context, watched)) return SCARD_E_NO_SERVICE;
            if (verifying && readerNames() != before) notify();
            verifyPending = !verifying;
            verifying = false;
        }
        listAgain = false;
        // The service is back: told once its readers are known here, so a check made now
        // finds at least these; any reader added later changes the notification reader.
        if (serviceReturned) notify();
        serviceReturned = false;
        states.assign(watched.size(), PcscReaderState{});
        for (std::size_t i = 0; i < watched.size(); ++i) {
            states[i].szReader = watched[i].name.c_str();
            states[i].dwCurrentState = watched[i].state;
        }
        setWatching(context, true);
        const DWORD timeout = verifyPending ? kFirstWaitMs : INFINITE;
        const LONG rv = pcsc_.getStatusChange(context, timeout, states.data(), static_cast<DWORD>(states.size()));
        setWatching(context, false);
        if (stopping_) return rv;
        if (rv == SCARD_E_TIMEOUT && verifyPending) {
            listAgain = verifying = true;
            continue;
        }
        if (waitEndedOnly(rv)) continue;
        if (rv != SCARD_S_SUCCESS) return rv;  // the service went away (or cannot watch)

        // A reader only just listed changes from "unaware" on the first wait; its arrival was
        // already told when the notification reader changed.
        bool anyChange = false;
        for (std::size_t i = 0; i < states.size(); ++i) {
            const DWORD event = states[i].dwEventState;
            if ((event & SCARD_STATE_CHANGED) == 0) continue;
            const bool known = watched[i].state != SCARD_STATE_UNAWARE;
            if (known) anyChange = true;
            // A reader that went away is dropped by listing again (one unknown from the start
            // stays ignored rather than listed again and again).
            if (i == 0 || (known && (event & SCARD_STATE_UNKNOWN) != 0)) listAgain = true;
            watched[i].state = event & ~static_cast<DWORD>(SCARD_STATE_CHANGED);
        }
        if (listAgain) anyChange = true;
        if (anyChange) notify();
    }
    return SCARD_E_CANCELLED;
}
