#pragma once
#include <fido.h>

#include <string>

namespace sim {

// The libfido2 I/O for a device path: the software authenticator's for a port path
// ("sim:<n>"), nullptr (libfido2's own HID I/O) for any other.
const fido_dev_io_t* softFidoIoFor(const std::string& devicePath);

}  // namespace sim
