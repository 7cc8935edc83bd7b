#pragma once
#include "SlotCertificate.h"

#include <QJsonObject>
#include <QString>

namespace cli {

// A certificate read from a slot, as the command line shows it.
struct CertificateText {
    QString subject;      // display name, as the window shows it
    QString subjectDn;    // the whole name, one-line form
    QString issuer;
    QString issuerDn;
    QString notAfter;     // ISO 8601, UTC ("2027-12-15T07:00:00Z"); empty when unreadable
};

CertificateText describe(const SlotCertificate& certificate);
QJsonObject toJson(const CertificateText& text);

}  // namespace cli
