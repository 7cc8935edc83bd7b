/*
 * Gives the QML screens their calls to the key: each call fetches the current connection or FIDO2
 * device, hands the work to a helper and turns the outcome into a number, text or map. Between
 * calls the bridge keeps what it has learnt: slot certificates, key origins, health findings, PUK
 * tries and slots in doubt by serial number. Operations that change the key must also correct that
 * knowledge, so they follow one order: act, wipe the secrets, report a different key, update what
 * is known. Key generation and certificate requests run through CardWork and finish with a signal.
 */
#include "QmlCppBridge.h"


#include "CertificateDetails.h"
#include "CertificateGenerator.h"
#include "CertificateRequest.h"
#include "FileWriting.h"
#include "KeyAlgorithm.h"
#include "OnCardGeneration.h"
#include "ExportTarget.h"
#include "ConnectionDoctor.h"
#include "FidoOperations.h"
#include "FidoPin.h"
#include "FidoScreenValues.h"
#include "KeyCertificates.h"
#include "KeyHealth.h"
#include "BuildSettings.h"
#include "LinuxHidDiscovery.h"
#include "OtpWriter.h"
#include "PivApplet.h"
#include "PivCredentials.h"
#include "PivRecovery.h"
#include "Secure.h"
#include "SystemPcsc.h"
#include "TokenIdentity.h"
#include "TokenPresence.h"
#include "Translations.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>


namespace {
// One service object for the whole program, made at the first call. As a function static it
// outlives a bridge that was given a reference to it, unless that bridge is itself destroyed
// during static destruction.
PcscApi& systemPcsc() {
    static SystemPcsc pcsc;
    return pcsc;
}
}  // namespace

QmlCppBridge::QmlCppBridge(QObject* parent) : QmlCppBridge(systemPcsc(), parent) {}

QmlCppBridge::QmlCppBridge(PcscApi& pcsc, QObject* parent) : QmlCppBridge(pcsc, systemHidDiscovery(), {}, parent) {}

QmlCppBridge::QmlCppBridge(const HidDiscovery& hid, FidoIoSelector fidoIo, QObject* parent)
    : QmlCppBridge(systemPcsc(), hid, std::move(fidoIo), parent) {}

// The other constructors fill in the real service or discovery and end up here, so set-up is
// written once. The callbacks given to the helpers capture this and look up the connection or
// device when they run, so they follow a key that is changed later.
QmlCppBridge::QmlCppBridge(PcscApi& pcsc, const HidDiscovery& hid, FidoIoSelector fidoIo, QObject* parent)
    : QObject(parent),
      pcsc_(pcsc),
      presence_(std::make_unique<TokenPresence>(pcsc)),
      hidDiscovery_(hid),
      fidoIo_(std::move(fidoIo)),
      cardWork_(new CardWork(pcsc, this)),
      fidoSettings_(new FidoSettings([this] { return currentFidoDevice.get(); }, this)),
      fidoTouchWork_(new FidoTouchWork(currentFidoDevice, hidDiscovery_, fidoIo_, this)),
      pivSlots_(new PivSlotList(
          [this] { return presence_->connection(); },
          [this](int keyRef, std::unique_ptr<SlotCertificate> holder) {
              // Stored before the signal goes out, so that a screen which reads the slot in its
              // handler gets the new certificate.
              slotCertificates_.put(keyRef, std::move(holder));
              certChangedSignal(keyRef)();
          },
          this)) {
    FidoTouchWork::registerForScreens();
    // Told before the screens hear of it: what the bridge knows of the key follows the reset.
    connect(fidoTouchWork_, &FidoTouchWork::resetFinished, this, [this](FidoTouchWork::ResetResult result) {
        // A replaced device makes the listed passkeys stale even when the reset failed. The
        // finding about the FIDO2 PIN changes only when the reset was done.
        if (result == FidoTouchWork::ResetDone || fidoTouchWork_->replacedDevice()) passkeys_.forget();
        if (result == FidoTouchWork::ResetDone) health::fidoPinRemoved(keyHealth_);
    });
    qDebug().noquote() << QStringLiteral("QmlCppBridge::constructor\n");
}

// Work still running ends first: it uses the service or the FIDO2 device and is told to
// the bridge.
QmlCppBridge::~QmlCppBridge() {
    // Both are children of this object and would be deleted by ~QObject anyway, but only after the
    // bridge's own members are gone, while their work still refers to some of them.
    delete cardWork_;
    delete fidoTouchWork_;
}

void QmlCppBridge::printHello() { qDebug().noquote() << QStringLiteral("Hello from QML\n"); }

int QmlCppBridge::getIntValue() {
    qDebug().noquote() << QStringLiteral("getIntValue: ") + QString::number(intValue) + QStringLiteral("\n");
    return intValue;
}

// --- key presence -------------------------------------------------------------------

int QmlCppBridge::getFidoTokenCount() {
    fidoTokenCount = presence_->countKeys(fidoTokenCount);
    qDebug().noquote() << QStringLiteral("cppbridge fidoTokenCount ") + QString::number(fidoTokenCount);
    return fidoTokenCount;
}

