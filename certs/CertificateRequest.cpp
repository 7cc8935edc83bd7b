/*
 * Builds a PKCS#10 request for the key a card slot already holds, has the card sign it and returns
 * it as PEM. The text parsers fill a RequestSubject and check only its form; subjectProblem holds
 * the limits, and makeRequest runs it again before it touches the card. The public key is taken
 * from the certificate stored in the slot, so a slot without a readable one cannot get a request.
 * On the card the order is select, read the certificate, verify the PIN, sign, all within one
 * transaction, and the PIN comes late so that earlier failures cost no try.
 */
#include "CertificateRequest.h"

#include <QCoreApplication>

#include "CardSigner.h"
#include "CardTransaction.h"
#include "KeyAlgorithm.h"
#include "OpenSslPtr.h"
#include "PivApplet.h"
#include "PivSlots.h"
#include "SlotKeys.h"

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QRegularExpression>

namespace certs {
namespace {

using Kind = RequestResult::Kind;
constexpr int kLongestName = 64;     // ub-common-name, ub-organization-name, ...
constexpr int kLongestEmail = 255;   // an alternative name's e-mail: an IA5String of any length
constexpr int kLongestSubjectEmail = 128;  // the subject's emailAddress: ub-emailaddress-length
constexpr int kLongestDns = 253;
// PKCS#10 version 1 is encoded as 0.
constexpr long kRequestVersion1 = 0;

// The Other_Control category adds U+0080 to U+009F to the ASCII controls tested before it. Tabs
// and line breaks count as controls too.
bool hasControlCharacter(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control) return true;
    return false;
}

bool isAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() > 0x7F) return false;
    return true;
}

// A rough test of form: one @ with something on both sides and no white space. "a@b" passes,
// "a@b@c" does not.
bool looksLikeEmail(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+$"));
    return text.size() <= kLongestEmail && pattern.match(text).hasMatch();
}

// Labels have 1 to 63 letters, digits or hyphens (1 + 61 + 1) and neither start nor end with a
// hyphen. A wildcard may stand only as the whole first label: "*.example.org" passes, "a.*.org"
// does not. Empty text fails.
bool looksLikeDnsName(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^(\\*\\.)?([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\.?$"));
    return text.size() <= kLongestDns && pattern.match(text).hasMatch();
}

// Splits at commas that are not escaped, undoing \, and \\ in the parts.
std::optional<QStringList> splitEscaped(const QString& text) {
    // `CN=Doe\, Jane,O=Lab` gives "CN=Doe, Jane" and "O=Lab". Empty text or a comma at the end
    // gives an empty part, which parseSubject then refuses for its missing equals sign.
    QStringList parts;
    QString current;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            // A backslash at the very end has nothing to escape, and the whole text is refused.
            if (i + 1 >= text.size()) return std::nullopt;
            current += text.at(++i);
        } else if (c == QLatin1Char(',')) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    parts << current;
    return parts;
}

// An empty value leaves the field out and counts as success, so optional fields need no test at
// the call. OpenSSL chooses the string type and applies its own length limits, so this can still
// fail.
bool addName(X509_NAME* name, const char* field, const QString& value) {
    if (value.isEmpty()) return true;
    const QByteArray utf8 = value.toUtf8();
    return X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(utf8.constData()),
                                      utf8.size(), -1, 0) == 1;
}

// E-mail and DNS alternative names are both IA5String, so one function serves both. The value must
// be ASCII already, which subjectProblem checks: toLatin1 would not keep other characters intact.
bool addAltName(GENERAL_NAMES* names, int type, const QString& value) {
    GENERAL_NAME* name = GENERAL_NAME_new();
    ASN1_IA5STRING* text = ASN1_IA5STRING_new();
    const QByteArray ascii = value.toLatin1();
    if (name == nullptr || text == nullptr || ASN1_STRING_set(text, ascii.constData(), ascii.size()) != 1) {
        GENERAL_NAME_free(name);
        ASN1_IA5STRING_free(text);
        return false;
    }
    // From here `text` belongs to `name`, and after a successful push `name` belongs to `names`; a
    // failed push therefore frees only `name`.
    GENERAL_NAME_set0_value(name, type, text);
    if (sk_GENERAL_NAME_push(names, name) <= 0) {
        GENERAL_NAME_free(name);
        return false;
    }
    return true;
}

