/*
 * Maps reader channel numbers to simulated keys and passes power changes and APDUs on to them. A
 * channel is opened, then powered up, and only then does transmit() reach its key; opening it
 * again replaces the key and leaves it unpowered. The public methods lock mutex_ themselves. A key
 * with a state path is saved when opened and again after each exchange.
 */
#include "sim/ifd/KeyHost.h"

#include "sim/KeyFactory.h"

#include <sys/stat.h>

#include <cstring>

namespace ifd {

namespace {
constexpr char kStatePrefix[] = "state:";
// Without the terminating zero that sizeof counts: 7 - 1 = 6.
constexpr std::size_t kStatePrefixLength = sizeof kStatePrefix - 1;

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}
}  // namespace

std::string statePathFromDeviceName(const char* deviceName) {
    if (deviceName == nullptr) return {};
    if (std::strncmp(deviceName, kStatePrefix, kStatePrefixLength) != 0) return {};
    std::string path(deviceName + kStatePrefixLength);
    // "state:/" leaves only "/", which is too short, and "state:/a/" is refused for its final
    // slash.
    if (path.size() < 2 || path.front() != '/' || path.back() == '/') return {};
    return path;
}

HostResult KeyHost::open(std::uint64_t lun, const std::string& statePath) {
    auto key = sim::makeSimulatedKey();
    if (!statePath.empty()) {
        if (fileExists(statePath)) {
            if (!key->loadState(statePath)) return HostResult::StateUnreadable;
        }
        // Written at once, so the file tells the key's whole state from the start.
        if (!key->saveState(statePath)) return HostResult::StateUnwritable;
    }
    // The key is built and its file read and written before locking, so this disk work does not
    // hold up other channels. A failure has already returned by now, leaving any earlier key on
    // this lun in place.
    std::lock_guard<std::mutex> lock(mutex_);
    Channel& channel = channels_[lun];
    channel.key = std::move(key);
    channel.statePath = statePath;
    channel.powered = false;
    return HostResult::Ok;
}

HostResult KeyHost::close(std::uint64_t lun) {
    std::lock_guard<std::mutex> lock(mutex_);
    return channels_.erase(lun) == 1 ? HostResult::Ok : HostResult::NoSuchChannel;
}

bool KeyHost::isOpen(std::uint64_t lun) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return channels_.count(lun) == 1;
}

// The caller must hold mutex_, and may use the pointer only while it does: close() on another
// thread could erase the entry afterwards.
KeyHost::Channel* KeyHost::find(std::uint64_t lun) {
    auto it = channels_.find(lun);
    return it == channels_.end() ? nullptr : &it->second;
}

HostResult KeyHost::powerUp(std::uint64_t lun) {
    std::lock_guard<std::mutex> lock(mutex_);
    Channel* channel = find(lun);
    if (channel == nullptr) return HostResult::NoSuchChannel;
    channel->key->reset();
    channel->powered = true;
    return HostResult::Ok;
}

HostResult KeyHost::powerDown(std::uint64_t lun) {
    std::lock_guard<std::mutex> lock(mutex_);
    Channel* channel = find(lun);
    if (channel == nullptr) return HostResult::NoSuchChannel;
    channel->key->reset();
    channel->powered = false;
    return HostResult::Ok;
}

bool KeyHost::isPowered(std::uint64_t lun) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = channels_.find(lun);
    return it != channels_.end() && it->second.powered;
}

HostResult KeyHost::transmit(std::uint64_t lun, const std::uint8_t* command,
                             std::size_t commandLength, std::uint8_t* response,
                             std::size_t capacity, std::size_t* responseLength) {
    *responseLength = 0;
    std::lock_guard<std::mutex> lock(mutex_);
    Channel* channel = find(lun);
    if (channel == nullptr) return HostResult::NoSuchChannel;
    if (!channel->powered) return HostResult::NotPowered;

    const sim::Bytes answer = channel->key->transmit(command, commandLength);
    // Commands carry PINs and keys: the host keeps no record of them.
    channel->key->clearReceived();
    const bool saved = channel->statePath.empty() || channel->key->saveState(channel->statePath);

    // The key has already carried out the command, so this result does not undo it. It also takes
    // precedence over a failed save.
    if (answer.size() > capacity) return HostResult::BufferTooSmall;
    std::memcpy(response, answer.data(), answer.size());
    *responseLength = answer.size();
    // The answer is handed over even when saving failed, so the caller can still deliver it.
    return saved ? HostResult::Ok : HostResult::StateUnwritable;
}

std::size_t KeyHost::channelCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return channels_.size();
}

}  // namespace ifd
