/*
 * Wraps libfido2's handles and result objects so that tests get plain values and need not free
 * anything. A Device is opened by the path of a simulated port, and its open field must be FIDO_OK
 * before metadata and credentials are asked through it. Both copy what they need out of libfido2's
 * objects before freeing them.
 */
#pragma once
// libfido2 on the simulated authenticator for the tests: one handle opened through the
// in-process transport, and credential management's answers collected.
#include "sim/fido/SoftFidoTransport.h"

#include <QList>
#include <QStringList>

#include <fido.h>
#include <fido/credman.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fidotest {

// One libfido2 handle opened through the simulated transport.
struct Device {
    fido_dev_t* dev = fido_dev_new();
    int open = FIDO_ERR_INTERNAL;
    explicit Device(const std::string& path) {
        if (fido_dev_set_io_functions(dev, sim::softFidoIo()) == FIDO_OK) open = fido_dev_open(dev, path.c_str());
    }
    ~Device() {
        // Only an opened handle is closed, but the handle is freed either way.
        if (open == FIDO_OK) fido_dev_close(dev);
        fido_dev_free(&dev);
    }
};

struct Metadata {
    int result;
    std::uint64_t existing = 0, remaining = 0;
};

inline Metadata metadata(Device& d, const char* pin) {
    fido_credman_metadata_t* m = fido_credman_metadata_new();
    Metadata out{fido_credman_get_dev_metadata(d.dev, m, pin)};
    out.existing = fido_credman_rk_existing(m);
    out.remaining = fido_credman_rk_remaining(m);
    fido_credman_metadata_free(&m);
    return out;
}

struct Listed {
    int result;
    QStringList users;                        // "name|display name"
    std::vector<std::vector<unsigned char>> ids;
    QList<int> protections;                   // each one's credProtect level, as listed
};

inline Listed credentials(Device& d, const char* rpId, const char* pin) {
    fido_credman_rk_t* rk = fido_credman_rk_new();
    Listed out{fido_credman_get_dev_rk(d.dev, rpId, rk, pin), {}, {}, {}};
    for (std::size_t i = 0; out.result == FIDO_OK && i < fido_credman_rk_count(rk); ++i) {
        const fido_cred_t* c = fido_credman_rk(rk, i);
        const char* display = fido_cred_display_name(c);
        // libfido2 gives a null pointer for a missing display name.
        out.users << QString::fromUtf8(fido_cred_user_name(c)) + '|' + QString::fromUtf8(display ? display : "");
        out.ids.emplace_back(fido_cred_id_ptr(c), fido_cred_id_ptr(c) + fido_cred_id_len(c));
        out.protections << fido_cred_prot(c);
        // An ES256 public key is 64 bytes, 32 for each coordinate. Anything else turns the result
        // into -1000, which is no libfido2 code, and ends the loop.
        if (fido_cred_pubkey_len(c) != 64 || fido_cred_type(c) != COSE_ES256) out.result = -1000;
    }
    fido_credman_rk_free(&rk);
    return out;
}

}  // namespace fidotest
