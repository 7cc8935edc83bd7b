#pragma once
// The PC/SC calls the manager makes, behind one interface: the system service in
// production, the simulated key in tests.
#include <winscard.h>

#include <cstdint>
#include <string>
#include <vector>

// One reader of a status-change wait. Windows names the ANSI layout explicitly, so that
// UNICODE changes nothing; pcsc-lite has only the one.
#ifdef _WIN32
using PcscReaderState = SCARD_READERSTATEA;
#else
using PcscReaderState = SCARD_READERSTATE;
#endif

class PcscApi {
public:
    virtual ~PcscApi() = default;

    virtual LONG establishContext(DWORD scope, SCARDCONTEXT* context) = 0;
    virtual LONG releaseContext(SCARDCONTEXT context) = 0;
    // All readers of all groups, in the order the service gives them. The service
    // allocates the list and the implementation gives it back before returning.
    virtual LONG listReaders(SCARDCONTEXT context, std::vector<std::string>& names) = 0;
    virtual LONG connect(SCARDCONTEXT context, const std::string& reader, DWORD shareMode,
                         DWORD preferredProtocols, SCARDHANDLE* card, DWORD* activeProtocol) = 0;
    // protocol picks the protocol control information (T=0 or T=1); no receive PCI.
    virtual LONG transmit(SCARDHANDLE card, DWORD protocol, const std::uint8_t* command,
                          DWORD commandLength, std::uint8_t* response, DWORD* responseLength) = 0;
    virtual LONG disconnect(SCARDHANDLE card, DWORD disposition) = 0;
    // The card is this handle's alone until endTransaction: commands of other handles
    // wait meanwhile (pcscd holds them until the transaction ends).
    virtual LONG beginTransaction(SCARDHANDLE card) = 0;
    // Does `disposition` to the card (SCARD_RESET_CARD resets it) while still holding it,
    // then lets the other handles in again.
    virtual LONG endTransaction(SCARDHANDLE card, DWORD disposition) = 0;

    // Waits until a reader of `states` differs from its dwCurrentState, `timeoutMs` passes
    // (INFINITE waits for good) or cancel() ends the wait; fills in each dwEventState. The
    // reader "\\?PnP?\Notification" changes when readers come or go. A service without
    // these calls answers SCARD_E_UNSUPPORTED_FEATURE.
    virtual LONG getStatusChange(SCARDCONTEXT context, DWORD timeoutMs, PcscReaderState* states,
                                 DWORD count) {
        (void)context, (void)timeoutMs, (void)states, (void)count;
        return SCARD_E_UNSUPPORTED_FEATURE;
    }
    // Ends a getStatusChange waiting on `context` (from another thread); a wait that starts
    // later is not affected.
    virtual LONG cancel(SCARDCONTEXT context) {
        (void)context;
        return SCARD_E_UNSUPPORTED_FEATURE;
    }
};

// The pseudo-reader whose state changes whenever a reader is added or removed.
inline constexpr const char kPnpNotificationReader[] = "\\\\?PnP?\\Notification";
