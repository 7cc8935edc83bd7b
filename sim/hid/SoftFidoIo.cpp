/*
 * Chooses libfido2's I/O functions by device path, leaving recognition to isSoftFidoPath().
 */
#include "sim/hid/SoftFidoIo.h"

#include "sim/fido/SoftFidoTransport.h"

namespace sim {

const fido_dev_io_t* softFidoIoFor(const std::string& devicePath) {
    return isSoftFidoPath(devicePath.c_str()) ? softFidoIo() : nullptr;
}

}  // namespace sim
