/*
 * Lists and deletes the passkeys of a FIDO2 key through libfido2, and keeps the PIN between those
 * calls for one visit. The free functions do the device work with a PIN passed in; PasskeySession
 * calls them with its own copy. unlock() has to succeed before remove(), which reuses the stored
 * PIN and then refreshes the listing. A failed listing in unlock(), or a PIN refused during a
 * delete, ends in close(), which wipes the PIN and the listing together but leaves the known
 * count.
 */
#include "Passkeys.h"

#include <QCoreApplication>

#include "Secure.h"

#include <fido.h>
#include <fido/credman.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace fido {

namespace {

constexpr std::size_t kShortIdBytes = 4;    // shown at the start
constexpr std::size_t kShortIdTail = 2;     // and at the end

// The libfido2 free functions take the address of the pointer and null it. Here that is the
// deleter's own copy, which is why they cannot serve as deleters directly.
struct MetadataFree {
    void operator()(fido_credman_metadata_t* p) const { fido_credman_metadata_free(&p); }
};
struct RpFree {
    void operator()(fido_credman_rp_t* p) const { fido_credman_rp_free(&p); }
};
struct RkFree {
    void operator()(fido_credman_rk_t* p) const { fido_credman_rk_free(&p); }
};

QString text(const char* s) { return s != nullptr ? QString::fromUtf8(s) : QString(); }

QByteArray bytes(const unsigned char* p, std::size_t size) {
    return p != nullptr ? QByteArray(reinterpret_cast<const char*>(p), static_cast<int>(size)) : QByteArray();
}

int listRelyingParty(fido_dev_t* dev, const char* pin, const char* rpId, const QString& rpName,
                     std::vector<Passkey>& out) {
    std::unique_ptr<fido_credman_rk_t, RkFree> rk(fido_credman_rk_new());
    if (rk == nullptr) return FIDO_ERR_INTERNAL;
    const int r = fido_credman_get_dev_rk(dev, rpId, rk.get(), pin);
    // The relying party was listed a moment ago, so having no credentials now is a change in
    // between and not a failure of the whole listing.
    if (r == FIDO_ERR_NO_CREDENTIALS) return FIDO_OK;   // deleted meanwhile
    if (r != FIDO_OK) return r;
    for (std::size_t i = 0; i < fido_credman_rk_count(rk.get()); ++i) {
        const fido_cred_t* cred = fido_credman_rk(rk.get(), i);
        if (cred == nullptr) continue;
        Passkey p;
        p.rpId = text(rpId);
        p.rpName = rpName;
        p.userName = text(fido_cred_user_name(cred));
        p.displayName = text(fido_cred_display_name(cred));
        // The pointers belong to `rk`, which is freed on return, so the bytes are copied into the
        // Passkey.
        p.userId = bytes(fido_cred_user_id_ptr(cred), fido_cred_user_id_len(cred));
        p.credentialId = bytes(fido_cred_id_ptr(cred), fido_cred_id_len(cred));
        p.protection = fido_cred_prot(cred);
        out.push_back(p);
    }
    return FIDO_OK;
}

}  // namespace

int listPasskeys(fido_dev_t* dev, const char* pin, PasskeyListing& out) {
    if (dev == nullptr) return FidoDevice::kNotOpen;
    // Filled apart from `out`, which is assigned only at the end: after an error the caller's
    // listing is unchanged, never half new.
    PasskeyListing listing;
    std::unique_ptr<fido_credman_metadata_t, MetadataFree> metadata(fido_credman_metadata_new());
    std::unique_ptr<fido_credman_rp_t, RpFree> rp(fido_credman_rp_new());
    if (metadata == nullptr || rp == nullptr) return FIDO_ERR_INTERNAL;

    int r = fido_credman_get_dev_metadata(dev, metadata.get(), pin);
    if (r != FIDO_OK) return r;
    listing.remaining = static_cast<std::int64_t>(fido_credman_rk_remaining(metadata.get()));
    if (fido_credman_rk_existing(metadata.get()) > 0) {
        r = fido_credman_get_dev_rp(dev, rp.get(), pin);
        if (r == FIDO_ERR_NO_CREDENTIALS) r = FIDO_OK;
        // The condition on r ends the loop at the first relying party that fails, and the check
        // below it returns that error.
        for (std::size_t i = 0; r == FIDO_OK && i < fido_credman_rp_count(rp.get()); ++i) {
            const char* rpId = fido_credman_rp_id(rp.get(), i);
            if (rpId == nullptr) continue;
            r = listRelyingParty(dev, pin, rpId, text(fido_credman_rp_name(rp.get(), i)), listing.passkeys);
        }
        if (r != FIDO_OK) return r;
    }
    out = std::move(listing);
    return FIDO_OK;
}

