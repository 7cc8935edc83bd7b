#pragma once
// Certificates of an exact size for the card benchmark, and the slot objects that hold them
// on the simulated key.
#include <QByteArray>
#include <QString>

#include <cstddef>

namespace bench {

constexpr int kBenchCertificateSize = 2048;

// A DER certificate of exactly `size` bytes (RSA-signed, padded with a private extension).
QByteArray certificateOfSize(int size);
// The same as a PEM text.
QByteArray certificatePemOfSize(int size);
// The certificate data object as the key stores it: 53 L { 70 L cert 71 01 00 FE 00 }.
QByteArray certificateObject(const QByteArray& der);
// Size in DER bytes of the certificate in a PEM file; 0 when there is none.
std::size_t pemFileCertificateSize(const QString& path);

}  // namespace bench