// Returns the request unsigned, or null if a step fails. The name entries go in from country to
// e-mail, and the request takes its own copy of the name.
ossl::X509ReqPtr buildRequest(const RequestSubject& subject, EVP_PKEY* publicKey) {
    ossl::X509ReqPtr request(X509_REQ_new());
    ossl::X509NamePtr name(X509_NAME_new());
    if (!request || !name || X509_REQ_set_version(request.get(), kRequestVersion1) != 1) return nullptr;
    if (!addName(name.get(), "C", subject.country.toUpper()) || !addName(name.get(), "O", subject.organisation) ||
        !addName(name.get(), "OU", subject.organisationalUnit) || !addName(name.get(), "CN", subject.commonName) ||
        !addName(name.get(), "emailAddress", subject.email))
        return nullptr;
    if (X509_REQ_set_subject_name(request.get(), name.get()) != 1 || X509_REQ_set_pubkey(request.get(), publicKey) != 1)
        return nullptr;
    // Without alternative names the request carries no extensions attribute at all.
    if (subject.altEmails.isEmpty() && subject.altDns.isEmpty()) return request;

    ossl::GeneralNamesPtr names(GENERAL_NAMES_new());
    if (!names) return nullptr;
    for (const QString& email : subject.altEmails)
        if (!addAltName(names.get(), GEN_EMAIL, email)) return nullptr;
    for (const QString& dns : subject.altDns)
        if (!addAltName(names.get(), GEN_DNS, dns)) return nullptr;
    STACK_OF(X509_EXTENSION)* extensions = sk_X509_EXTENSION_new_null();
    X509_EXTENSION* altNames = X509V3_EXT_i2d(NID_subject_alt_name, 0, names.get());
    const bool added = extensions != nullptr && altNames != nullptr && sk_X509_EXTENSION_push(extensions, altNames) > 0 &&
                       X509_REQ_add_extensions(request.get(), extensions) == 1;
    // A failed push leaves the stack empty and the extension without an owner, so it is freed
    // here. After a successful push the stack owns it and the next line frees it; doing both would
    // free it twice. The request has its own encoded copy by then.
    if (extensions != nullptr && sk_X509_EXTENSION_num(extensions) == 0) X509_EXTENSION_free(altNames);
    sk_X509_EXTENSION_pop_free(extensions, X509_EXTENSION_free);
    if (!added) return nullptr;
    return request;
}

// Copies the text out before the BIO goes. Empty means failure, and makeRequest reports it so.
QByteArray pemOf(X509_REQ* request) {
    const ossl::BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_X509_REQ(bio.get(), request) != 1) return {};
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return length > 0 ? QByteArray(data, static_cast<int>(length)) : QByteArray();
}

}  // namespace

// Returns the first problem found, as a sentence for the user, or an empty string when the subject
// can be used.
QString subjectProblem(const RequestSubject& s) {
    if (s.commonName.trimmed().isEmpty()) return QCoreApplication::translate("Certificates", "The common name is required.");
    const QString texts[] = {s.commonName, s.organisation, s.organisationalUnit, s.country, s.email};
    for (const QString& t : texts)
        if (hasControlCharacter(t)) return QCoreApplication::translate("Certificates", "The names may not hold control characters.");
    // size() counts UTF-16 units, so a character beyond U+FFFF counts as two of the 64.
    if (s.commonName.size() > kLongestName || s.organisation.size() > kLongestName ||
        s.organisationalUnit.size() > kLongestName)
        return QCoreApplication::translate("Certificates", "Names may be at most %1 characters long.").arg(kLongestName);
    static const QRegularExpression twoLetters(QStringLiteral("^[A-Za-z]{2}$"));
    if (!s.country.isEmpty() && !twoLetters.match(s.country).hasMatch())
        return QCoreApplication::translate("Certificates", "The country is two letters, such as DE or US.");
    // The subject's e-mail is an IA5String of at most 128 characters: OpenSSL takes no other.
    if (!isAscii(s.email))
        return QCoreApplication::translate("Certificates", "The e-mail address (E) may hold ASCII characters only, no accented letters.");
    if (s.email.size() > kLongestSubjectEmail)
        return QCoreApplication::translate("Certificates", "The e-mail address (E) may be at most %1 characters long.")
            .arg(kLongestSubjectEmail);
    if (!s.email.isEmpty() && !looksLikeEmail(s.email))
        return QCoreApplication::translate("Certificates", "'%1' is not an e-mail address.").arg(s.email);
    // The pattern bars white space but not the other control characters, hence the separate test.
    // Latin-1 and UTF-8 bytes agree only for ASCII text: an accented letter is one byte in the
    // first and two in the second.
    for (const QString& e : s.altEmails)
        if (hasControlCharacter(e) || !looksLikeEmail(e) || e.toLatin1() != e.toUtf8())
            return QCoreApplication::translate("Certificates", "'%1' is not an e-mail address.").arg(e);
    for (const QString& d : s.altDns)
        if (!looksLikeDnsName(d)) return QCoreApplication::translate("Certificates", "'%1' is not a DNS name.").arg(d);
    return QString();
}

