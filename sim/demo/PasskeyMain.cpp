// ombrel-sim-passkey --key-state DIR --site SITE --user NAME [--name DISPLAY NAME] [--protection 1|2|3]
//
// Makes a passkey on the demo key's simulated authenticator (DIR/fido.state) through
// libfido2, as a browser would, so the passkeys page has something to show. When the key has
// a FIDO2 PIN, the PIN is read from the first line of standard input. Run it while the demo
// window is closed: the window reads the state file when it starts.
#include "sim/fido/PlatformCredential.h"
#include "sim/fido/SoftAuthenticator.h"
#include "sim/fido/SoftFidoTransport.h"

#include <fido.h>
#include <openssl/crypto.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char kFidoStateFile[] = "/fido.state";
constexpr std::size_t kPinBufferSize = 128;

int usage() {
    std::fprintf(stderr, "usage: ombrel-sim-passkey --key-state DIR --site SITE --user NAME [--name DISPLAY NAME]\n"
                         "       [--protection 1|2|3] (the credProtect level asked)\n"
                         "       (the FIDO2 PIN, when one is set, on standard input)\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string stateDir;
    sim::PlatformCredentialRequest request;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--key-state") stateDir = argv[i + 1];
        else if (option == "--site") request.rpId = argv[i + 1];
        else if (option == "--user") request.userName = argv[i + 1];
        else if (option == "--name") request.displayName = argv[i + 1];
        else if (option == "--protection" && std::strlen(argv[i + 1]) == 1 && argv[i + 1][0] >= '1' && argv[i + 1][0] <= '3')
            request.protection = argv[i + 1][0] - '0';
        else return usage();
    }
    if (argc % 2 == 0 || stateDir.empty() || request.rpId.empty() || request.userName.empty()) return usage();
    request.rpName = request.rpId;
    request.userId = "user:" + request.userName.substr(0, 59);

    sim::SoftAuthenticator key;
    if (!key.useStateFile(stateDir + kFidoStateFile)) {
        std::fprintf(stderr, "ombrel-sim-passkey: %s%s cannot be used\n", stateDir.c_str(), kFidoStateFile);
        return 1;
    }
    char pin[kPinBufferSize] = {};
    if (key.hasPin()) {
        if (std::fgets(pin, sizeof pin, stdin) == nullptr) {
            std::fprintf(stderr, "ombrel-sim-passkey: the key has a FIDO2 PIN; give it on standard input\n");
            return 1;
        }
        pin[std::strcspn(pin, "\r\n")] = '\0';
    }
    fido_init(0);
    sim::SoftFidoPort port(key);
    const int r = sim::makePlatformCredential(port.path(), request, key.hasPin() ? pin : nullptr);
    OPENSSL_cleanse(pin, sizeof pin);
    if (r != FIDO_OK) {
        std::fprintf(stderr, "ombrel-sim-passkey: %s\n", fido_strerr(r));
        return 1;
    }
    std::printf("passkey for %s on %s made\n", request.userName.c_str(), request.rpId.c_str());
    return 0;
}
