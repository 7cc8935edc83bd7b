#pragma once
#include <fido.h>

#include <string>
#include <vector>

// Carries libfido2's HID reports to a SoftAuthenticator in the same process.
//
// Plug an authenticator in with a SoftFidoPort; while the port lives, its path ("sim:<n>")
// names it. Give libfido2 the io functions between fido_dev_new and fido_dev_open:
//
//     sim::SoftAuthenticator key;
//     sim::SoftFidoPort port(key);
//     fido_dev_t* dev = fido_dev_new();
//     if (sim::isSoftFidoPath(port.path().c_str()))
//         fido_dev_set_io_functions(dev, sim::softFidoIo());
//     fido_dev_open(dev, port.path().c_str());
//
// The io functions behave as libfido2 expects of a HID device: open takes a "sim:<n>" path
// (nullptr for any other or an unplugged one); write takes 65 bytes, report id 0 and one
// 64-byte report, and returns 65; read returns 64 when a report is queued. While the key
// waits for a touch, read waits for the next report (a keepalive comes every 100 ms) up to
// the timeout it is given, and a write from another thread (libfido2's fido_dev_cancel)
// reaches the key meanwhile; with nothing in progress it returns -1 at once. close frees
// the handle. Making a port plugs the authenticator in (its reset window starts);
// destroying it pulls the key out: a read waiting ends, and read and write on handles
// still open return -1. The authenticator must outlive its port.
namespace sim {

class SoftAuthenticator;

class SoftFidoPort {
public:
    explicit SoftFidoPort(SoftAuthenticator& authenticator);
    ~SoftFidoPort();
    SoftFidoPort(const SoftFidoPort&) = delete;
    SoftFidoPort& operator=(const SoftFidoPort&) = delete;

    const std::string& path() const { return path_; }

private:
    SoftAuthenticator& authenticator_;
    unsigned id_;
    std::string path_;
};

constexpr char kSoftFidoPathPrefix[] = "sim:";

const fido_dev_io_t* softFidoIo();
bool isSoftFidoPath(const char* path);
// Paths of the ports plugged in now, in the order they were plugged.
std::vector<std::string> softFidoPaths();

}  // namespace sim
