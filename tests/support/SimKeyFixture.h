#pragma once
#include "ApduText.h"
#include "CardConnection.h"
#include "sim/KeyFactory.h"
#include "sim/SimulatedPcsc.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

// One simulated key with every application, in one reader, and a card connection to it.
struct SimKeyFixture {
    using Bytes = std::vector<std::uint8_t>;
    static constexpr const char* kReader = "Halvorn Ombrel FIDO2 Security Key 00 00";

    sim::SimulatedPcsc pcsc;
    std::shared_ptr<sim::SimulatedKey> key{sim::makeSimulatedKey()};
    SCARDCONTEXT context = 0;
    std::unique_ptr<CardConnection> card;

    SimKeyFixture() {
        pcsc.addReader(kReader, key);
        pcsc.establishContext(SCARD_SCOPE_SYSTEM, &context);
        card = std::make_unique<CardConnection>(pcsc, context, kReader);
    }

    // Commands the key received, from the n-th on.
    const std::vector<Bytes>& received() const { return key->received(); }
    std::string state(const std::string& name) const {
        const auto s = key->state();
        const auto it = s.find(name);
        return it == s.end() ? std::string() : it->second;
    }
    QString stateUpper(const std::string& name) const { return QString::fromStdString(state(name)).toUpper(); }
    // Sets one value of the key's state (e.g. a data object another program left); the
    // others stay.
    void setState(const std::string& name, const std::string& value) {
        auto s = key->state();
        s[name] = value;
        key->setState(s);
    }
};

inline SimKeyFixture::Bytes hexBytes(const char* text) { return apdutext::hx(QString::fromLatin1(text)); }
