#pragma once
#include <string>

// Sleeps until the smart-card service may be back, or until woken. While the service is
// away its socket is gone; the directory it appears in is watched, so its return is seen
// at once, and a longest sleep bounds the wait where no directory can be watched. On
// Windows (WindowsServiceWait.cpp) the service's started event stands for the directory.
class ServiceWait {
public:
    // `socketDirectory` empty: no directory is watched, only the longest sleep applies. On
    // Windows any other value watches the service's started event.
    explicit ServiceWait(const std::string& socketDirectory);
    ~ServiceWait();
    ServiceWait(const ServiceWait&) = delete;
    ServiceWait& operator=(const ServiceWait&) = delete;

    enum class Outcome { TimedOut, Appeared, Woken };
    // Returns after `maxMs`, when something appeared in the directory, or at wake().
    Outcome sleep(int maxMs);
    // Ends the current sleep and every later one (from any thread), until rearm().
    void wake();
    // Sleeps wait again after a wake(). Called while no thread sleeps.
    void rearm();

    // The directory of pcscd's socket where pcsc-lite puts it (a service whose socket
    // lives elsewhere is found by the longest sleep).
    static std::string defaultSocketDirectory();

private:
#ifdef _WIN32
    void* wakeEvent_ = nullptr;     // manual reset: set by wake(), cleared by rearm()
    void* startedEvent_ = nullptr;  // the service's, set while it runs
#else
    int wakeFd_ = -1;
    int watchFd_ = -1;
#endif
};
