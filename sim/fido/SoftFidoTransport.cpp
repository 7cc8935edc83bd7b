#include "sim/fido/SoftFidoTransport.h"

#include "sim/fido/CtapConstants.h"
#include "sim/fido/SoftAuthenticator.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace sim {

namespace {

constexpr std::size_t kWriteSize = ctap::kReportSize + 1;   // report id 0, then the report
constexpr std::uint8_t kReportId = 0;
constexpr std::size_t kMaxIdDigits = 9;

// The ports plugged in now. Handles refer to ports by number, so a handle outliving its
// port finds nothing instead of a dangling authenticator.
struct Registry {
    std::mutex mutex;
    std::map<unsigned, SoftAuthenticator*> ports;
    unsigned nextId = 1;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

struct Handle {
    unsigned id;
};

// The port number in "sim:<n>"; 0 when the text is not such a path.
unsigned parsePath(const char* path) {
    const std::size_t prefix = std::strlen(kSoftFidoPathPrefix);
    if (path == nullptr || std::strncmp(path, kSoftFidoPathPrefix, prefix) != 0) return 0;
    const char* digits = path + prefix;
    const std::size_t count = std::strlen(digits);
    if (count == 0 || count > kMaxIdDigits) return 0;
    unsigned id = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (digits[i] < '0' || digits[i] > '9') return 0;
        id = id * 10 + static_cast<unsigned>(digits[i] - '0');
    }
    return id;
}

void* ioOpen(const char* path) {
    const unsigned id = parsePath(path);
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (id == 0 || r.ports.count(id) == 0) return nullptr;
    return new Handle{id};
}

void ioClose(void* handle) { delete static_cast<Handle*>(handle); }

int ioRead(void* handle, unsigned char* buffer, size_t length, int timeoutMs) {
    (void)timeoutMs;   // nothing to wait for: the authenticator answers within the write
    if (handle == nullptr || buffer == nullptr || length == 0) return -1;
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.ports.find(static_cast<Handle*>(handle)->id);
    if (it == r.ports.end()) return -1;
    SoftAuthenticator::Report report{};
    if (!it->second->readReport(report.data())) return -1;
    const std::size_t size = std::min(length, report.size());
    std::memcpy(buffer, report.data(), size);
    return static_cast<int>(size);
}

int ioWrite(void* handle, const unsigned char* buffer, size_t length) {
    if (handle == nullptr || buffer == nullptr || length != kWriteSize || buffer[0] != kReportId) return -1;
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.ports.find(static_cast<Handle*>(handle)->id);
    if (it == r.ports.end()) return -1;
    it->second->writeReport(buffer + 1);
    return static_cast<int>(length);
}

const fido_dev_io_t kSoftFidoIo = {ioOpen, ioClose, ioRead, ioWrite};

}  // namespace

SoftFidoPort::SoftFidoPort(SoftAuthenticator& authenticator) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    id_ = r.nextId++;
    r.ports[id_] = &authenticator;
    path_ = kSoftFidoPathPrefix + std::to_string(id_);
}

SoftFidoPort::~SoftFidoPort() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.ports.erase(id_);
}

const fido_dev_io_t* softFidoIo() { return &kSoftFidoIo; }

bool isSoftFidoPath(const char* path) {
    const std::size_t prefix = std::strlen(kSoftFidoPathPrefix);
    return path != nullptr && std::strncmp(path, kSoftFidoPathPrefix, prefix) == 0;
}

std::vector<std::string> softFidoPaths() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    std::vector<std::string> paths;
    for (const auto& entry : r.ports) paths.push_back(kSoftFidoPathPrefix + std::to_string(entry.first));
    return paths;
}

}  // namespace sim
