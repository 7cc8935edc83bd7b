// Certificate bytes read from the key and certificate files chosen by the user.
#include "FuzzInput.h"
#include "SlotCertificate.h"

#include <QString>

#include <cstdio>
#include <unistd.h>

namespace {
// The results are dropped: calling the accessors is the point, to run them on whatever was loaded.
void show(const SlotCertificate& holder) {
    if (!holder.hasCertificate()) return;
    holder.subjectDisplayName();
    holder.issuerDisplayName();
    holder.expiryText();
    std::uint8_t der[4096];
    holder.toDer(der, sizeof der);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    // The lowest bit of the first byte picks the route: 1 through a PEM file, 0 straight from DER.
    const bool asFile = input.byte() & 1;
    const auto bytes = input.rest();
    if (!asFile) {
        show(*SlotCertificate::fromDer(bytes.data(), bytes.size()));
        return 0;
    }
    char path[] = "/tmp/ombrel-fuzz-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return 0;
    // Only a completely written file is loaded; it is removed either way.
    if (write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()))
        show(*SlotCertificate::fromPemFile(QString::fromLatin1(path)));
    close(fd);
    unlink(path);
    return 0;
}
