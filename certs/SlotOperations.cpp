/*
 * Moves certificates between the card, files and the cells of SlotCertificates. Reads go over a
 * shared connection, while writes and deletes run in one CardTransaction in a fixed order: select
 * the applet, authenticate, change the object, update the Key History. Each of these steps runs
 * only when the one before returned 0, and the first other result goes to the caller. Once the
 * object has changed, `changed` is told even if a later step failed, because the slot no longer
 * holds what it did.
 */
#include "SlotOperations.h"

#include "CardTransaction.h"
#include "Hex.h"
#include "PivApplet.h"
#include "RetiredSlots.h"
#include "Secure.h"

#include <QDebug>

#include <cstring>

namespace certs {
namespace {
constexpr std::size_t kReadBufferSize = 4096;
constexpr std::size_t kImportKeyBufferSize = 64;
constexpr std::size_t kDeleteKeyBufferSize = 32;

void debugLine(const QString& text) { qDebug().noquote() << text; }
}  // namespace

bool managementKeyFromText(const QString& adminKey, std::uint8_t* out, std::size_t capacity) {
    std::memset(out, 0, capacity);
    QByteArray text = adminKey.toLatin1();
    const int n = hexToBytes(out, capacity, text.constData());
    // This Latin-1 copy holds the key text too, so it is wiped as soon as the bytes are out; the
    // caller's QString is left as it is.
    secureWipe(text);
    return n >= 0;
}

int checkAndLoadCert(CardConnection* card, SlotCertificates& cells, int keyId, const ChangedFn& changed) {
    debugLine(QStringLiteral("checkAndLoadCert \n"));
    if (card == nullptr || cells.cell(keyId) == nullptr) return -1;
    if (card->connectShared() != SCARD_S_SUCCESS) return -1;
    debugLine(QStringLiteral("connect passed\n"));

    std::uint8_t buffer[kReadBufferSize] = {};
    int size = 0;
    {
        piv::PivApplet applet(*card);
        const int selected = applet.pivSelectApplet();
        // The selection's own code is passed on and the cell stays as it was; reloadSlot is the
        // one that empties it.
        if (selected != 0) return selected;
        debugLine(QStringLiteral("select applet passed\n"));
        size = applet.pivReadCert(keyId, buffer, sizeof buffer);
    }
    debugLine(QStringLiteral("certSize = ") + QString::number(size) + QStringLiteral("\n"));
    if (size <= 0) return -1;
    debugLine(QStringLiteral("pivReadCert passed\n"));
    card->disconnectLeave();

    // When put returns false it has already emptied the cell, so the former certificate is gone
    // although `changed` is not told.
    if (!cells.put(keyId, SlotCertificate::fromDer(buffer, static_cast<std::size_t>(size)))) {
        debugLine(QStringLiteral("cert load failed\n"));
        return 1;
    }
    changed();
    return 0;
}

SlotContent reloadSlot(CardConnection* card, SlotCertificates& cells, int keyId, const ChangedFn& changed) {
    if (checkAndLoadCert(card, cells, keyId, changed) == 0) return kSlotCertificate;
    // Any failure of the first try drops the cached certificate. The card is then asked again, to
    // tell an empty slot from an unreadable or unreachable one.
    cells.clear(keyId);
    if (card == nullptr || card->connectShared() != SCARD_S_SUCCESS) return kSlotUnreachable;
    piv::PivApplet applet(*card);
    if (applet.pivSelectApplet() != 0) return kSlotUnreachable;
    switch (applet.pivObjectPresent(keyId)) {
    case 1: card->disconnectLeave(); return kSlotUnreadable;
    case 0: card->disconnectLeave(); return kSlotEmpty;
    default: return kSlotUnreachable;
    }
}

int loadCertFile(SlotCertificates& cells, const QString& certFileUrl, int keyId) {
    if (cells.cell(keyId) == nullptr) return 1;
    cells.clear(keyId);
    return cells.put(keyId, SlotCertificate::fromPemFile(localPathFromUrl(certFileUrl))) ? 0 : 1;
}

int saveCertFile(const SlotCertificates& cells, const QString& certFileUrl, int keyId) {
    const SlotCertificate* holder = cells.get(keyId);
    if (holder == nullptr) return -1;
    return holder->savePemFile(localPathFromUrl(certFileUrl));
}

int importCert(CardConnection* card, const SlotCertificates& cells, const QString& adminKey, int keyId,
               const ChangedFn& changed, const HeldCardStep& then) {
    std::uint8_t key[kImportKeyBufferSize];
    // Declared right behind the array so that the guard covers the early returns below as well.
    WipeOnExit wipeKey(key);
    const bool keyFits = managementKeyFromText(adminKey, key, sizeof key);
    debugLine(QStringLiteral("importX509Cert\n"));
    const SlotCertificate* holder = cells.get(keyId);
    if (holder == nullptr || !keyFits) return -1;

    std::uint8_t der[piv::kObjectBufferSize] = {};
    // Encoded before the transaction begins, so a failed encoding ends the call with nothing sent
    // to the card.
    const std::size_t size = holder->toDer(der, sizeof der);
    debugLine(QStringLiteral("size: ") + QString::number(size) + QStringLiteral("\n"));
    if (size == 0 || card == nullptr) return -1;

    int result = -1;
    bool written = false;
    {
        CardTransaction transaction(*card);
        if (!transaction.started()) return -1;
        debugLine(QStringLiteral("connect passed\n"));
        piv::PivApplet applet(*card);
        result = applet.pivSelectApplet();
        if (result == 0) {
            debugLine(QStringLiteral("select applet passed\n"));
            result = applet.pivAuthenticate(key);
        }
        if (result == 0) {
            debugLine(QStringLiteral("authenticate passed\n"));
            // A size above the buffer (not filled then) is refused by the write before sending.
            result = applet.pivWriteCert(keyId, der, size);
        }
        if (result == 0) {
            debugLine(QStringLiteral("pivWriteCert passed\n"));
            // Set before the history update: if that or `then` fails, the result is an error, yet
            // the object is on the card and `changed` must still be told.
            written = true;
            result = keepKeyHistory(applet, keyId, true);
            // `then` gets the card while the transaction is still held, and its result becomes the
            // operation's.
            if (result == 0 && then) result = then(*card);
        }
    }  // the card is reset and closed here: the authentication ends with the transaction
    if (written) changed();
    return result;
}

int deleteCert(CardConnection* card, SlotCertificates& cells, const QString& adminKey, int keyId,
               const ChangedFn& changed) {
    std::uint8_t key[kDeleteKeyBufferSize];
    WipeOnExit wipeKey(key);
    if (!managementKeyFromText(adminKey, key, sizeof key) || card == nullptr) return -1;

    int result = -1;
    bool deleted = false;
    {
        CardTransaction transaction(*card);
        if (!transaction.started()) return -1;
        piv::PivApplet applet(*card);
        result = applet.pivSelectApplet();
        if (result == 0) result = applet.pivAuthenticate(key);
        if (result == 0) result = applet.pivDeleteCert(keyId);
        if (result == 0) {
            // Kept apart from result: a failed history update gives -1, yet the object is gone, so
            // the cell still has to be emptied below.
            deleted = true;
            result = keepKeyHistory(applet, keyId, false);
        }
    }  // the card is reset and closed here: the authentication ends with the transaction
    // Nothing was deleted, so the cell keeps its certificate and `changed` is not told.
    if (!deleted) return result;
    cells.clear(keyId);
    changed();
    return result;
}

}  // namespace certs
