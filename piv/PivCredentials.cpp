/*
 * Turns the PIN, PUK and management-key operations into plain return values. PIN and PUK changes
 * and the tries query go through the PivRecovery functions and flatten their outcomes; the
 * management-key change drives a PivApplet inside one CardTransaction, and the certificate count
 * drives one over a shared connection. In both, SELECT has to succeed before the applet is asked
 * for anything else.
 */
#include "PivCredentials.h"

#include "CardTransaction.h"
#include "Hex.h"
#include "PivApplet.h"
#include "PivRecovery.h"
#include "PivSession.h"
#include "Secure.h"

#include <openssl/rand.h>

#include <cstdio>
#include <cstring>

namespace piv {
namespace {

constexpr std::size_t kKeyBufferSize = 32;

}  // namespace

int changePin(CardConnection* card, const QString& oldPin, const QString& newPin) {
    // A wrong PIN, a blocked one and a lost connection all become -1; the tries left are known
    // only to callers of changeReferenceData.
    return changeReferenceData(card, kPinRef, oldPin, newPin).kind == CredentialOutcome::Kind::Done ? 0 : -1;
}

int changePuk(CardConnection* card, const QString& oldPuk, const QString& newPuk) {
    return changeReferenceData(card, kPukRef, oldPuk, newPuk).kind == CredentialOutcome::Kind::Done ? 0 : -1;
}

int pinRetriesLeft(CardConnection* card) {
    const ReferenceStatus status = queryReferenceStatus(card, kPinRef);
    // Blocked, Verified and NotQueryable give 0 too, so 0 alone does not prove that the PIN is
    // used up.
    return status.kind == ReferenceStatus::Kind::Tries ? status.tries : 0;
}

int changeManagementKey(CardConnection* card, const QString& oldKey, const QString& newKey) {
    std::uint8_t oldBytes[kKeyBufferSize] = {};
    std::uint8_t newBytes[kKeyBufferSize] = {};
    WipeOnExit wipeOld(oldBytes);
    WipeOnExit wipeNew(newBytes);
    QByteArray oldText = oldKey.toLatin1();
    QByteArray newText = newKey.toLatin1();
    const bool fits = hexToBytes(oldBytes, sizeof oldBytes, oldText.constData()) >= 0 &&
                      hexToBytes(newBytes, sizeof newBytes, newText.constData()) >= 0;
    secureWipe(oldText);
    secureWipe(newText);
    if (!fits || card == nullptr) return -1;

    // One card transaction, ended with a card reset: the authentication with the old key
    // ends with the operation.
    CardTransaction transaction(*card);
    if (!transaction.started()) return -1;
    PivApplet applet(*card);
    // Each step runs only when the one before gave 0, and the first other value is returned: when
    // the old key is refused (1), no new key is sent.
    int result = applet.pivSelectApplet();
    if (result == 0) result = applet.pivAuthenticate(oldBytes);
    if (result == 0) result = applet.pivSetManagementKey(newBytes);
    return result;
}

QString generateManagementKey() {
    std::uint8_t key[kManagementKeyLength];
    WipeOnExit wipeKey(key);
    if (RAND_bytes(key, sizeof key) != 1) return QString();
    char text[2 * kManagementKeyLength + 1] = {};
    WipeOnExit wipeText(text);
    // Size 3 is two digits and a terminating zero, which the next byte's digits overwrite: key[1]
    // = 0x0a puts "0a" at text[2].
    for (std::size_t i = 0; i < kManagementKeyLength; ++i) std::snprintf(text + 2 * i, 3, "%02x", key[i]);
    return QString::fromLatin1(text);
}

int countCertificates(CardConnection* card) {
    if (card == nullptr || !connectCard(*card)) return 0;
    PivApplet applet(*card);
    if (applet.pivSelectApplet() != 0) return 0;
    const int count = applet.pivCountCerts();
    card->disconnectLeave();
    return count;
}

}  // namespace piv
