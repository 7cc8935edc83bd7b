#pragma once
#include "PcscApi.h"
#include "SimulatedKey.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace sim {

// PcscApi in process: readers that may hold simulated keys, and the faults a real
// service shows (missing, stopped, failing exchanges, cards pulled out).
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

    // Observations.
    int transmitCount() const { return transmitCount_; }
    int openHandleCount() const { return static_cast<int>(handles_.size()); }
    int openContextCount() const;
    int connectCount() const { return connectCount_; }
    int disconnectCount() const { return disconnectCount_; }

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

private:
    struct Reader {
        std::string name;
        std::shared_ptr<SimulatedKey> key;
        int insertion = 0;  // changes whenever the card is taken out or put in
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
    std::string lastTransmitReader_;
};

}  // namespace sim
