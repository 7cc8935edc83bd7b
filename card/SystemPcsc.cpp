/*
 * Passes each PC/SC call on to the platform's SCard function and hands its result code back
 * unchanged, so callers judge errors themselves. Nothing is kept between calls. Only listing,
 * which turns the service's buffer into strings and frees it, and transmitting, which picks the
 * protocol header, do more than forward.
 */
#include "SystemPcsc.h"

#include "ReaderNames.h"

// Windows has an ANSI and a wide form of each call that takes reader names; the ANSI one
// is named, so that UNICODE changes nothing. pcsc-lite has only the one form.
#ifndef _WIN32
#define SCardListReadersA SCardListReaders
#define SCardConnectA SCardConnect
#define SCardGetStatusChangeA SCardGetStatusChange
#endif

LONG SystemPcsc::establishContext(DWORD scope, SCARDCONTEXT* context) {
    return SCardEstablishContext(scope, nullptr, nullptr, context);
}

LONG SystemPcsc::releaseContext(SCARDCONTEXT context) { return SCardReleaseContext(context); }

LONG SystemPcsc::listReaders(SCARDCONTEXT context, std::vector<std::string>& names) {
    names.clear();
    LPSTR list = nullptr;
    // With this value in length the service allocates the list: the third argument is then the
    // address of a pointer, hence the cast, and length comes back as the list's size.
    DWORD length = SCARD_AUTOALLOCATE;
    const LONG rv = SCardListReadersA(context, nullptr, reinterpret_cast<LPSTR>(&list), &length);
    if (rv == SCARD_S_SUCCESS && list != nullptr) names = splitReaderList(list, length);
    // The names are copies by now. The memory belongs to this context, so it is freed before the
    // caller can release that.
    if (list != nullptr) SCardFreeMemory(context, list);
    return rv;
}

LONG SystemPcsc::connect(SCARDCONTEXT context, const std::string& reader, DWORD shareMode,
                         DWORD preferredProtocols, SCARDHANDLE* card, DWORD* activeProtocol) {
    return SCardConnectA(context, reader.c_str(), shareMode, preferredProtocols, card, activeProtocol);
}

LONG SystemPcsc::transmit(SCARDHANDLE card, DWORD protocol, const std::uint8_t* command,
                          DWORD commandLength, std::uint8_t* response, DWORD* responseLength) {
    // Any protocol other than T=0 is sent as T=1.
    const SCARD_IO_REQUEST* pci = protocol == SCARD_PROTOCOL_T0 ? SCARD_PCI_T0 : SCARD_PCI_T1;
    return SCardTransmit(card, pci, command, commandLength, nullptr, response, responseLength);
}

LONG SystemPcsc::disconnect(SCARDHANDLE card, DWORD disposition) {
    return SCardDisconnect(card, disposition);
}

LONG SystemPcsc::beginTransaction(SCARDHANDLE card) { return SCardBeginTransaction(card); }

LONG SystemPcsc::endTransaction(SCARDHANDLE card, DWORD disposition) {
    return SCardEndTransaction(card, disposition);
}

LONG SystemPcsc::getStatusChange(SCARDCONTEXT context, DWORD timeoutMs, PcscReaderState* states,
                                 DWORD count) {
    return SCardGetStatusChangeA(context, timeoutMs, states, count);
}

LONG SystemPcsc::cancel(SCARDCONTEXT context) { return SCardCancel(context); }
