#pragma once
#include "PcscApi.h"
#include "sim/SimulatedKey.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace sim {

// PcscApi in process: readers that may hold simulated keys, and the faults a real
// service shows (missing, stopped, failing exchanges, cards pulled out). Safe to use from
// several threads, as the real service is: a status-change wait on one thread sees readers
// and cards changed, or the service stopped, from another.
class SimulatedPcsc final : public PcscApi {
public:
    // Readers, in listing order. A reader without a key holds no card.
    void addReader(const std::string& name, std::shared_ptr<SimulatedKey> key = nullptr);
    void removeReader(const std::string& name);
    // Puts a key into a reader, or takes it out (nullptr): open handles on it then fail.
    void insertCard(const std::string& name, std::shared_ptr<SimulatedKey> key);
    std::shared_ptr<SimulatedKey> keyIn(const std::string& name) const;

    // Faults.
    void setServiceMissing(bool missing) { serviceMissing_ = missing; }
    // Another program holds the reader's card with exclusive access: connecting answers
    // SCARD_E_SHARING_VIOLATION, as pcscd does, until it lets go.
    void holdExclusively(const std::string& name, bool held);
    // Stopping ends every context established so far for good, as real pcscd does;
    // starting again serves new contexts only.
    void stopService();
    void startService();
    // The n-th transmit from now (1 = the next one) fails with `result` and never
    // reaches the card.
    void failTransmitAt(int n, LONG result = SCARD_E_COMM_DATA_LOST);
    // Stops the service, or takes the card out of its reader, right after the n-th
    // transmit from now has been answered.
    void stopServiceAfterTransmit(int n);
    void removeCardAfterTransmit(int n);
    // Takes the card out of its reader right after the next command with instruction
    // `ins` has been answered (the key pulled once it acted on that command).
    void removeCardAfterInstruction(std::uint8_t ins);

    // Observations.
    int transmitCount() const;
    int openHandleCount() const;
    int openContextCount() const;
    int connectCount() const;
    int disconnectCount() const;

    LONG establishContext(DWORD scope, SCARDCONTEXT* context) override;
    LONG releaseContext(SCARDCONTEXT context) override;
    LONG listReaders(SCARDCONTEXT context, std::vector<std::string>& names) override;
    LONG connect(SCARDCONTEXT context, const std::string& reader, DWORD shareMode,
                 DWORD preferredProtocols, SCARDHANDLE* card, DWORD* activeProtocol) override;
    LONG transmit(SCARDHANDLE card, DWORD protocol, const std::uint8_t* command, DWORD commandLength,
                  std::uint8_t* response, DWORD* responseLength) override;
    LONG disconnect(SCARDHANDLE card, DWORD disposition) override;
    // As pcscd: while one handle holds a transaction, the commands and transactions of the
    // reader's other handles are refused (pcscd makes them wait; one thread cannot).
    // Ending a transaction or disconnecting with SCARD_RESET_CARD or SCARD_UNPOWER_CARD
    // resets the card; every handle open on it then answers SCARD_W_RESET_CARD, the one
    // that reset it included.
    LONG beginTransaction(SCARDHANDLE card) override;
    LONG endTransaction(SCARDHANDLE card, DWORD disposition) override;
    // As pcsc-lite 1.9.9: a reader's event state is SCARD_STATE_PRESENT or SCARD_STATE_EMPTY
    // with an insertion counter in the high word; an unknown reader answers
    // SCARD_STATE_UNKNOWN | SCARD_STATE_IGNORE; the notification reader changes when the
    // reader set changed since the call began. A wait ended by the service stopping answers
    // SCARD_F_COMM_ERROR; a call on a context of a stopped service SCARD_E_NO_SERVICE.
    LONG getStatusChange(SCARDCONTEXT context, DWORD timeoutMs, PcscReaderState* states,
                         DWORD count) override;
    LONG cancel(SCARDCONTEXT context) override;
    // How many status-change calls are waiting now.
    int waitingCount() const;

private:
    struct Reader {
        std::string name;
        std::shared_ptr<SimulatedKey> key;
        int insertion = 0;  // changes whenever the card is taken out or put in
        bool heldExclusively = false;
        int resets = 0;     // changes whenever the card is reset
        SCARDHANDLE transaction = 0;  // the handle holding a transaction, 0 when none
    };
    struct Handle {
        std::string reader;
        int insertion = 0;
        int resets = 0;
    };
    Reader* findReader(const std::string& name);
    // The reader of an open handle whose card is still the one it connected to, or the
    // result that refuses the call.
    LONG checkHandle(SCARDHANDLE card, Reader*& reader);
    void resetCard(Reader& reader, DWORD disposition);
    LONG checkContext(SCARDCONTEXT context) const;
    void afterTransmit();
    void stopServiceLocked();
    // Fills in the event states; true when one of them differs from the caller's.
    bool fillStates(PcscReaderState* states, DWORD count, int readerSetAtStart);

    // The lock and the waits' wake-up (readers, cards, the service or a cancel changed).
    // Each object keeps its own: assigning a fresh service to an old one moves neither.
    struct Sync {
        std::mutex mutex;
        std::condition_variable changed;
        Sync() = default;
        Sync(Sync&&) noexcept {}
        Sync& operator=(Sync&&) noexcept { return *this; }
    };
    mutable Sync sync_;
    int readerSet_ = 0;                // counts additions and removals of readers
    std::map<SCARDCONTEXT, int> waiting_;  // context → status-change calls waiting on it
    std::set<SCARDCONTEXT> cancelled_;

    std::vector<Reader> readers_;
    bool serviceMissing_ = false;
    bool serviceStopped_ = false;
    int serviceGeneration_ = 0;
    std::map<SCARDCONTEXT, int> contexts_;  // context → service generation it was made in
    std::map<SCARDHANDLE, Handle> handles_;
    SCARDCONTEXT nextContext_ = 0x1000;
    SCARDHANDLE nextHandle_ = 0x2000;
    int transmitCount_ = 0;
    int connectCount_ = 0;
    int disconnectCount_ = 0;
    int failAt_ = 0;
    LONG failResult_ = SCARD_S_SUCCESS;
    int stopAfter_ = 0;
    int removeAfter_ = 0;
    int removeAfterIns_ = -1;
    std::string lastTransmitReader_;
};

}  // namespace sim