int QmlCppBridge::checkFidoTokenCount() {
    // getFidoTokenCount() overwrites the member, so the old value is kept for the comparison. The
    // signal goes out only when the number changed.
    const int previous = fidoTokenCount;
    getFidoTokenCount();
    if (fidoTokenCount != previous) emit fidoTokenCountChanged(fidoTokenCount);
    // The service lost the context the keys were counted on: their going is told above, and
    // the service may be back already (restarted between two checks). The device watch tells
    // a return only once, and the context it told about may not be the one lost here, so the
    // keys are counted again at once on a fresh context rather than at the next poll.
    if (presence_->lostContext()) {
        // Compared with the count just told, not with the one before it. If the first count fell
        // from 1 to 0 and this one finds 1 again, the screens get both signals and see the key go
        // and come back.
        const int gone = fidoTokenCount;
        getFidoTokenCount();
        if (fidoTokenCount != gone) emit fidoTokenCountChanged(fidoTokenCount);
    }
    return fidoTokenCount;
}

QString QmlCppBridge::getFidoTokenDeviceName() {
    return QString::fromStdString(presence_->firstKeyReaderName());
}

int QmlCppBridge::initializeDevice(QString pcscName) {
    // What was learnt from the former key is dropped before the new one is opened; -1 stands for a
    // PUK count not known. Slots in doubt stay, because they are filed by serial number and must
    // still be there when their key returns.
    knownPukTries_ = -1;
    keyHealth_.clear();
    keyHealthNotes_.clear();
    shownSerial_.reset();
    // A key came: one of its slots in doubt is told again on its page.
    for (auto& keySlots : slotsInDoubt_)
        for (auto& told : keySlots) told = false;
    return presence_->initializeDevice(pcscName.toStdString());
}

// --- key identity -------------------------------------------------------------------

QString QmlCppBridge::fetchTokenSerialNumberString() {
    CardConnection* card = presence_->connection();
    if (card == nullptr) return {};
    // The screens show this key: a change asked on them is for it, whatever key is in
    // the reader by then.
    const QString serial = identity::readSerialNumber(*card);
    // The serial can be empty when the card did not give one, so users of this value check for
    // that as well as for its presence. With no connection the former value stays.
    shownSerial_ = serial;
    identity::expectKey(*card, serial);
    return serial;
}

// Reports that an operation met another key than the one on the screens. The mark is cleared as it
// is read, so one meeting gives one signal; the callers run this straight after their operation on
// the card.
bool QmlCppBridge::toldOtherKey(CardConnection* card) {
    if (card == nullptr || !card->otherKey()) return false;
    card->setOtherKey(false);
    emit cardWork_->keyNotChosen();
    return true;
}

QString QmlCppBridge::fetchTokenVersionString() {
    CardConnection* card = presence_->connection();
    return card != nullptr ? identity::readVersion(*card) : QString();
}

QString QmlCppBridge::fetchTokenDeviceName() {
    // The type known so far goes in with the call, and without a connection it is left as it was,
    // so the name returned is then that of the last type known.
    if (CardConnection* card = presence_->connection()) tokenType = identity::readModelType(*card, tokenType);
    return identity::modelName(tokenType);
}

// Does not ask the key: the image follows the type last stored by fetchTokenDeviceName(), which
// therefore has to be called first for a new key.
QString QmlCppBridge::fetchTokenImageName() { return identity::modelImage(tokenType); }

bool QmlCppBridge::isNfcPlus() { return true; }

int QmlCppBridge::getTokenType() { return tokenType; }

// --- OTP ----------------------------------------------------------------------------

int QmlCppBridge::writeOtpKey(QString key) {
    const int result = otp::writeOtpKey(presence_->connection(), key);
    // The wipe comes after the last use of the text; the same order is kept in the other methods
    // that take a secret.
    secureWipe(key);
    toldOtherKey(presence_->connection());
    return result;
}

// --- PIV PIN, PUK and management key -------------------------------------------------

int QmlCppBridge::getPivPinRetriesLeft() { return piv::pinRetriesLeft(presence_->connection()); }

int QmlCppBridge::changePivPin(QString oldPin, QString newPin) {
    const int result = piv::changePin(presence_->connection(), oldPin, newPin);
    secureWipe(oldPin);
    secureWipe(newPin);
    toldOtherKey(presence_->connection());
    // A successful change needed the right PIN, and the card then restores its count of tries, so
    // neither finding holds any longer.
    if (result == 0) mendedKeyHealth({health::Item::Kind::PinBlocked, health::Item::Kind::FewPinTries});
    return result;
}

int QmlCppBridge::changePivPuk(QString oldPuk, QString newPuk) {
    // The full outcome is taken here, not just a code, because it carries the tries left for
    // rememberPukOutcome(). The screen still gets only 0 or -1 and can ask for the count through
    // getPivPukRetriesKnown().
    const auto outcome = piv::changeReferenceData(presence_->connection(), piv::kPukRef, oldPuk, newPuk);
    secureWipe(oldPuk);
    secureWipe(newPuk);
    toldOtherKey(presence_->connection());
    rememberPukOutcome(outcome);
    return outcome.kind == piv::CredentialOutcome::Kind::Done ? 0 : -1;
}

int QmlCppBridge::changePivAdminKey(QString oldKey, QString newKey) {
    const int result = piv::changeManagementKey(presence_->connection(), oldKey, newKey);
    // Worked out before newKey is wiped below, since the comparison needs its text. Case is
    // ignored because the same hexadecimal key can be typed in either case.
    const bool factoryKey =
        newKey.compare(QLatin1String(buildsettings::kDefaultManagementKey), Qt::CaseInsensitive) == 0;
    secureWipe(oldKey);
    secureWipe(newKey);
    toldOtherKey(presence_->connection());
    // Changing to the factory key also succeeds, but leaves the finding true, so it stays in that
    // case.
    if (result == 0 && !factoryKey) mendedKeyHealth({health::Item::Kind::FactoryManagementKey});
    return result;
}

