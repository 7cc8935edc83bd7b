#pragma once
#include "PcscApi.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A service as the manager reaches it, calling `afterTransmit` right after each exchange
// (with the handle, the command, the result and the answer), so a test can act as another
// program between two exchanges of the manager.
class TransmitHook : public PcscApi {
public:
    using Observer = std::function<void(SCARDHANDLE card, const std::uint8_t* command, DWORD length, LONG result,
                                        const std::uint8_t* response, DWORD responseLength)>;
    explicit TransmitHook(PcscApi& inner) : inner_(inner) {}
    Observer afterTransmit;

    LONG establishContext(DWORD scope, SCARDCONTEXT* context) override { return inner_.establishContext(scope, context); }
    LONG releaseContext(SCARDCONTEXT context) override { return inner_.releaseContext(context); }
    LONG listReaders(SCARDCONTEXT context, std::vector<std::string>& names) override {
        return inner_.listReaders(context, names);
    }
    LONG connect(SCARDCONTEXT context, const std::string& reader, DWORD share, DWORD protocols, SCARDHANDLE* card,
                 DWORD* active) override {
        return inner_.connect(context, reader, share, protocols, card, active);
    }
    LONG transmit(SCARDHANDLE card, DWORD protocol, const std::uint8_t* command, DWORD length, std::uint8_t* response,
                  DWORD* responseLength) override {
        const LONG rv = inner_.transmit(card, protocol, command, length, response, responseLength);
        if (afterTransmit) afterTransmit(card, command, length, rv, response, rv == SCARD_S_SUCCESS ? *responseLength : 0);
        return rv;
    }
    LONG disconnect(SCARDHANDLE card, DWORD disposition) override { return inner_.disconnect(card, disposition); }
    LONG beginTransaction(SCARDHANDLE card) override { return inner_.beginTransaction(card); }
    LONG endTransaction(SCARDHANDLE card, DWORD disposition) override { return inner_.endTransaction(card, disposition); }

private:
    PcscApi& inner_;
};