// Reads text such as "CN=Jane,O=Lab,C=DE"; field names may be in either case and fields in any
// order. `problem` may be null. Lengths and required fields are left to subjectProblem.
std::optional<RequestSubject> parseSubject(const QString& text, QString* problem) {
    const auto fail = [problem](const QString& why) {
        if (problem != nullptr) *problem = why;
        return std::nullopt;
    };
    const auto parts = splitEscaped(text);
    if (!parts) return fail(QCoreApplication::translate("Certificates", "the subject ends in a lone backslash"));
    RequestSubject subject;
    for (const QString& part : *parts) {
        // The first equals sign divides the part, so a value may hold more of them: "CN=a=b" gives
        // "a=b". Position 0 means the field name is missing, -1 that there is no sign.
        const int equals = part.indexOf(QLatin1Char('='));
        if (equals <= 0) return fail(QCoreApplication::translate("Certificates", "'%1' is not FIELD=value").arg(part));
        const QString field = part.left(equals).trimmed().toUpper();
        const QString value = part.mid(equals + 1).trimmed();
        QString* target = nullptr;
        if (field == QLatin1String("CN")) target = &subject.commonName;
        else if (field == QLatin1String("O")) target = &subject.organisation;
        else if (field == QLatin1String("OU")) target = &subject.organisationalUnit;
        else if (field == QLatin1String("C")) target = &subject.country;
        else if (field == QLatin1String("E") || field == QLatin1String("EMAILADDRESS")) target = &subject.email;
        else return fail(QCoreApplication::translate("Certificates", "unknown field '%1': use CN, O, OU, C or E").arg(part.left(equals).trimmed()));
        // A filled target shows that the field was seen before, which works because empty values
        // are refused just below. E and EMAILADDRESS share a target, so giving both counts as
        // twice.
        if (!target->isEmpty()) return fail(QCoreApplication::translate("Certificates", "%1 is given twice").arg(field));
        if (value.isEmpty()) return fail(QCoreApplication::translate("Certificates", "%1 has no value").arg(field));
        *target = value;
    }
    return subject;
}

// Adds to the lists in `subject`; when a later item is bad, those before it stay there. Commas
// cannot be escaped here, and empty text is refused as one bad item.
bool parseAltNames(const QString& text, RequestSubject& subject, QString* problem) {
    for (const QString& raw : text.split(QLatin1Char(','))) {
        const QString item = raw.trimmed();
        const int colon = item.indexOf(QLatin1Char(':'));
        // Without a colon the position is -1, and left(-1) and mid(0) both give the whole item;
        // the test `colon <= 0` is what refuses it.
        const QString kind = item.left(colon).toLower();
        const QString value = item.mid(colon + 1).trimmed();
        if (colon <= 0 || value.isEmpty() || (kind != QLatin1String("email") && kind != QLatin1String("dns"))) {
            if (problem != nullptr) *problem = QCoreApplication::translate("Certificates", "'%1' is not email:ADDRESS or dns:NAME").arg(item);
            return false;
        }
        (kind == QLatin1String("email") ? subject.altEmails : subject.altDns) << value;
    }
    return true;
}

