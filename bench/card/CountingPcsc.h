#pragma once
// PcscApi in front of another one (the system's pcscd here) that counts every call the
// manager makes and, while recording, keeps the card exchanges so the same sequence can
// later be sent bare, without the manager around it.
#include "PcscApi.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct PcscCounts {
    int transmits = 0;
    int connects = 0;
    int disconnects = 0;
    int listings = 0;
    int contexts = 0;  // establish and release
    int transactions = 0;  // begin and end

    int serviceCalls() const { return transmits + connects + disconnects + listings + contexts + transactions; }
    PcscCounts operator-(const PcscCounts& earlier) const;
};

// One step of a recorded card operation.
struct CardStep {
    enum class Kind { Connect, Transmit, Disconnect, BeginTransaction, EndTransaction } kind;
    std::string reader;              // Connect
    DWORD shareMode = 0;             // Connect
    DWORD protocols = 0;             // Connect
    std::vector<std::uint8_t> bytes; // Transmit: the command
    DWORD disposition = 0;           // Disconnect, EndTransaction
};

class CountingPcsc final : public PcscApi {
public:
    explicit CountingPcsc(PcscApi& inner) : inner_(inner) {}
    ~CountingPcsc() override;

    const PcscCounts& counts() const { return counts_; }
    // Keeps the steps of what follows until takeRecording().
    void startRecording();
    // The steps kept since startRecording(); the caller wipes them (wipeSteps) when done.
    std::vector<CardStep> takeRecording();

    LONG establishContext(DWORD scope, SCARDCONTEXT* context) override;
    LONG releaseContext(SCARDCONTEXT context) override;
    LONG listReaders(SCARDCONTEXT context, std::vector<std::string>& names) override;
    LONG connect(SCARDCONTEXT context, const std::string& reader, DWORD shareMode, DWORD preferredProtocols,
                 SCARDHANDLE* card, DWORD* activeProtocol) override;
    LONG transmit(SCARDHANDLE card, DWORD protocol, const std::uint8_t* command, DWORD commandLength,
                  std::uint8_t* response, DWORD* responseLength) override;
    LONG disconnect(SCARDHANDLE card, DWORD disposition) override;
    LONG beginTransaction(SCARDHANDLE card) override;
    LONG endTransaction(SCARDHANDLE card, DWORD disposition) override;

private:
    PcscApi& inner_;
    PcscCounts counts_;
    bool recording_ = false;
    std::vector<CardStep> steps_;
};

// Recorded commands may carry secrets (a PIN change does): wipe them when done.
void wipeSteps(std::vector<CardStep>& steps);

// Sends `steps` through `pcsc` in a context of its own, as bare PC/SC calls. False when a
// connect fails; the answers are not judged.
bool replay(PcscApi& pcsc, SCARDCONTEXT context, const std::vector<CardStep>& steps);

}  // namespace bench
