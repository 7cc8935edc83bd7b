/*
 * Declares the stateless bridge from PcscApi to the real service: contexts and card handles go
 * back to the caller, who passes them into later calls and has to release them.
 */
#pragma once
#include "PcscApi.h"

// PcscApi on the platform's smart-card service (pcsc-lite's libpcsclite; winscard.dll on
// Windows).
class SystemPcsc final : public PcscApi {
public:
    LONG establishContext(DWORD scope, SCARDCONTEXT* context) override;
    LONG releaseContext(SCARDCONTEXT context) override;
    LONG listReaders(SCARDCONTEXT context, std::vector<std::string>& names) override;
    LONG connect(SCARDCONTEXT context, const std::string& reader, DWORD shareMode,
                 DWORD preferredProtocols, SCARDHANDLE* card, DWORD* activeProtocol) override;
    LONG transmit(SCARDHANDLE card, DWORD protocol, const std::uint8_t* command, DWORD commandLength,
                  std::uint8_t* response, DWORD* responseLength) override;
    LONG disconnect(SCARDHANDLE card, DWORD disposition) override;
    LONG beginTransaction(SCARDHANDLE card) override;
    LONG endTransaction(SCARDHANDLE card, DWORD disposition) override;
    // Replaces the base's SCARD_E_UNSUPPORTED_FEATURE answer, on which ReaderWatcher would end its
    // thread; cancel() is overridden too, so that its stop() can end an endless wait.
    LONG getStatusChange(SCARDCONTEXT context, DWORD timeoutMs, PcscReaderState* states,
                         DWORD count) override;
    LONG cancel(SCARDCONTEXT context) override;
};
