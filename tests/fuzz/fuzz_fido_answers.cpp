// Authenticator answers, whatever a key sends: the manager's FIDO2 reads through libfido2 —
// getInfo while opening, the details, the passkey listing with a PIN and a delete. The
// CTAPHID framing is answered soundly here, so that each CBOR answer, the next piece of the
// input, reaches libfido2's parsers and the manager's code behind them.
#include "AuthenticatorInfo.h"
#include "FidoScreenValues.h"
#include "FuzzInput.h"
#include "Passkeys.h"

#include <fido.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <vector>

namespace {

constexpr std::size_t kReport = 64;
constexpr std::size_t kInitPayload = kReport - 7;
constexpr std::size_t kContPayload = kReport - 5;
constexpr std::size_t kMaxMessage = kInitPayload + 128 * kContPayload;
constexpr std::uint8_t kInit = 0x06;
constexpr std::uint8_t kCbor = 0x10;
constexpr std::uint8_t kError = 0x3F;
constexpr std::uint8_t kInitFlag = 0x80;
constexpr std::uint8_t kNewCid[4] = {0x01, 0x02, 0x03, 0x04};
constexpr char kPin[] = "1234";

FuzzInput* answers = nullptr;

// libcbor, beneath libfido2, allocates a definite-length array or map whole before reading
// its items: an answer that declares billions of them asks for that much memory at once. The
// allocation fails and libfido2 reports an error, but under the sanitizer that is an abort of
// its own; such answers are replaced by an error status, and every other answer goes through.
// (Walks the CBOR heads only; each declared item takes at least one byte of what remains.)
bool declaresMoreThanItHolds(const std::vector<std::uint8_t>& cbor) {
    std::size_t pos = 1;   // after the status byte
    std::size_t pending = cbor.size() > 1 ? 1 : 0;
    while (pending > 0 && pos < cbor.size()) {
        --pending;
        const std::uint8_t major = cbor[pos] >> 5, info = cbor[pos] & 0x1F;
        ++pos;
        std::uint64_t value = info;
        if (info >= 24 && info <= 27) {
            const std::size_t width = std::size_t{1} << (info - 24);
            if (width > cbor.size() - pos) return false;
            value = 0;
            for (std::size_t i = 0; i < width; ++i) value = (value << 8) | cbor[pos++];
        }
        const std::size_t remaining = cbor.size() - pos;
        if (major == 2 || major == 3) {
            if (value > remaining) return false;
            pos += static_cast<std::size_t>(value);
        } else if (major == 4 || major == 5) {
            const std::uint64_t items = major == 5 ? value * 2 : value;
            if (value > remaining || items > remaining) return true;
            pending += static_cast<std::size_t>(items);
        } else if (major == 6) {
            ++pending;   // a tag and its item
        }
    }
    return false;
}

struct FuzzDevice {
    std::deque<std::array<std::uint8_t, kReport>> out;
    std::vector<std::uint8_t> message;
    std::size_t expected = 0;
    std::uint8_t command = 0;
    std::uint8_t cid[4] = {};
};

void send(FuzzDevice& d, std::uint8_t command, std::vector<std::uint8_t> payload) {
    payload.resize(std::min(payload.size(), kMaxMessage));
    std::array<std::uint8_t, kReport> r{};
    std::memcpy(r.data(), d.cid, 4);
    r[4] = static_cast<std::uint8_t>(command | kInitFlag);
    r[5] = static_cast<std::uint8_t>(payload.size() >> 8);
    r[6] = static_cast<std::uint8_t>(payload.size());
    std::size_t sent = std::min(payload.size(), kInitPayload);
    std::copy(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(sent), r.begin() + 7);
    d.out.push_back(r);
    for (std::uint8_t seq = 0; sent < payload.size(); ++seq) {
        r.fill(0);
        std::memcpy(r.data(), d.cid, 4);
        r[4] = seq;
        const std::size_t take = std::min(payload.size() - sent, kContPayload);
        std::copy(payload.begin() + static_cast<std::ptrdiff_t>(sent),
                  payload.begin() + static_cast<std::ptrdiff_t>(sent + take), r.begin() + 5);
        d.out.push_back(r);
        sent += take;
    }
}

void answer(FuzzDevice& d) {
    if (d.command == kInit && d.message.size() == 8) {
        std::vector<std::uint8_t> init(d.message);
        init.insert(init.end(), kNewCid, kNewCid + 4);
        init.insert(init.end(), {2, 1, 0, 0, 0x04 | 0x08});
        send(d, kInit, init);
    } else if (d.command == kCbor) {
        std::vector<std::uint8_t> cbor = answers->piece();
        if (declaresMoreThanItHolds(cbor)) cbor = {0x7F};
        send(d, kCbor, cbor);
    } else {
        send(d, kError, {0x01});
    }
}

void* openDevice(const char*) { return new FuzzDevice; }
void closeDevice(void* handle) { delete static_cast<FuzzDevice*>(handle); }

int readReport(void* handle, unsigned char* buffer, std::size_t size, int) {
    auto& d = *static_cast<FuzzDevice*>(handle);
    if (d.out.empty() || size < kReport) return -1;
    std::memcpy(buffer, d.out.front().data(), kReport);
    d.out.pop_front();
    return static_cast<int>(kReport);
}

int writeReport(void* handle, const unsigned char* buffer, std::size_t size) {
    auto& d = *static_cast<FuzzDevice*>(handle);
    if (size != kReport + 1) return -1;
    const unsigned char* r = buffer + 1;   // after the report id
    if ((r[4] & kInitFlag) != 0) {
        std::memcpy(d.cid, r, 4);
        d.command = static_cast<std::uint8_t>(r[4] & ~kInitFlag);
        d.expected = (std::size_t{r[5]} << 8) | r[6];
        d.message.assign(r + 7, r + 7 + std::min(d.expected, kInitPayload));
    } else {
        const std::size_t take = std::min(d.expected - std::min(d.expected, d.message.size()), kContPayload);
        d.message.insert(d.message.end(), r + 5, r + 5 + take);
    }
    if (d.message.size() >= d.expected) answer(d);
    return static_cast<int>(size);
}

const fido_dev_io_t kIo = {openDevice, closeDevice, readReport, writeReport};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool initialised = (fido_init(FIDO_DISABLE_U2F_FALLBACK), true);
    (void)initialised;
    FuzzInput input(data, size);
    answers = &input;
    fido_dev_t* dev = fido_dev_new();
    if (dev != nullptr && fido_dev_set_io_functions(dev, &kIo) == FIDO_OK && fido_dev_open(dev, "fuzz") == FIDO_OK) {
        fido::AuthenticatorInfo info;
        fido::infoForScreen(fido::readAuthenticatorInfo(dev, info), info);
        fido::PasskeyListing listing;
        const int listed = fido::listPasskeys(dev, kPin, listing);
        fido::passkeysForScreen(listing);
        const QByteArray id = listed == FIDO_OK && !listing.passkeys.empty() ? listing.passkeys.front().credentialId
                                                                            : QByteArray(32, '\x5A');
        fido::deletePasskey(dev, kPin, id);
        fido_dev_close(dev);
    }
    fido_dev_free(&dev);
    answers = nullptr;
    return 0;
}
