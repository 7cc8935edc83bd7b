/*
 * Turns a slot's certificate into display strings with describe(), and those strings into JSON
 * with toJson().
 */
#include "CertificateText.h"

#include <openssl/asn1.h>
#include <openssl/x509.h>

#include <ctime>

namespace cli {
namespace {

QString isoTime(const ASN1_TIME* time) {
    std::tm tm{};
    // OpenSSL reads a null time as the current time, so null is ruled out first. The result is in
    // GMT, which the literal Z below relies on.
    if (time == nullptr || ASN1_TIME_to_tm(time, &tm) != 1) return {};
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return QString::fromLatin1(text);
}

}  // namespace

CertificateText describe(const SlotCertificate& certificate) {
    CertificateText text;
    text.subjectDn = certificate.subjectOneLine();
    text.issuerDn = certificate.issuerOneLine();
    text.subject = certificate.subjectDisplayName();
    text.issuer = certificate.issuerDisplayName();
    // The time still belongs to the certificate and must not be freed.
    if (certificate.certificate() != nullptr) text.notAfter = isoTime(X509_get0_notAfter(certificate.certificate()));
    return text;
}

QJsonObject toJson(const CertificateText& text) {
    return QJsonObject{
        {QStringLiteral("subject"), text.subject},
        {QStringLiteral("subjectDn"), text.subjectDn},
        {QStringLiteral("issuer"), text.issuer},
        {QStringLiteral("issuerDn"), text.issuerDn},
        {QStringLiteral("notAfter"), text.notAfter},
    };
}

}  // namespace cli
