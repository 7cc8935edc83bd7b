#include "SecureWipe.h"

#include <openssl/crypto.h>

// Kept apart from the Qt overloads so code without Qt (the reader driver) can wipe too.
void secureWipe(void* data, std::size_t size) {
    if (data != nullptr && size > 0) OPENSSL_cleanse(data, size);
}
