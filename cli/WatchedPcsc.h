#pragma once
#include "PcscApi.h"

#include <QString>

namespace cli {

// Passes every call on to the real PC/SC implementation and remembers the first failure
// of a connect or an exchange, so a command can tell "the key said no" (every exchange
// went through) from "the key or the service could not be reached".
class WatchedPcsc final : public PcscApi {
public:
    explicit WatchedPcsc(PcscApi& inner) : inner_(inner) {}

    void forget() { failure_ = SCARD_S_SUCCESS; }
    bool failed() const { return failure_ != SCARD_S_SUCCESS; }
    LONG failure() const { return failure_; }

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
    LONG note(LONG result);

    PcscApi& inner_;
    LONG failure_ = SCARD_S_SUCCESS;
};

// A PC/SC result as a person reads it: the service's own words and the code.
QString pcscErrorText(LONG result);

}  // namespace cli