int QmlCppBridge::getNumPivCertsOnToken() { return piv::countCertificates(presence_->connection()); }

QString QmlCppBridge::generatePivAdminKey() { return piv::generateManagementKey(); }

// --- PIN recovery -------------------------------------------------------------------

void QmlCppBridge::rememberPukOutcome(const piv::CredentialOutcome& outcome) {
    using Kind = piv::CredentialOutcome::Kind;
    // Other outcomes say nothing about the count and leave it alone. A wrong PUK with 2 tries left
    // stores 2, a failed exchange after it keeps 2, and a success goes back to -1, not known.
    if (outcome.kind == Kind::Wrong || outcome.kind == Kind::Blocked) knownPukTries_ = outcome.triesLeft;
    else if (outcome.kind == Kind::Done) knownPukTries_ = -1;  // the card starts its count afresh
}

QVariantMap QmlCppBridge::getPivPinStatus() {
    const piv::ReferenceStatus status = piv::queryReferenceStatus(presence_->connection(), piv::kPinRef);
    using Kind = piv::ReferenceStatus::Kind;
    // Stays "unknown" for an outcome that is none of the three below, so the screen has a state to
    // show in each case.
    QString state = QStringLiteral("unknown");
    if (status.kind == Kind::Tries) state = QStringLiteral("tries");
    else if (status.kind == Kind::Verified) state = QStringLiteral("verified");
    else if (status.kind == Kind::Blocked) state = QStringLiteral("blocked");
    return {{QStringLiteral("state"), state}, {QStringLiteral("tries"), status.tries}};
}

int QmlCppBridge::getPivPukRetriesKnown() {
    const piv::ReferenceStatus status = piv::queryReferenceStatus(presence_->connection(), piv::kPukRef);
    // The card's own answer wins when it gives one. Otherwise the count remembered from the last
    // wrong PUK is returned, or -1 when there is none.
    if (status.kind == piv::ReferenceStatus::Kind::Tries || status.kind == piv::ReferenceStatus::Kind::Blocked)
        knownPukTries_ = status.tries;
    return knownPukTries_;
}

int QmlCppBridge::unblockPivPin(QString puk, QString newPin) {
    const auto outcome = piv::unblockPin(presence_->connection(), puk, newPin);
    secureWipe(puk);
    secureWipe(newPin);
    toldOtherKey(presence_->connection());
    rememberPukOutcome(outcome);
    using Kind = piv::CredentialOutcome::Kind;
    // 0 is done, 1 a wrong PUK with tries left, 2 a blocked PUK, 3 a refusal and -1 another
    // failure. A wrong PUK that used up the last try has triesLeft 0 and is told as 2, as if the
    // card had said blocked.
    switch (outcome.kind) {
    case Kind::Done:
        mendedKeyHealth({health::Item::Kind::PinBlocked, health::Item::Kind::FewPinTries});
        return 0;
    case Kind::Wrong: return outcome.triesLeft == 0 ? 2 : 1;
    case Kind::Blocked: return 2;
    case Kind::Refused: return 3;
    case Kind::Failed: break;
    }
    return -1;
}

// --- slot certificates --------------------------------------------------------------

certs::ChangedFn QmlCppBridge::certChangedSignal(int keyId) {
    // Returns the signal as a function, so that the certificate helpers can announce a change
    // without knowing the bridge. It captures this and must not be called after the bridge is
    // gone.
    return [this, keyId] {
        // The four main slots have signals of their own besides the general one. A retired slot
        // such as 0x82 takes the default branch and is announced by certificateChanged alone.
        switch (keyId) {
        case piv::kSlot9A: emit certChanged9a(); break;
        case piv::kSlot9C: emit certChanged9c(); break;
        case piv::kSlot9D: emit certChanged9d(); break;
        case piv::kSlot9E: emit certChanged9e(); break;
        default: break;
        }
        emit pivSlots_->certificateChanged(keyId);
    };
}

int QmlCppBridge::loadX509CertFile(QString certFile, int keyId) {
    // Works on the cached entry for the slot and takes no connection, so the key itself is not
    // changed by loading a file.
    return certs::loadCertFile(slotCertificates_, certFile, keyId);
}

int QmlCppBridge::saveX509CertFile(QString certFile, int keyId) {
    return certs::saveCertFile(slotCertificates_, certFile, keyId);
}

QVariantMap QmlCppBridge::getExportTarget(QString certFile) {
    const certs::ExportTarget where = certs::exportTargetOf(QFile::encodeName(localPathFromUrl(certFile)).toStdString());
    // The map's other entries depend on "kind": "target" and "replaces" come with "ready", "link"
    // with "refusedLink", and "failed" stands alone. A screen has to look at the kind first.
    switch (where.kind) {
    case certs::ExportTarget::Kind::Ready:
        return {{QStringLiteral("kind"), QStringLiteral("ready")},
                {QStringLiteral("target"), QFile::decodeName(where.path.c_str())},
                {QStringLiteral("replaces"), where.replaces}};
    case certs::ExportTarget::Kind::RefusedLink:
        return {{QStringLiteral("kind"), QStringLiteral("refusedLink")},
                {QStringLiteral("link"), QFile::decodeName(where.link.c_str())}};
    case certs::ExportTarget::Kind::Failed:
        break;
    }
    return {{QStringLiteral("kind"), QStringLiteral("failed")}};
}

