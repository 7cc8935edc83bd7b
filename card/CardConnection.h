#pragma once
#include "PcscApi.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

// One PC/SC card channel: connect, exchange APDUs one at a time, disconnect. Keeps the
// result of its last step in lastResult(); never judges status words.
class CardConnection {
public:
    CardConnection(PcscApi& pcsc, SCARDCONTEXT context, std::string readerName);
    // A handle still held is released (leaving the card).
    ~CardConnection();
    CardConnection(const CardConnection&) = delete;
    CardConnection& operator=(const CardConnection&) = delete;

    // A handle still held from an operation that ended without disconnecting is released
    // first, so no card handle leaks.
    LONG connect(DWORD shareMode, DWORD preferredProtocols);
    // responseLength: capacity on entry, bytes received on return.
    LONG transmit(const std::uint8_t* command, std::size_t commandLength, std::uint8_t* response,
                  DWORD* responseLength);
    LONG disconnect(DWORD disposition);
    // A PC/SC transaction on the open handle: until it ends, no other program's command
    // reaches the card.
    LONG beginTransaction();
    LONG endTransaction(DWORD disposition);
    // Disconnects a held handle leaving the card; drops the result, traces nothing.
    void releaseCard();

    LONG lastResult() const { return lastResult_; }
    SCARDHANDLE cardHandle() const { return cardHandle_; }
    DWORD activeProtocol() const { return activeProtocol_; }
    const std::string& readerName() const { return readerName_; }
    SCARDCONTEXT context() const { return context_; }

    // Diagnosis only: nothing in the manager turns these on.
    void setTraceResults(bool on) { traceResults_ = on; }
    void setTraceApdus(bool on) { traceApdus_ = on; }

    // Whether the card now in the reader is the key the person chose (a key swapped into the
    // same port keeps the reader's name). Run by CardTransaction right after the transaction
    // begins, before anything is unlocked or changed; it exchanges over the open handle and
    // neither connects nor disconnects. None set: every card is taken.
    using KeyCheck = std::function<bool(CardConnection&)>;
    void setKeyCheck(KeyCheck check) { keyCheck_ = std::move(check); }
    const KeyCheck& keyCheck() const { return keyCheck_; }
    // The last transaction was refused because the card answered as another key; cleared
    // when the next transaction begins, or by the one who reads it.
    bool otherKey() const { return otherKey_; }
    void setOtherKey(bool other) { otherKey_ = other; }

    // The convenience every operation uses: shared access, T=0 or T=1.
    LONG connectShared() { return connect(SCARD_SHARE_SHARED, SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1); }
    LONG disconnectLeave() { return disconnect(SCARD_LEAVE_CARD); }

private:
    void traceResult(const char* call, LONG result);
    void traceBytes(const char* prefix, const std::uint8_t* bytes, std::size_t count);

    PcscApi& pcsc_;
    SCARDCONTEXT context_;
    std::string readerName_;
    SCARDHANDLE cardHandle_ = 0;
    DWORD activeProtocol_ = 0;
    LONG lastResult_ = SCARD_S_SUCCESS;
    bool traceResults_ = false;
    bool traceApdus_ = false;
    KeyCheck keyCheck_;
    bool otherKey_ = false;
};
