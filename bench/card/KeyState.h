#pragma once
// The simulated key's state file, prepared before pcscd starts on it.
#include <QString>

namespace bench {

// Puts a certificate of `certificateSize` DER bytes into each of the four PIV slots of the
// key's state file and into the first retired slot (82), with a Key History naming that one
// slot as holding its certificate on the card; the rest of the state is kept. False when the
// file cannot be written.
bool putSlotCertificates(const QString& statePath, int certificateSize);

}  // namespace bench
