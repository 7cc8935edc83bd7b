#pragma once
#include <string>

// The platform's side of making a passkey, through libfido2 itself, as a browser would: for
// tests and for preparing the demo key. The simulated authenticator is reached through
// softFidoIo() when `path` is one of its ports.
namespace sim {

struct PlatformCredentialRequest {
    std::string rpId;
    std::string rpName;
    std::string userId;        // the user handle's bytes
    std::string userName;
    std::string displayName;
    bool discoverable = true;
    int protection = 0;        // the credProtect level asked (FIDO_CRED_PROT_*); 0 asks none
};

// fido_dev_make_cred with ES256 (and the PIN when `pin` is not null), then fido_cred_verify_self
// on the answer: FIDO_OK, or the first libfido2 error.
int makePlatformCredential(const std::string& path, const PlatformCredentialRequest& request, const char* pin);

}  // namespace sim
