#pragma once
// The keys one pcscd reader driver hosts: one simulated key per reader channel, each
// with its state file. pcscd calls from several threads, so every call takes one lock.
#include "sim/SimulatedKey.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace ifd {

enum class HostResult {
    Ok,
    NoSuchChannel,       // never opened, or closed
    BadDeviceName,       // not "state:/absolute/path"
    StateUnreadable,     // the state file exists but is not a key's state
    StateUnwritable,     // the state could not be saved
    NotPowered,          // an exchange before power-up
    BufferTooSmall,      // the answer does not fit the receive buffer
};

// "state:/abs/path" → "/abs/path"; empty when the name is not of that form.
std::string statePathFromDeviceName(const char* deviceName);

class KeyHost {
public:
    // A key for `lun` whose state lives in `statePath` (read when the file exists, else
    // a fresh key that is saved there at once). An empty path keeps the state in memory.
    HostResult open(std::uint64_t lun, const std::string& statePath);
    HostResult close(std::uint64_t lun);
    bool isOpen(std::uint64_t lun) const;

    // Power up or warm reset: the key starts afresh with its default application.
    HostResult powerUp(std::uint64_t lun);
    HostResult powerDown(std::uint64_t lun);
    bool isPowered(std::uint64_t lun) const;

    // One APDU to the key; the answer is copied to `response` only when it fits
    // `capacity`. The state is saved after every command the key processed.
    HostResult transmit(std::uint64_t lun, const std::uint8_t* command, std::size_t commandLength,
                        std::uint8_t* response, std::size_t capacity, std::size_t* responseLength);

    std::size_t channelCount() const;

private:
    struct Channel {
        std::unique_ptr<sim::SimulatedKey> key;
        std::string statePath;
        bool powered = false;
    };
    Channel* find(std::uint64_t lun);

    mutable std::mutex mutex_;
    std::map<std::uint64_t, Channel> channels_;
};

}  // namespace ifd
