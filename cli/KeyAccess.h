#pragma once
#include "CardConnection.h"
#include "Context.h"
#include "ReaderList.h"
#include "SlotOperations.h"
#include "WatchedPcsc.h"

#include <QString>
#include <QVector>

#include <cstdint>

#include <memory>

namespace cli {

// A key seen among the PC/SC readers.
struct KeyReader {
    QString reader;
    QString serial;   // empty when it could not be read
    // Why the serial number is missing: the key's answer to the read (0: none came), or the
    // failure of the service or the key that kept it from answering.
    std::uint16_t serialStatusWord = 0;
    LONG serialFailure = SCARD_S_SUCCESS;
};

// The smart-card side of the chosen key: its own PC/SC context, the key readers found,
// and one card connection to the key chosen (the only one, or the one --serial names).
class KeyAccess {
public:
    explicit KeyAccess(const Context& context);
    ~KeyAccess();
    KeyAccess(const KeyAccess&) = delete;
    KeyAccess& operator=(const KeyAccess&) = delete;

    // Lists the key readers and reads their serial numbers. kExitDone, or the failure
    // already reported (service not running: kExitUnreachable).
    int listKeys();
    // listKeys, then chooses one key. kExitNoKey when there is none, several without
    // --serial, or none with that serial.
    int chooseKey();

    const QVector<KeyReader>& keys() const { return keys_; }
    const KeyReader& chosen() const { return keys_[chosen_]; }
    CardConnection& card() { return *card_; }

    // Reads the chosen key's slot `keyRef` afresh into `cells` (an object that is no
    // certificate, or too large to read back, reads as kSlotUnreadable). kExitDone with
    // `content` set, or the failure already reported.
    int readSlot(SlotCertificates& cells, int keyRef, certs::SlotContent& content);

    // Whether the chosen key could not be reached since the last forget(): an exchange or
    // connect failed, or another key answered in its reader (a key swapped into the same
    // port keeps the reader's name; every transaction on card() checks the serial number
    // first, see identity::expectKey). The report for it: kExitUnreachable, or kExitNoKey
    // for another key.
    void forgetFailures();
    bool unreachable() const { return watched_.failed() || otherKey(); }
    bool otherKey() const { return card_ && card_->otherKey(); }
    int failUnreachable() const;
    // The chosen key's serial number could not be read: why, in one line on standard error
    // when the key stopped answering (kExitUnreachable), else kExitDone with `why` telling
    // what the key answered.
    int explainMissingSerial(QString& why) const;
    // "the key stopped answering: <the service's words>", for the failure kept (or the
    // words for another key in the chosen key's reader).
    QString unreachableText() const;

private:
    const Context& context_;
    WatchedPcsc watched_;
    ReaderList readers_;
    QVector<KeyReader> keys_;
    int chosen_ = -1;
    std::unique_ptr<CardConnection> card_;
};

}  // namespace cli