int QmlCppBridge::authenticateAndImportX509Cert(QString adminKey, int keyId) {
    const int result = certs::importCert(presence_->connection(), slotCertificates_, adminKey, keyId,
                                         certChangedSignal(keyId));
    secureWipe(adminKey);
    toldOtherKey(presence_->connection());
    // Runs for failures too, but mendedCertificate() acts only on result 0, so a failed import
    // leaves the findings in place.
    mendedCertificate(result, keyId);
    return result;
}

int QmlCppBridge::deletePivCert(QString adminKey, int keyId) {
    const int result = certs::deleteCert(presence_->connection(), slotCertificates_, adminKey, keyId,
                                         certChangedSignal(keyId));
    secureWipe(adminKey);
    toldOtherKey(presence_->connection());
    mendedCertificate(result, keyId);
    return result;
}

// True means only that the cache holds an entry for the slot; the certificate's dates and
// signature are not looked at.
bool QmlCppBridge::isCertValid(int keyId) { return slotCertificates_.get(keyId) != nullptr; }

int QmlCppBridge::generatePivCert(QString adminKey, int keyId) {
    // Set by the helper when the slot's key and certificate no longer belong together, which the
    // result number alone does not say.
    bool certificateWithoutKey = false;
    const int result = certs::generateCert(presence_->connection(), slotCertificates_, adminKey, keyId,
                                           certChangedSignal(keyId), &certificateWithoutKey);
    secureWipe(adminKey);
    toldOtherKey(presence_->connection());
    // Three cases: the flag marks the slot, a success takes the mark away, and any other failure
    // leaves it as it was, since it says nothing new about the slot.
    if (certificateWithoutKey)
        certWithoutKey_.insert(keyId);
    else if (result == 0)
        certWithoutKey_.remove(keyId);
    if (result == 0) {
        // Fetched from the cache after the generation, because the origin is remembered together
        // with the certificate it applies to. originOf() is later asked with the certificate then
        // held.
        const SlotCertificate* made = slotCertificates_.get(keyId);
        keyOrigins_.remember(keyId, made != nullptr ? made->certificate() : nullptr, certs::KeyOrigin::OnComputer);
    } else if (certificateWithoutKey) {
        // The key in the slot may no longer be the one whose origin was noted, so nothing is
        // claimed about it.
        keyOrigins_.forget(keyId);
    }
    mendedCertificate(result, keyId);
    return result;
}

bool QmlCppBridge::isPivCertKeyMismatch(int keyId) { return certWithoutKey_.contains(keyId); }

int QmlCppBridge::reloadPivCert(int keyId) {
    return certs::reloadSlot(presence_->connection(), slotCertificates_, keyId, certChangedSignal(keyId));
}

QString QmlCppBridge::getCertSubjectName(int keyId) {
    const SlotCertificate* holder = slotCertificates_.get(keyId);
    return holder != nullptr ? holder->subjectDisplayName() : QString();
}

QString QmlCppBridge::getCertIssuerName(int keyId) {
    const SlotCertificate* holder = slotCertificates_.get(keyId);
    return holder != nullptr ? holder->issuerDisplayName() : QString();
}

QString QmlCppBridge::getCertExpiryDate(int keyId) {
    const SlotCertificate* holder = slotCertificates_.get(keyId);
    if (holder == nullptr) return {};
    // In English the key's date keeps the page's form ("3-5-2026"); another language
    // shows it in its own.
    const QString local = translations::dateText(
        certs::expiryOf(holder->certificate(), QDateTime::currentDateTimeUtc()).notAfter.date());
    // An empty local text means that the certificate's own form is to be used.
    return local.isEmpty() ? holder->expiryText() : local;
}

int QmlCppBridge::checkAndLoadCert(int keyId) {
    return certs::checkAndLoadCert(presence_->connection(), slotCertificates_, keyId, certChangedSignal(keyId));
}

// --- certificate details and expiry ---------------------------------------------------

QVariantMap QmlCppBridge::getCertDetails(int keyId) {
    const SlotCertificate* holder = slotCertificates_.get(keyId);
    // An empty slot goes through the same call with a null certificate. The dereference of holder
    // further down relies on describe() giving no details in that case.
    const auto details = certs::describe(holder != nullptr ? holder->certificate() : nullptr);
    if (!details) return {};
    const X509* cert = holder->certificate();
    return {{QStringLiteral("subject"), details->subject},         {QStringLiteral("issuer"), details->issuer},
            {QStringLiteral("keyKind"), certs::keyTypeText(cert)},
            {QStringLiteral("keyOrigin"), certs::keyOriginText(keyOrigins_.originOf(keyId, cert))},
            {QStringLiteral("keyOriginKnown"), keyOrigins_.originOf(keyId, cert) != certs::KeyOrigin::Unknown},
            {QStringLiteral("serial"), details->serial},           {QStringLiteral("validFrom"), details->validFrom},
            {QStringLiteral("validTo"), details->validTo},         {QStringLiteral("keyType"), details->keyType},
            {QStringLiteral("fingerprint"), details->fingerprint}, {QStringLiteral("keyUsage"), details->keyUsage}};
}

QString QmlCppBridge::getCertExpiryMark(int keyId) {
    const SlotCertificate* holder = slotCertificates_.get(keyId);
    if (holder == nullptr) return {};
    return certs::expiryMark(certs::expiryOf(holder->certificate(), QDateTime::currentDateTimeUtc()));
}