// The outcome is in the result's kind; returns that set none leave RequestResult's default. `pem`
// is filled only when the request was signed and written out.
RequestResult makeRequest(CardConnection* card, int keyId, const QString& pin, const RequestSubject& subject) {
    RequestResult result;
    if (!piv::slotIndex(keyId)) return result;
    result.problem = subjectProblem(subject);
    if (!result.problem.isEmpty()) {
        result.kind = Kind::BadSubject;
        return result;
    }
    if (card == nullptr) {
        result.kind = Kind::Unreachable;
        return result;
    }
    const auto slot = static_cast<std::uint8_t>(keyId);

    // Held until the function returns, so no other program can change the slot or the card's state
    // between the read, the PIN and the signature.
    CardTransaction transaction(*card);
    if (!transaction.started()) {
        result.kind = Kind::Unreachable;
        return result;
    }
    // Until the PIN is verified nothing is unlocked: no reset for other programs' sake.
    transaction.endWithoutReset();
    piv::PivApplet applet(*card);
    if (applet.pivSelectApplet() != 0) return result;
    std::vector<std::uint8_t> der(piv::kObjectBufferSize);
    const int length = applet.pivReadCert(keyId, der.data(), der.size());
    // d2i_X509 moves the pointer it is given, so it gets a copy and `der` keeps its start.
    const unsigned char* in = der.data();
    const ossl::X509Ptr cert(length > 0 ? d2i_X509(nullptr, &in, length) : nullptr);
    if (!cert) {
        // A negative length with a PC/SC error means the card was lost. Other failures, including
        // a certificate that does not parse, are reported as a slot without a key.
        result.kind = length < 0 && card->lastResult() != SCARD_S_SUCCESS ? Kind::Unreachable : Kind::NoKey;
        return result;
    }
    // Borrowed from `cert`, which has to stay alive while this pointer is in use.
    EVP_PKEY* publicKey = X509_get0_pubkey(cert.get());
    const auto algorithm = piv::keyAlgorithmOf(publicKey);
    if (!algorithm) {
        result.kind = Kind::UnsupportedKey;
        return result;
    }
    // Built before the PIN is checked, so a subject OpenSSL refuses costs no PIN try.
    ossl::X509ReqPtr request = buildRequest(subject, publicKey);
    if (!request) return result;

    if (piv::slotNeedsPin(slot)) {
        const auto verified = piv::verifyPin(*card, pin);
        switch (verified.kind) {
        // The PIN is now verified on the card, so the reset is turned back on: otherwise the next
        // program would find it unlocked. Slots that need no PIN skip this and end without a
        // reset.
        case piv::CredentialOutcome::Kind::Done: transaction.resetAtEnd(); break;
        case piv::CredentialOutcome::Kind::Wrong: result.kind = Kind::WrongPin; result.triesLeft = verified.triesLeft; return result;
        case piv::CredentialOutcome::Kind::Blocked: result.kind = Kind::PinBlocked; return result;
        case piv::CredentialOutcome::Kind::Refused: result.kind = Kind::BadPin; return result;
        default: return result;
        }
    }
    piv::SlotKeyOutcome outcome;
    if (!signRequestOnCard(*card, slot, *algorithm, request.get(), outcome)) {
        result.status = outcome.status;
        switch (outcome.kind) {
        // The signature is checked against the public key from the slot's certificate, and that
        // certificate need not belong to the private key in the slot; a bad answer is therefore
        // reported as a mismatch.
        case piv::SlotKeyOutcome::Kind::BadAnswer: result.kind = Kind::KeyMismatch; break;
        case piv::SlotKeyOutcome::Kind::Refused:
        case piv::SlotKeyOutcome::Kind::NotAllowed:
        case piv::SlotKeyOutcome::Kind::NotSupported: result.kind = Kind::KeyRefused; break;
        default: break;
        }
        return result;
    }
    // signRequestOnCard put the signature into `request` itself, so it can be written out as it
    // is.
    result.pem = pemOf(request.get());
    result.kind = result.pem.isEmpty() ? Kind::Failed : Kind::Done;
    return result;
}

}  // namespace certs
