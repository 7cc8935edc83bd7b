#include "ServiceWait.h"

#include <windows.h>
#include <winscard.h>

namespace {
// What the default stands for: the service's started event (there is no socket directory).
constexpr char kStartedEvent[] = "smart-card service started event";

bool isSet(HANDLE event) { return event != nullptr && WaitForSingleObject(event, 0) == WAIT_OBJECT_0; }
}  // namespace

ServiceWait::ServiceWait(const std::string& socketDirectory) {
    wakeEvent_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // The smart-card service sets this event while it runs; a context asked for while it is
    // stopped answers SCARD_E_NO_SERVICE.
    if (!socketDirectory.empty()) startedEvent_ = SCardAccessStartedEvent();
}

ServiceWait::~ServiceWait() {
    if (startedEvent_ != nullptr) SCardReleaseStartedEvent();
    if (wakeEvent_ != nullptr) CloseHandle(wakeEvent_);
}

ServiceWait::Outcome ServiceWait::sleep(int maxMs) {
    const DWORD timeout = maxMs < 0 ? INFINITE : static_cast<DWORD>(maxMs);
    // An event already set tells nothing new (the service runs but did not answer): only
    // its setting during this sleep counts as the service's return.
    HANDLE events[2] = {wakeEvent_, startedEvent_};
    const DWORD count = startedEvent_ != nullptr && !isSet(startedEvent_) ? 2 : 1;
    if (wakeEvent_ == nullptr) {
        Sleep(timeout);
        return Outcome::TimedOut;
    }
    const DWORD result = WaitForMultipleObjects(count, events, FALSE, timeout);
    if (result == WAIT_OBJECT_0) return Outcome::Woken;
    if (count == 2 && result == WAIT_OBJECT_0 + 1) return Outcome::Appeared;
    return Outcome::TimedOut;
}

void ServiceWait::wake() {
    if (wakeEvent_ != nullptr) SetEvent(wakeEvent_);
}

void ServiceWait::rearm() {
    if (wakeEvent_ != nullptr) ResetEvent(wakeEvent_);
}

std::string ServiceWait::defaultSocketDirectory() { return kStartedEvent; }