QStringList QmlCppBridge::getPivCertExpiryNotes() {
    // Reads the certificates through the connection, not from the cache. The list is empty both
    // when that read fails and when no certificate calls for a note, so an empty answer does not
    // prove that all is well.
    const auto certificates = certs::readKeyCertificates(presence_->connection());
    QStringList lines;
    if (!certificates) return lines;
    for (const auto& note : certs::expiryNotes(*certificates, QDateTime::currentDateTimeUtc()))
        //: A certificate slot's name and how soon its certificate ends
        lines << tr("%1: %2").arg(certs::slotName(note.keyId), certs::expiryMark(note.expiry));
    return lines;
}

// --- connection doctor ----------------------------------------------------------------

QVariantList QmlCppBridge::diagnoseConnection() {
    const KeyUsbIds ids = keyUsbIds();
    // The checks get what they look at through this structure: the service, the device discovery,
    // the expected USB ids, the process directory and this process's id. They can therefore be run
    // against substitutes.
    doctor::Environment env{pcsc_, hidDiscovery_, ids.vendor, ids.product, "/proc", static_cast<int>(getpid()),
                            doctor::pcscdInstalled};
    QVariantList out;
    for (const doctor::Finding& f : doctor::diagnose(env))
        out << QVariantMap{{QStringLiteral("kind"), doctor::kindName(f.kind)},
                           {QStringLiteral("title"), f.title},
                           {QStringLiteral("fix"), f.fix}};
    return out;
}

// --- key health -------------------------------------------------------------------------

namespace {
// One shape for the three health getters below, so that a finding looks the same to the screens
// whether it was just read or kept from before.
QVariantList healthForScreen(const std::vector<health::Item>& items) {
    QVariantList out;
    for (const health::Item& item : items)
        out << QVariantMap{{QStringLiteral("kind"), health::kindName(item.kind)},
                           {QStringLiteral("text"), item.text},
                           {QStringLiteral("page"), item.page},
                           {QStringLiteral("keyId"), item.keyId},
                           {QStringLiteral("keyNote"), health::keyNote(item)}};
    return out;
}
}  // namespace

QVariantList QmlCppBridge::getKeyHealth() {
    // Collects the inputs first and judges them in one call. A missing card is passed on as null
    // and does not stop the check, so the FIDO2 part is still asked.
    health::Inputs in;
    in.card = presence_->connection();
    in.factoryManagementKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);
    in.now = QDateTime::currentDateTimeUtc();
    in.keyOrigins = &keyOrigins_;
    in.slotsInDoubt = slotsInDoubtOfShownKey();
    // The FIDO2 page's device when it is open, else one opened for this question alone.
    if (currentFidoDevice && currentFidoDevice->isOpen()) {
        in.fidoPinSet = fido::clientPinSet(currentFidoDevice.get());
    } else if (!fidoTouchWork_->busy()) {   // while it runs, the key is its own
        // Owned by this block, so the device is released before the check runs. If it cannot be
        // opened, fidoPinSet keeps its initial value.
        std::unique_ptr<FidoDevice> device;
        if (fido::initializeInterface(device, hidDiscovery_, fidoIo_) == 0) in.fidoPinSet = fido::clientPinSet(device.get());
    }
    // Emptied first because the check receives the list by pointer; notes from an earlier read
    // must not mix with the new ones.
    keyHealthNotes_.clear();
    keyHealth_ = health::check(in, &keyHealthNotes_);
    // Another key met here is told by the changes, not by this read.
    if (in.card != nullptr) in.card->setOtherKey(false);
    return healthForScreen(keyHealth_);
}

// Gives the findings of the last read, less what has been mended since, without any exchange with
// the key. Before the first read, or after a new key was initialised, the list is empty.
QVariantList QmlCppBridge::getKnownKeyHealth() { return healthForScreen(keyHealth_); }

QVariantList QmlCppBridge::getKeyHealthNotes() { return healthForScreen(keyHealthNotes_); }

void QmlCppBridge::mendedKeyHealth(std::initializer_list<health::Item::Kind> kinds, int keyId) {
    health::mended(keyHealth_, kinds, keyId);
}

// A certificate put into the slot or taken out: what was known of the slot's certificate
// is gone (a new one's own end is read at the next health read).
void QmlCppBridge::mendedCertificate(int result, int keyId) {
    // Only a success settles a doubt, and only for the key on the screens. The key's entry goes
    // when its last slot is removed, so the table holds no keys without a slot in doubt.
    if (result == 0 && shownSerial_) {
        const auto key = slotsInDoubt_.find(*shownSerial_);
        if (key != slotsInDoubt_.end()) {
            key->remove(keyId);
            if (key->isEmpty()) slotsInDoubt_.erase(key);
        }
    }
    if (result == 0)
        mendedKeyHealth({health::Item::Kind::CertificateExpired, health::Item::Kind::CertificateExpiringSoon,
                         health::Item::Kind::CertificateWithoutKey},
                        keyId);
}

// --- FIDO2 --------------------------------------------------------------------------

int QmlCppBridge::initializeFidoInterface() {
    // Forgotten before the device is opened anew: the list belongs to the former device, and a
    // failed opening must not leave it on show.
    passkeys_.forget();
    return fido::initializeInterface(currentFidoDevice, hidDiscovery_, fidoIo_);
}

int QmlCppBridge::resetFidoDevice() {
    const int result = fido::reset(currentFidoDevice.get());
    // The same two corrections as for a reset that ends with resetFinished. After a failure the
    // passkeys and the PIN are taken to be as before.
    if (result == 0) {
        passkeys_.forget();
        health::fidoPinRemoved(keyHealth_);
    }
    return result;
}