int deletePasskey(fido_dev_t* dev, const char* pin, const QByteArray& credentialId) {
    if (dev == nullptr) return FidoDevice::kNotOpen;
    if (credentialId.isEmpty()) return FIDO_ERR_INVALID_ARGUMENT;
    return fido_credman_del_dev_rk(dev, reinterpret_cast<const unsigned char*>(credentialId.constData()),
                                   static_cast<std::size_t>(credentialId.size()), pin);
}

QString protectionText(int level) {
    switch (level) {
    case FIDO_CRED_PROT_UV_REQUIRED:
        return QCoreApplication::translate("Fido", "always needs PIN");
    case FIDO_CRED_PROT_UV_OPTIONAL_WITH_ID:
        return QCoreApplication::translate("Fido", "needs PIN when not listed");
    default:
        return QString();
    }
}

QString shortCredentialId(const QByteArray& credentialId) {
    const QByteArray hex = credentialId.toHex();
    // Up to six bytes the id is shown whole, as the shortened form would hide nothing. From seven
    // bytes on, 8 digits, an ellipsis and 4 digits are shown.
    if (static_cast<std::size_t>(credentialId.size()) <= kShortIdBytes + kShortIdTail) return QString::fromLatin1(hex);
    return QString::fromLatin1(hex.left(2 * kShortIdBytes)) + QChar(0x2026) + QString::fromLatin1(hex.right(2 * kShortIdTail));
}

PasskeySession::~PasskeySession() { wipePin(); }

void PasskeySession::wipePin() {
    secureWipe(pin_, sizeof pin_);
    unlocked_ = false;
}

int PasskeySession::unlock(FidoDevice* device, const QString& pin) { return unlock(device, FidoPin(pin)); }

int PasskeySession::unlock(FidoDevice* device, const FidoPin& pin) {
    // The former PIN goes before anything is checked, so an unlock that fails for whatever reason
    // leaves the session locked.
    wipePin();
    fido_dev_t* dev = device != nullptr ? device->handle() : nullptr;
    if (dev == nullptr) return FidoDevice::kNotOpen;
    if (!pin.fits()) return FidoDevice::kPinRefused;
    // The extra byte is the terminating zero that listPasskeys needs. fits() must have been asked
    // first, since pin_ holds kMaxPinBytes and that zero and no more.
    std::memcpy(pin_, pin.utf8(), pin.size() + 1);
    unlocked_ = true;
    return relist(dev);
}

int PasskeySession::remove(FidoDevice* device, const QString& credentialIdHex) {
    fido_dev_t* dev = device != nullptr ? device->handle() : nullptr;
    if (dev == nullptr) return FidoDevice::kNotOpen;
    if (!unlocked_) return FIDO_ERR_PIN_REQUIRED;
    const QByteArray id = QByteArray::fromHex(credentialIdHex.toLatin1());
    // fromHex() skips characters that are not hexadecimal, so the result is turned back and
    // compared: "a1-b2" would become a1b2 and name another credential. An empty id passes here and
    // is refused by deletePasskey.
    if (id.toHex() != credentialIdHex.toLatin1().toLower()) return FIDO_ERR_INVALID_ARGUMENT;
    const int r = deletePasskey(dev, pin_, id);
    if (r != FIDO_OK) {
        // A PIN the key refuses is not kept, because sending it again could use up another try.
        // Other errors leave the session unlocked, so the delete can be repeated.
        if (r == FIDO_ERR_PIN_INVALID || r == FIDO_ERR_PIN_BLOCKED || r == FIDO_ERR_PIN_AUTH_BLOCKED) close();
        return r;
    }
    // Deleted: the listing loses it at once, and is read again when the key answers.
    auto& passkeys = listing_.passkeys;
    passkeys.erase(std::remove_if(passkeys.begin(), passkeys.end(),
                                  [&id](const Passkey& p) { return p.credentialId == id; }),
                   passkeys.end());
    // Corrected by hand in case the new listing fails: 5 passkeys with room for 20 become 4 with
    // room for 21. An unknown room (-1) stays unknown.
    if (listing_.remaining >= 0) ++listing_.remaining;
    PasskeyListing fresh;
    // The delete has already succeeded, so an error here is not returned; the corrected listing
    // simply stays.
    if (listPasskeys(dev, pin_, fresh) == FIDO_OK) listing_ = std::move(fresh);
    // `passkeys` refers to the member inside listing_, so it counts the fresh listing when one was
    // moved in and the corrected one otherwise.
    knownCount_ = static_cast<int>(passkeys.size());
    return FIDO_OK;
}

int PasskeySession::relist(fido_dev_t* dev) {
    PasskeyListing listing;
    const int r = listPasskeys(dev, pin_, listing);
    if (r != FIDO_OK) {
        close();
        return r;
    }
    listing_ = std::move(listing);
    knownCount_ = static_cast<int>(listing_.passkeys.size());
    return FIDO_OK;
}

void PasskeySession::close() {
    wipePin();
    listing_ = PasskeyListing{};
}

void PasskeySession::forget() {
    close();
    knownCount_ = -1;
}

}  // namespace fido
