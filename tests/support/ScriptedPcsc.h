#pragma once
#include "PcscApi.h"

#include <cstdint>
#include <deque>
#include <vector>

// One reader whose card gives scripted answers in order, for tests of how the manager
// reads answers a well-behaved key would never give. Records every command.
class ScriptedPcsc final : public PcscApi {
public:
    using Bytes = std::vector<std::uint8_t>;
    std::deque<Bytes> answers;          // next answer first; an empty deque fails the transmit
    std::vector<Bytes> commands;        // every command received
    LONG connectResult = SCARD_S_SUCCESS;
    int disconnects = 0;
    std::vector<DWORD> dispositions;    // of every disconnect and transaction end, in order
    int transactions = 0;               // begun
    bool inTransaction = false;

    LONG establishContext(DWORD, SCARDCONTEXT* c) override { *c = 1; return SCARD_S_SUCCESS; }
    LONG releaseContext(SCARDCONTEXT) override { return SCARD_S_SUCCESS; }
    LONG listReaders(SCARDCONTEXT, std::vector<std::string>& names) override {
        names = {"Halvorn Ombrel FIDO2 Security Key 00 00"};
        return SCARD_S_SUCCESS;
    }
    LONG connect(SCARDCONTEXT, const std::string&, DWORD, DWORD, SCARDHANDLE* h, DWORD* p) override {
        if (connectResult != SCARD_S_SUCCESS) return connectResult;
        *h = 7;
        *p = SCARD_PROTOCOL_T1;
        return SCARD_S_SUCCESS;
    }
    LONG transmit(SCARDHANDLE, DWORD, const std::uint8_t* cmd, DWORD len, std::uint8_t* resp,
                  DWORD* respLen) override {
        commands.emplace_back(cmd, cmd + len);
        if (answers.empty()) return SCARD_E_COMM_DATA_LOST;
        Bytes a = answers.front();
        answers.pop_front();
        if (a.size() > *respLen) return SCARD_E_INSUFFICIENT_BUFFER;
        for (std::size_t i = 0; i < a.size(); ++i) resp[i] = a[i];
        *respLen = static_cast<DWORD>(a.size());
        return SCARD_S_SUCCESS;
    }
    LONG disconnect(SCARDHANDLE, DWORD disposition) override {
        ++disconnects;
        dispositions.push_back(disposition);
        inTransaction = false;
        return SCARD_S_SUCCESS;
    }
    LONG beginTransaction(SCARDHANDLE) override {
        ++transactions;
        inTransaction = true;
        return SCARD_S_SUCCESS;
    }
    LONG endTransaction(SCARDHANDLE, DWORD disposition) override {
        if (!inTransaction) return SCARD_E_NOT_TRANSACTED;
        inTransaction = false;
        dispositions.push_back(disposition);
        return SCARD_S_SUCCESS;
    }
};