bool QmlCppBridge::getFidoClientPin() { return fido::clientPinSet(currentFidoDevice.get()); }

int QmlCppBridge::setFidoDevicePin(QString oldPin, QString newPin) {
    const int result = fido::setPin(currentFidoDevice.get(), oldPin, newPin);
    secureWipe(oldPin);
    secureWipe(newPin);
    // A PIN that was set or changed is there now, so the finding that none is set goes without a
    // new health read.
    if (result == 0) mendedKeyHealth({health::Item::Kind::NoFidoPin});
    return result;
}

int QmlCppBridge::getFidoDevicePinRetryCount() { return fido::pinRetryCount(currentFidoDevice.get()); }

QVariantMap QmlCppBridge::getFidoAuthenticatorInfo() {
    fido::AuthenticatorInfo info;
    // The device pointer may be empty before the first opening. A null handle then goes to the
    // reader, and its outcome decides what the screen is told.
    fido_dev_t* dev = currentFidoDevice ? currentFidoDevice->handle() : nullptr;
    return fido::infoForScreen(fido::readAuthenticatorInfo(dev, info), info);
}

int QmlCppBridge::unlockFidoPasskeys(QString pin) {
    const int result = passkeys_.unlock(currentFidoDevice.get(), pin);
    secureWipe(pin);
    return result;
}

QVariantList QmlCppBridge::getFidoPasskeys() { return fido::passkeysForScreen(passkeys_.listing()); }

int QmlCppBridge::getFidoPasskeyRoom() {
    // -1 means locked, so the room is not known; 0 is a real answer, a key with no room left.
    return passkeys_.unlocked() ? static_cast<int>(passkeys_.listing().remaining) : -1;
}

int QmlCppBridge::deleteFidoPasskey(QString credentialId) {
    return passkeys_.remove(currentFidoDevice.get(), credentialId);
}

void QmlCppBridge::closeFidoPasskeys() { passkeys_.close(); }

int QmlCppBridge::getFidoPasskeyCount() { return passkeys_.knownCount(); }

int QmlCppBridge::getFidoPinFit(QString pin) {
    // The answer is 0 for a PIN that fits, 1 for too short, 2 for too long and 3 for one that is
    // not usable text. The PIN is judged here without asking the device.
    const fido::PinFit fit = fido::pinFit(pin);
    secureWipe(pin);
    switch (fit) {
    case fido::PinFit::Fits:
        return 0;
    case fido::PinFit::TooShort:
        return 1;
    case fido::PinFit::TooLong:
        return 2;
    case fido::PinFit::NotText:
        break;
    }
    return 3;
}

// --- keys made on the card, certificate requests, SSH keys ------------------------------

namespace {
std::string readerOf(CardConnection* card) { return card != nullptr ? card->readerName() : std::string(); }
// What the start page says when making a key pair broke off after the card was told to
// make it (the key's own page may be gone with the key).
QString slotInDoubtNotice(int keyId, const QString& serial, bool keyStopped) {
    // Slots are written in hexadecimal: reference 154 becomes "9A" and 130 becomes "82".
    const QString slot = QString::number(keyId, 16).toUpper();
    const QString name = certs::slotName(keyId);
    const QString mend = keyStopped ? QmlCppBridge::tr("Put the key back and generate again in that slot to mend it.")
                                    : QmlCppBridge::tr("Generate again in that slot to mend it.");
    // Without a serial number the text cannot say which key is meant, so a sentence of its own is
    // used, with no gap where the number would stand.
    if (serial.isEmpty())
        return QmlCppBridge::tr("Making a new key pair in slot %1 (%2) broke off: that slot may now hold a new key "
                                "that its certificate no longer fits.\n%3")
            .arg(slot, name, mend);
    return QmlCppBridge::tr("Making a new key pair in slot %1 (%2) of the key %3 broke off: that slot may now hold "
                            "a new key that its certificate no longer fits.\n%4")
        .arg(slot, name, serial, mend);
}

CardConnection::KeyCheck keyCheckOf(CardConnection* card) { return card != nullptr ? card->keyCheck() : CardConnection::KeyCheck{}; }

// The numbers are what the QML pages compare with, so an existing one must keep its meaning. With
// no default branch, a compiler can warn when a new kind is left out; for now two kinds share -1.
int onCardResultCode(certs::OnCardResult::Kind kind) {
    using Kind = certs::OnCardResult::Kind;
    switch (kind) {
    case Kind::Done: return 0;
    case Kind::NotSupported: return 1;
    case Kind::WrongPin: return 2;
    case Kind::PinBlocked: return 3;
    case Kind::BadPin: return 4;
    case Kind::WrongManagementKey: return 5;
    case Kind::KeyWithoutCertificate: return 6;
    case Kind::Unreachable:
    case Kind::Failed: break;
    }
    return -1;
}

// A separate scale from onCardResultCode(): a wrong PIN is 4 here but 2 there, and a blocked one 5
// against 3. A page must not read one signal's code with the other's table.
int requestResultCode(certs::RequestResult::Kind kind) {
    using Kind = certs::RequestResult::Kind;
    switch (kind) {
    case Kind::Done: return 0;
    case Kind::NoKey: return 1;
    case Kind::UnsupportedKey: return 2;
    case Kind::BadSubject: return 3;
    case Kind::WrongPin: return 4;
    case Kind::PinBlocked: return 5;
    case Kind::BadPin: return 6;
    case Kind::KeyRefused: return 7;
    case Kind::KeyMismatch: return 8;
    case Kind::Unreachable:
    case Kind::Failed: break;
    }
    return -1;
}

QStringList listOf(const QVariant& text) {
    QStringList items;
    // Splitting drops empty parts but not blank ones, so each part is trimmed and tested as well:
    // "one, ,two," gives "one" and "two".
    for (const QString& item : text.toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty()) items << item.trimmed();
    return items;
}

// A field missing from the map becomes an empty text or list here; judging whether the subject
// will do is left to the certificate code.
certs::RequestSubject requestSubjectOf(const QVariantMap& map) {
    certs::RequestSubject subject;
    subject.commonName = map.value(QStringLiteral("commonName")).toString();
    subject.organisation = map.value(QStringLiteral("organisation")).toString();
    subject.organisationalUnit = map.value(QStringLiteral("organisationalUnit")).toString();
    subject.country = map.value(QStringLiteral("country")).toString();
    subject.email = map.value(QStringLiteral("email")).toString();
    subject.altEmails = listOf(map.value(QStringLiteral("altEmails")));
    subject.altDns = listOf(map.value(QStringLiteral("altDns")));
    return subject;
}
}  // namespace

