#pragma once
#include "TransmitHook.h"

// A service as the manager reaches it, calling `afterAuthentication` right after the card
// accepted the management key, so a test can let another program try that authority.
class AuthenticationHook final : public TransmitHook {
public:
    explicit AuthenticationHook(PcscApi& inner) : TransmitHook(inner) {
        afterTransmit = [this](SCARDHANDLE, const std::uint8_t* command, DWORD length, LONG rv,
                               const std::uint8_t* response, DWORD responseLength) {
            // 00 87 03 9B: the answer to the card's challenge; 90 00: the key was right.
            const bool authenticated = rv == SCARD_S_SUCCESS && length > 3 && command[1] == 0x87 &&
                                       command[2] == 0x03 && responseLength >= 2 &&
                                       response[responseLength - 2] == 0x90;
            if (authenticated && afterAuthentication) afterAuthentication();
        };
    }
    std::function<void()> afterAuthentication;
};
