/*
 * Takes a single look at the smart-card service, its readers and their cards. checkReaders() moves
 * its report from NoService through NotYet to Ready and returns at the first step that fails, so
 * the readiness tells how far it got. Both public functions hold their context in a ScopedContext,
 * which releases it on every return.
 */
#include "sim/ifd/ReaderReadiness.h"

#include "SystemPcsc.h"

namespace ifd {

namespace {
class ScopedContext {
public:
    explicit ScopedContext(PcscApi& pcsc) : pcsc_(pcsc) {
        result_ = pcsc_.establishContext(SCARD_SCOPE_SYSTEM, &context_);
    }
    ~ScopedContext() {
        if (result_ == SCARD_S_SUCCESS) pcsc_.releaseContext(context_);
    }
    ScopedContext(const ScopedContext&) = delete;
    ScopedContext& operator=(const ScopedContext&) = delete;
    bool ok() const { return result_ == SCARD_S_SUCCESS; }
    SCARDCONTEXT get() const { return context_; }

private:
    PcscApi& pcsc_;
    SCARDCONTEXT context_ = 0;
    LONG result_ = SCARD_E_NO_SERVICE;
};

// Card presence is not part of PcscApi (the manager never asks): one status look here.
bool allCardsPresent(SCARDCONTEXT context, const std::vector<std::string>& readers) {
    std::vector<SCARD_READERSTATE> states(readers.size());
    for (std::size_t i = 0; i < readers.size(); ++i) {
        states[i].szReader = readers[i].c_str();
        // UNAWARE asks for the current state instead of a change from a known one; with the
        // timeout of 0 below, the call does not wait for a card.
        states[i].dwCurrentState = SCARD_STATE_UNAWARE;
    }
    if (SCardGetStatusChange(context, 0, states.data(), static_cast<DWORD>(states.size())) !=
        SCARD_S_SUCCESS)
        return false;
    for (const auto& s : states)
        if ((s.dwEventState & SCARD_STATE_PRESENT) == 0) return false;
    return true;
}
}  // namespace

ReadinessReport checkReaders(int expectedReaders) {
    ReadinessReport report;
    SystemPcsc pcsc;
    // Declared after pcsc, so it is destroyed first and can still release through it.
    ScopedContext context(pcsc);
    if (!context.ok()) return report;

    const LONG rv = pcsc.listReaders(context.get(), report.readers);
    if (rv == SCARD_E_NO_SERVICE || rv == SCARD_E_SERVICE_STOPPED) return report;
    report.readiness = Readiness::NotYet;
    // An empty reader list is a valid answer: with 0 readers expected it ends as Ready.
    if (rv != SCARD_S_SUCCESS && rv != SCARD_E_NO_READERS_AVAILABLE) return report;

    if (static_cast<int>(report.readers.size()) != expectedReaders) return report;
    if (!report.readers.empty() && !allCardsPresent(context.get(), report.readers)) return report;
    report.readiness = Readiness::Ready;
    return report;
}

bool serviceAnswers() {
    SystemPcsc pcsc;
    ScopedContext context(pcsc);
    return context.ok();
}

}  // namespace ifd
