/*
 * Makes one ES256 credential through libfido2 and checks the answer. The steps run in a fixed
 * order: allocate, pick the transport, open the device, fill in the request, make the credential,
 * verify it. The first error ends the run and is returned, while Handles releases what was
 * acquired.
 */
#include "sim/fido/PlatformCredential.h"

#include "sim/fido/SoftFidoTransport.h"

#include <fido.h>

#include <openssl/rand.h>

namespace sim {

namespace {

constexpr std::size_t kClientDataHashSize = 32;

struct Handles {
    fido_dev_t* dev = fido_dev_new();
    fido_cred_t* cred = fido_cred_new();
    // Set only after a successful open, so the destructor closes just what was opened, and does so
    // before freeing the device.
    bool opened = false;
    ~Handles() {
        if (opened) fido_dev_close(dev);
        fido_dev_free(&dev);
        fido_cred_free(&cred);
    }
};

const unsigned char* bytesOf(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

int makePlatformCredential(const std::string& path, const PlatformCredentialRequest& request, const char* pin) {
    Handles h;
    if (h.dev == nullptr || h.cred == nullptr) return FIDO_ERR_INTERNAL;
    unsigned char clientDataHash[kClientDataHashSize];
    // There is no real client data here, so random bytes take the place of its hash.
    if (RAND_bytes(clientDataHash, sizeof clientDataHash) != 1) return FIDO_ERR_INTERNAL;

    int r = FIDO_OK;
    // The I/O functions must be in place before the open, which already talks through them.
    if (isSoftFidoPath(path.c_str())) r = fido_dev_set_io_functions(h.dev, softFidoIo());
    if (r == FIDO_OK) r = fido_dev_open(h.dev, path.c_str());
    if (r != FIDO_OK) return r;
    h.opened = true;

    // An empty name is passed as null, which leaves it out of the request.
    const char* rpName = request.rpName.empty() ? nullptr : request.rpName.c_str();
    const char* userName = request.userName.empty() ? nullptr : request.userName.c_str();
    const char* displayName = request.displayName.empty() ? nullptr : request.displayName.c_str();
    // The chain stops at the first setter that fails, with its code left in `r`.
    if ((r = fido_cred_set_type(h.cred, COSE_ES256)) != FIDO_OK
        || (r = fido_cred_set_clientdata_hash(h.cred, clientDataHash, sizeof clientDataHash)) != FIDO_OK
        || (r = fido_cred_set_rp(h.cred, request.rpId.c_str(), rpName)) != FIDO_OK
        || (r = fido_cred_set_user(h.cred, bytesOf(request.userId), request.userId.size(), userName, displayName,
                                   nullptr))
               != FIDO_OK
        || (r = fido_cred_set_rk(h.cred, request.discoverable ? FIDO_OPT_TRUE : FIDO_OPT_OMIT)) != FIDO_OK
        || (request.protection != 0 && (r = fido_cred_set_prot(h.cred, request.protection)) != FIDO_OK))
        return r;
    if ((r = fido_dev_make_cred(h.dev, h.cred, pin)) != FIDO_OK) return r;
    return fido_cred_verify_self(h.cred);
}

}  // namespace sim
