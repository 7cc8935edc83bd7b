/*
 * Forwards each smart-card call to inner_ and hands its result back unchanged; connect, transmit
 * and beginTransaction also pass theirs through note() on the way. The first failure noted stays
 * in failure_ until forget() clears it, so neither a later success nor a follow-on error hides the
 * original cause. pcscErrorText is separate and turns a result code into text.
 */
#include "WatchedPcsc.h"

#include <QRegularExpression>
#include <QString>

namespace cli {

LONG WatchedPcsc::note(LONG result) {
    if (result != SCARD_S_SUCCESS && failure_ == SCARD_S_SUCCESS) failure_ = result;
    return result;
}

LONG WatchedPcsc::establishContext(DWORD scope, SCARDCONTEXT* context) {
    return inner_.establishContext(scope, context);
}

LONG WatchedPcsc::releaseContext(SCARDCONTEXT context) { return inner_.releaseContext(context); }

LONG WatchedPcsc::listReaders(SCARDCONTEXT context, std::vector<std::string>& names) {
    // Not noted: a failure here reaches the caller as the return value alone, and failed() does
    // not change.
    return inner_.listReaders(context, names);
}

LONG WatchedPcsc::connect(SCARDCONTEXT context, const std::string& reader, DWORD shareMode,
                          DWORD preferredProtocols, SCARDHANDLE* card, DWORD* activeProtocol) {
    return note(inner_.connect(context, reader, shareMode, preferredProtocols, card, activeProtocol));
}

LONG WatchedPcsc::transmit(SCARDHANDLE card, DWORD protocol, const std::uint8_t* command, DWORD commandLength,
                           std::uint8_t* response, DWORD* responseLength) {
    return note(inner_.transmit(card, protocol, command, commandLength, response, responseLength));
}

// A failed disconnect changes nothing the command did; it is not a failure of the command.
LONG WatchedPcsc::disconnect(SCARDHANDLE card, DWORD disposition) { return inner_.disconnect(card, disposition); }

// A transaction that cannot begin leaves the key as unreachable as a failed connect.
LONG WatchedPcsc::beginTransaction(SCARDHANDLE card) { return note(inner_.beginTransaction(card)); }

LONG WatchedPcsc::endTransaction(SCARDHANDLE card, DWORD disposition) {
    return inner_.endTransaction(card, disposition);
}

QString pcscErrorText(LONG result) {
    // The closing full stop goes because the code follows in brackets. The cast keeps the code to
    // eight digits, such as 0x80100069, even where LONG has 64 bits.
    return QStringLiteral("%1 (0x%2)")
        .arg(QString::fromLatin1(pcsc_stringify_error(result)).remove(QRegularExpression(QStringLiteral("\\.$"))),
             QStringLiteral("%1").arg(static_cast<quint32>(result), 8, 16, QLatin1Char('0')));
}

}  // namespace cli
