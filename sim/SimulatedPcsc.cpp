#include "SimulatedPcsc.h"

#include <algorithm>
#include <cstring>

namespace sim {

void SimulatedPcsc::addReader(const std::string& name, std::shared_ptr<SimulatedKey> key) {
    readers_.push_back(Reader{name, std::move(key), 0});
}

void SimulatedPcsc::removeReader(const std::string& name) {
    readers_.erase(std::remove_if(readers_.begin(), readers_.end(),
                                  [&](const Reader& r) { return r.name == name; }),
                   readers_.end());
}

void SimulatedPcsc::insertCard(const std::string& name, std::shared_ptr<SimulatedKey> key) {
    if (Reader* r = findReader(name)) {
        r->key = std::move(key);
        ++r->insertion;
        r->transaction = 0;
        if (r->key) r->key->reset();
    }
}

std::shared_ptr<SimulatedKey> SimulatedPcsc::keyIn(const std::string& name) const {
    for (const auto& r : readers_)
        if (r.name == name) return r.key;
    return nullptr;
}

void SimulatedPcsc::stopService() {
    serviceStopped_ = true;
    handles_.clear();
    for (auto& r : readers_) r.transaction = 0;
}

void SimulatedPcsc::startService() {
    serviceStopped_ = false;
    ++serviceGeneration_;
}

void SimulatedPcsc::failTransmitAt(int n, LONG result) {
    failAt_ = transmitCount_ + n;
    failResult_ = result;
}

void SimulatedPcsc::stopServiceAfterTransmit(int n) { stopAfter_ = transmitCount_ + n; }
void SimulatedPcsc::removeCardAfterTransmit(int n) { removeAfter_ = transmitCount_ + n; }

int SimulatedPcsc::openContextCount() const { return static_cast<int>(contexts_.size()); }

SimulatedPcsc::Reader* SimulatedPcsc::findReader(const std::string& name) {
    for (auto& r : readers_)
        if (r.name == name) return &r;
    return nullptr;
}

LONG SimulatedPcsc::checkContext(SCARDCONTEXT context) const {
    const auto it = contexts_.find(context);
    if (it == contexts_.end()) return SCARD_E_INVALID_HANDLE;
    if (serviceStopped_ || it->second != serviceGeneration_) return SCARD_E_NO_SERVICE;
    return SCARD_S_SUCCESS;
}

LONG SimulatedPcsc::establishContext(DWORD, SCARDCONTEXT* context) {
    if (serviceMissing_ || serviceStopped_) return SCARD_E_NO_SERVICE;
    *context = nextContext_++;
    contexts_[*context] = serviceGeneration_;
    return SCARD_S_SUCCESS;
}

LONG SimulatedPcsc::releaseContext(SCARDCONTEXT context) {
    return contexts_.erase(context) == 1 ? SCARD_S_SUCCESS : SCARD_E_INVALID_HANDLE;
}

LONG SimulatedPcsc::listReaders(SCARDCONTEXT context, std::vector<std::string>& names) {
    names.clear();
    if (const LONG rv = checkContext(context); rv != SCARD_S_SUCCESS) return rv;
    if (readers_.empty()) return SCARD_E_NO_READERS_AVAILABLE;
    for (const auto& r : readers_) names.push_back(r.name);
    return SCARD_S_SUCCESS;
}

LONG SimulatedPcsc::connect(SCARDCONTEXT context, const std::string& reader, DWORD,
                            DWORD preferredProtocols, SCARDHANDLE* card, DWORD* activeProtocol) {
    ++connectCount_;
    if (const LONG rv = checkContext(context); rv != SCARD_S_SUCCESS) return rv;
    Reader* r = findReader(reader);
    if (r == nullptr) return SCARD_E_UNKNOWN_READER;
    if (!r->key) return SCARD_E_NO_SMARTCARD;
    if ((preferredProtocols & SCARD_PROTOCOL_T1) == 0) return SCARD_E_PROTO_MISMATCH;
    *card = nextHandle_++;
    *activeProtocol = SCARD_PROTOCOL_T1;
    handles_[*card] = Handle{reader, r->insertion, r->resets};
    return SCARD_S_SUCCESS;
}

LONG SimulatedPcsc::checkHandle(SCARDHANDLE card, Reader*& reader) {
    if (serviceStopped_) return SCARD_E_NO_SERVICE;
    const auto h = handles_.find(card);
    if (h == handles_.end()) return SCARD_E_INVALID_HANDLE;
    reader = findReader(h->second.reader);
    if (reader == nullptr) return SCARD_E_READER_UNAVAILABLE;
    if (!reader->key || reader->insertion != h->second.insertion) return SCARD_W_REMOVED_CARD;
    if (reader->resets != h->second.resets) return SCARD_W_RESET_CARD;
    if (reader->transaction != 0 && reader->transaction != card) return SCARD_E_SHARING_VIOLATION;
    return SCARD_S_SUCCESS;
}

void SimulatedPcsc::resetCard(Reader& reader, DWORD disposition) {
    if (disposition != SCARD_RESET_CARD && disposition != SCARD_UNPOWER_CARD) return;
    if (reader.key) reader.key->reset();
    ++reader.resets;
}

LONG SimulatedPcsc::beginTransaction(SCARDHANDLE card) {
    Reader* r = nullptr;
    if (const LONG rv = checkHandle(card, r); rv != SCARD_S_SUCCESS) return rv;
    r->transaction = card;
    return SCARD_S_SUCCESS;
}

LONG SimulatedPcsc::endTransaction(SCARDHANDLE card, DWORD disposition) {
    Reader* r = nullptr;
    if (const LONG rv = checkHandle(card, r); rv != SCARD_S_SUCCESS) return rv;
    if (r->transaction != card) return SCARD_E_NOT_TRANSACTED;
    resetCard(*r, disposition);
    r->transaction = 0;
    return SCARD_S_SUCCESS;
}

LONG SimulatedPcsc::transmit(SCARDHANDLE card, DWORD, const std::uint8_t* command,
                             DWORD commandLength, std::uint8_t* response, DWORD* responseLength) {
    ++transmitCount_;
    Reader* r = nullptr;
    if (const LONG rv = checkHandle(card, r); rv != SCARD_S_SUCCESS) return rv;
    if (transmitCount_ == failAt_) return failResult_;
    if (command == nullptr || response == nullptr || responseLength == nullptr)
        return SCARD_E_INVALID_PARAMETER;

    const Bytes answer = r->key->transmit(command, commandLength);
    lastTransmitReader_ = r->name;
    if (answer.size() > *responseLength) {
        afterTransmit();
        return SCARD_E_INSUFFICIENT_BUFFER;
    }
    std::memcpy(response, answer.data(), answer.size());
    *responseLength = static_cast<DWORD>(answer.size());
    afterTransmit();
    return SCARD_S_SUCCESS;
}

void SimulatedPcsc::afterTransmit() {
    if (transmitCount_ == stopAfter_) stopService();
    if (transmitCount_ == removeAfter_) {
        if (Reader* r = findReader(lastTransmitReader_)) {
            r->key.reset();
            ++r->insertion;
            r->transaction = 0;
        }
    }
}

LONG SimulatedPcsc::disconnect(SCARDHANDLE card, DWORD disposition) {
    ++disconnectCount_;
    if (serviceStopped_) return SCARD_E_NO_SERVICE;
    const auto h = handles_.find(card);
    if (h == handles_.end()) return SCARD_E_INVALID_HANDLE;
    if (Reader* r = findReader(h->second.reader)) {
        if (r->transaction == card) r->transaction = 0;
        if (r->key && r->insertion == h->second.insertion) resetCard(*r, disposition);
    }
    handles_.erase(h);
    return SCARD_S_SUCCESS;
}

}  // namespace sim
