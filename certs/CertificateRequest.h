#pragma once
#include "CardConnection.h"

#include <QString>
#include <QStringList>

#include <optional>

// Certificate requests (PKCS#10) for a slot's key, built by OpenSSL and signed by the
// card: the public key comes from the slot's certificate (PIV cards have no command
// that reads a public key), so a slot without one cannot make a request.
namespace certs {

// What the request names. Only the common name is required; the names go into the
// subject through OpenSSL's name API as UTF-8 text, each its own attribute.
struct RequestSubject {
    QString commonName;
    QString organisation;
    QString organisationalUnit;
    QString country;       // two letters
    QString email;
    QStringList altEmails;  // subject alternative names
    QStringList altDns;
};

// Why a subject cannot be used, as one sentence for a person; empty when it can.
QString subjectProblem(const RequestSubject& subject);

// "CN=Jane Doe,O=Example,OU=Staff,C=DE,emailAddress=jane@example.com" (also E= for the
// e-mail); a comma or a backslash inside a value is written \, or \\. Nothing, with
// `problem` set, when the text cannot be read.
std::optional<RequestSubject> parseSubject(const QString& text, QString* problem);
// "email:jane@example.com,dns:host.example.com" into the subject's alternative names.
bool parseAltNames(const QString& text, RequestSubject& subject, QString* problem);

struct RequestResult {
    enum class Kind {
        Done,              // `pem` holds the request
        NoKey,             // the slot holds no certificate to take the public key from: "Generate a key first"
        UnsupportedKey,    // the slot's certificate holds a key of another kind than RSA 2048, ECC P-256 or P-384
        BadSubject,        // `problem` says why
        WrongPin,          // `triesLeft` tries remain
        PinBlocked,
        BadPin,            // the PIN text does not fit
        KeyRefused,        // the card would not sign with the slot's key (`status`)
        KeyMismatch,       // the card signed, but not with the key of the slot's certificate
        Unreachable,
        Failed,
    };
    Kind kind = Kind::Failed;
    int triesLeft = -1;
    std::uint16_t status = 0;
    QString problem;
    QByteArray pem;  // -----BEGIN CERTIFICATE REQUEST-----
};

// Reads the slot's certificate, verifies the PIN (not for 9E), has the card sign the
// request. Connects and disconnects; one card transaction, ended with a card reset.
RequestResult makeRequest(CardConnection* card, int keyId, const QString& pin, const RequestSubject& subject);

}  // namespace certs