// Starts making a key pair on the card and returns at once. False means that nothing was started
// and no signal follows; after true, the outcome comes with pivKeyGenerated.
bool QmlCppBridge::generatePivKeyAsync(QString adminKey, QString pin, int keyId, int algorithm) {
    const auto known = {piv::KeyAlgorithm::Rsa2048, piv::KeyAlgorithm::EccP256, piv::KeyAlgorithm::EccP384};
    const auto chosen = std::find_if(known.begin(), known.end(),
                                     [algorithm](piv::KeyAlgorithm a) { return piv::algorithmId(a) == algorithm; });
    // The number must match a listed algorithm, and only one piece of card work may run at a time.
    // No worker takes over the secrets on this path, so they are wiped here.
    if (chosen == known.end() || cardWork_->busy()) {
        secureWipe(adminKey);
        secureWipe(pin);
        return false;
    }
    // The worker fills cells of its own; the bridge's cell changes here, on this thread.
    auto made = std::make_shared<SlotCertificates>();
    // Shared by the two functions below: the worker writes it, and the finishing function reads it
    // once the work is over. Shared ownership keeps it alive after this method has returned.
    auto result = std::make_shared<certs::OnCardResult>();
    const piv::KeyAlgorithm keyAlgorithm = *chosen;
    // A copy taken now, because shownSerial_ may belong to another key by the time the work ends.
    const std::optional<QString> serial = shownSerial_;
    // Takes the reader's name, the work, the finishing step and the check of which key is
    // expected. Name and check are read here, before the work starts, and the worker is handed a
    // connection as its argument instead of using the bridge's.
    return cardWork_->start(
        readerOf(presence_->connection()),
        [made, result, adminKey, pin, keyId, keyAlgorithm](CardConnection* card) mutable {
            *result = certs::generateOnCard(card, *made, adminKey, pin, keyId, keyAlgorithm, [] {});
            // The lambda is mutable so that it can wipe its own copies once the card has finished
            // with them.
            secureWipe(adminKey);
            secureWipe(pin);
        },
        [this, made, result, keyId, serial] {
            const int code = onCardResultCode(result->kind);
            QString notice;
            if (result->kind == certs::OnCardResult::Kind::Done) {
                // The certificate moves from the worker's set into the bridge's cache, and an
                // absent one empties the slot's entry. The origin is then noted with the pointer
                // read back from the cache, which now owns it.
                auto* cell = made->cell(keyId);
                slotCertificates_.put(keyId, cell != nullptr ? std::move(*cell) : nullptr);
                const SlotCertificate* held = slotCertificates_.get(keyId);
                keyOrigins_.remember(keyId, held != nullptr ? held->certificate() : nullptr, certs::KeyOrigin::OnCard);
                certWithoutKey_.remove(keyId);
                // Passes 0 as for a successful import, which also takes the slot off the list of
                // slots in doubt for the key on the screens.
                mendedCertificate(0, keyId);
                certChangedSignal(keyId)();
            } else if (result->kind == certs::OnCardResult::Kind::KeyWithoutCertificate) {
                keyOrigins_.forget(keyId);
                notice = slotInDoubtNotice(keyId, serial.value_or(QString()), result->keyStopped);
                // Said now; said again on the slot's page when this key (known by its serial
                // number) comes back.
                const bool identified = serial && !serial->isEmpty();
                // True means already told, because the notice sent below does that.
                // initializeDevice() turns it to false when a key comes, and takePivSlotInDoubt()
                // then lets the slot's page say it once more.
                if (identified) slotsInDoubt_[*serial][keyId] = true;
                // The findings belong to the key on the screens. If another key took its place
                // during the work, they are left alone and only the entry by serial number
                // remains.
                if (identified && serial == shownSerial_) {
                    const SlotCertificate* held = slotCertificates_.get(keyId);
                    health::slotInDoubt(keyHealth_, keyId, held != nullptr ? held->certificate() : nullptr, &keyOrigins_);
                }
            }
            // Sent last, so that a page which asks the bridge for certificate, origin or health in
            // its handler gets the new state.
            emit cardWork_->pivKeyGenerated(keyId, code,
                                            {{QStringLiteral("triesLeft"), result->triesLeft},
                                             {QStringLiteral("status"), static_cast<int>(result->status)},
                                             {QStringLiteral("keyStopped"), result->keyStopped},
                                             {QStringLiteral("notice"), notice}});
        },
        keyCheckOf(presence_->connection()));
}

