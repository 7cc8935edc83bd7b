#include "Secure.h"

#include <openssl/crypto.h>

void secureWipe(QByteArray& bytes) {
    if (!bytes.isEmpty() && bytes.isDetached()) OPENSSL_cleanse(bytes.data(), static_cast<std::size_t>(bytes.size()));
    bytes.clear();
}

void secureWipe(QString& text) {
    // A string still shared with its caller is only let go: writing to it would make a
    // private copy and wipe that instead.
    if (!text.isEmpty() && text.isDetached())
        OPENSSL_cleanse(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
    text.clear();
}
