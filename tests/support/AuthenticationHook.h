#pragma once
#include "PcscApi.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A service as the manager reaches it, calling `afterAuthentication` right after the card
// accepted the management key, so a test can let another program try that authority.
class AuthenticationHook final : public PcscApi {
public:
    explicit AuthenticationHook(PcscApi& inner) : inner_(inner) {}
    std::function<void()> afterAuthentication;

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
        // 00 87 03 9B: the answer to the card's challenge; 90 00: the key was right.
        const bool authenticated = rv == SCARD_S_SUCCESS && length > 3 && command[1] == 0x87 && command[2] == 0x03 &&
                                   *responseLength >= 2 && response[*responseLength - 2] == 0x90;
        if (authenticated && afterAuthentication) afterAuthentication();
        return rv;
    }
    LONG disconnect(SCARDHANDLE card, DWORD disposition) override { return inner_.disconnect(card, disposition); }
    LONG beginTransaction(SCARDHANDLE card) override { return inner_.beginTransaction(card); }
    LONG endTransaction(SCARDHANDLE card, DWORD disposition) override { return inner_.endTransaction(card, disposition); }

private:
    PcscApi& inner_;
};