QString QmlCppBridge::certificateRequestProblem(QVariantMap subject) {
    // Lets a form check its entries without a key: the subject is built as for the real request,
    // so both see the same values.
    return certs::subjectProblem(requestSubjectOf(subject));
}

bool QmlCppBridge::makeCertificateRequestAsync(QString pin, int keyId, QVariantMap subject) {
    // Refused while other card work runs. The PIN is wiped here because no worker will do it, and
    // no signal follows.
    if (cardWork_->busy()) {
        secureWipe(pin);
        return false;
    }
    auto result = std::make_shared<certs::RequestResult>();
    // Built like generatePivKeyAsync(). The subject is converted before the work starts, so the
    // worker has its own copy and does not touch the QML map.
    return cardWork_->start(
        readerOf(presence_->connection()),
        [result, pin, keyId, request = requestSubjectOf(subject)](CardConnection* card) mutable {
            *result = certs::makeRequest(card, keyId, pin, request);
            secureWipe(pin);
        },
        [this, result, keyId] {
            const int code = requestResultCode(result->kind);
            // Kept only on success, so a failed attempt leaves the last finished request available
            // to saveCertificateRequest(). It is stored before the signal, whose handler may save
            // it at once.
            if (code == 0) certificateRequest_ = result->pem;
            emit cardWork_->certificateRequestMade(keyId, code,
                                                   {{QStringLiteral("triesLeft"), result->triesLeft},
                                                    {QStringLiteral("problem"), result->problem},
                                                    {QStringLiteral("status"), static_cast<int>(result->status)}});
        },
        keyCheckOf(presence_->connection()));
}

int QmlCppBridge::saveCertificateRequest(QString requestFile) {
    // No request has been finished yet, so no file is touched.
    if (certificateRequest_.isEmpty()) return -1;
    const QByteArray pem = certificateRequest_;
    return certs::writeFileWhole(localPathFromUrl(requestFile), [&pem](std::FILE* file) {
        // Fewer bytes written than asked for, as on a full disk, gives false and tells the file
        // writer that the content is not whole.
        return std::fwrite(pem.constData(), 1, static_cast<std::size_t>(pem.size()), file) ==
               static_cast<std::size_t>(pem.size());
    });
}

// Compares public keys before an import: -1 when the file holds no certificate, 0 when the keys
// match, 1 when they differ. A slot with nothing in the cache also gives 0, as there is nothing to
// compare with.
int QmlCppBridge::certificateFileFitsSlotKey(QString certFile, int keyId) {
    const auto incoming = SlotCertificate::fromPemFile(localPathFromUrl(certFile));
    if (!incoming->hasCertificate()) return -1;
    const SlotCertificate* current = slotCertificates_.get(keyId);
    if (current == nullptr || certs::samePublicKey(current->certificate(), incoming->certificate())) return 0;
    return 1;
}

int QmlCppBridge::copyPivSshKey(int keyId) {
    const SlotCertificate* held = slotCertificates_.get(keyId);
    if (held == nullptr) return 1;
    CardConnection* card = presence_->connection();
    // The serial only labels the line, so a missing card or an unread number becomes "unknown" and
    // does not stop the copy. The public key comes from the cached certificate.
    QString serial = card != nullptr ? identity::readSerialNumber(*card) : QString();
    if (serial.isEmpty()) serial = QStringLiteral("unknown");
    const QString slot = QString::number(keyId, 16).toLower();
    // The second argument is the comment of the SSH line: serial 1234 and reference 154 give
    // "ombrel-key-1234-slot-9a". No line, and so result 2, means that the certificate's key could
    // not be written in that form.
    const auto line = certs::sshPublicKeyLine(held->certificate(), QStringLiteral("ombrel-key-%1-slot-%2").arg(serial, slot));
    if (!line) return 2;
    QGuiApplication::clipboard()->setText(QString::fromLatin1(*line));
    return 0;
}

// Lists the slots whether or not they were told already: being in doubt lasts until the slot is
// mended, while the stored flag only governs the notice. With no serial known the list is empty.
std::vector<int> QmlCppBridge::slotsInDoubtOfShownKey() const {
    std::vector<int> inDoubt;
    if (!shownSerial_) return inDoubt;
    const auto key = slotsInDoubt_.constFind(*shownSerial_);
    if (key == slotsInDoubt_.constEnd()) return inDoubt;
    for (auto slot = key->constBegin(); slot != key->constEnd(); ++slot) inDoubt.push_back(slot.key());
    return inDoubt;
}

bool QmlCppBridge::isPivSlotInDoubt(int keyId) {
    const std::vector<int> inDoubt = slotsInDoubtOfShownKey();
    return std::find(inDoubt.begin(), inDoubt.end(), keyId) != inDoubt.end();
}

// Answers true once for a slot in doubt, so that its page shows the notice a single time. With 9A
// stored as false, the first call sets it to true and returns true, and the next returns false
// until initializeDevice() resets the flags. isPivSlotInDoubt() keeps answering true meanwhile.
bool QmlCppBridge::takePivSlotInDoubt(int keyId) {
    if (!shownSerial_) return false;
    const auto key = slotsInDoubt_.find(*shownSerial_);
    if (key == slotsInDoubt_.end() || !key->contains(keyId) || key->value(keyId)) return false;
    (*key)[keyId] = true;
    return true;
}
