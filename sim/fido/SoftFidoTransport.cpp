#include "sim/fido/SoftFidoTransport.h"

#include "sim/fido/CtapConstants.h"
#include "sim/fido/SoftAuthenticator.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <map>
#include <mutex>

namespace sim {

namespace {

constexpr std::size_t kWriteSize = ctap::kReportSize + 1;   // report id 0, then the report
constexpr std::uint8_t kReportId = 0;
constexpr std::size_t kMaxIdDigits = 9;

// The ports plugged in now. Handles refer to ports by number, so a handle outliving its
// port finds nothing instead of a dangling authenticator. A read may wait for a report (the
// key waits for a touch) without holding the registry, so a write from another thread (a
// CTAPHID_CANCEL) gets through meanwhile; a port going away waits for such reads to end.
struct Port {
    SoftAuthenticator* authenticator = nullptr;
    int reading = 0;   // reads in progress
};

struct Registry {
    std::mutex mutex;
    std::condition_variable readEnded;
    std::map<unsigned, std::shared_ptr<Port>> ports;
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
    if (handle == nullptr || buffer == nullptr || length == 0) return -1;
    Registry& r = registry();
    std::shared_ptr<Port> port;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.ports.find(static_cast<Handle*>(handle)->id);
        if (it == r.ports.end()) return -1;
        port = it->second;
        ++port->reading;
    }
    SoftAuthenticator::Report report{};
    const bool got = port->authenticator->readReport(report.data(), timeoutMs);
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        --port->reading;
    }
    r.readEnded.notify_all();
    if (!got) return -1;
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
    it->second->authenticator->writeReport(buffer + 1);
    return static_cast<int>(length);
}

const fido_dev_io_t kSoftFidoIo = {ioOpen, ioClose, ioRead, ioWrite};

}  // namespace

SoftFidoPort::SoftFidoPort(SoftAuthenticator& authenticator) : authenticator_(authenticator) {
    authenticator_.pluggedIn();
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    id_ = r.nextId++;
    auto port = std::make_shared<Port>();
    port->authenticator = &authenticator_;
    r.ports[id_] = std::move(port);
    path_ = kSoftFidoPathPrefix + std::to_string(id_);
}

SoftFidoPort::~SoftFidoPort() {
    Registry& r = registry();
    std::shared_ptr<Port> port;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        port = r.ports[id_];
        r.ports.erase(id_);   // no new read or write reaches the authenticator
    }
    authenticator_.pulledOut();   // a read waiting for a touch ends
    std::unique_lock<std::mutex> lock(r.mutex);
    r.readEnded.wait(lock, [&port] { return port->reading == 0; });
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
