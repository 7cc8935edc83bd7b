// Card answers, whatever a card sends: the PIV answer judgement, GET RESPONSE chaining,
// the certificate-object walk, the Key History, the identity reads and the card
// authentication key check.
#include "FuzzInput.h"
#include "PivApplet.h"
#include "SlotKeyCheck.h"
#include "TokenIdentity.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <deque>

namespace {
// A card that answers each command with the next piece of the input.
class FuzzCard final : public PcscApi {
public:
    explicit FuzzCard(FuzzInput& input) : input_(input) {}
    LONG establishContext(DWORD, SCARDCONTEXT* c) override { *c = 1; return SCARD_S_SUCCESS; }
    LONG releaseContext(SCARDCONTEXT) override { return SCARD_S_SUCCESS; }
    LONG listReaders(SCARDCONTEXT, std::vector<std::string>&) override { return SCARD_S_SUCCESS; }
    LONG connect(SCARDCONTEXT, const std::string&, DWORD, DWORD, SCARDHANDLE* h, DWORD* p) override {
        *h = 1;
        *p = SCARD_PROTOCOL_T1;
        return SCARD_S_SUCCESS;
    }
    LONG transmit(SCARDHANDLE, DWORD, const std::uint8_t*, DWORD, std::uint8_t* response, DWORD* length) override {
        if (input_.empty()) return SCARD_E_COMM_DATA_LOST;
        const auto answer = input_.piece();
        if (answer.size() > *length) return SCARD_E_INSUFFICIENT_BUFFER;
        for (std::size_t i = 0; i < answer.size(); ++i) response[i] = answer[i];
        *length = static_cast<DWORD>(answer.size());
        return SCARD_S_SUCCESS;
    }
    LONG disconnect(SCARDHANDLE, DWORD) override { return SCARD_S_SUCCESS; }
    LONG beginTransaction(SCARDHANDLE) override { return SCARD_S_SUCCESS; }
    LONG endTransaction(SCARDHANDLE, DWORD) override { return SCARD_S_SUCCESS; }

private:
    FuzzInput& input_;
};
// A certificate of an RSA-2048 key, made once: the key check opens the card's result with it.
X509* rsaCertificate() {
    static X509* const certificate = [] {
        X509* c = X509_new();
        EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048));
        X509_set_pubkey(c, key);
        EVP_PKEY_free(key);
        return c;
    }();
    return certificate;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    FuzzCard pcsc(input);
    CardConnection card(pcsc, 1, "fuzz");
    card.connectShared();
    piv::PivApplet applet(card);
    const std::uint8_t key[24] = {};
    std::vector<std::uint8_t> out(1 + input.word() % 4096);

    switch (input.byte() % 8) {
    case 0: applet.pivReadCert(0x9A, out.data(), out.size()); break;
    case 1: applet.pivAuthenticate(key); break;
    case 2: applet.pivCountCerts(); break;
    case 3: identity::readSerialNumber(card); break;
    case 4: identity::readVersion(card); break;
    case 5: health::cardAuthenticationKeyOf(&card, rsaCertificate()); break;
    case 6: applet.readKeyHistory(); break;
    default: identity::readModelType(card, 0); break;
    }
    const auto object = input.rest();
    piv::extractCertificate(object.data(), object.size(), out.data(), out.size());
    piv::parseKeyHistory(object.data(), object.size());
    return 0;
}
