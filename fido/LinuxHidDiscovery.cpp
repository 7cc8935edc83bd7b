/*
 * Finds HID interfaces by walking the hidraw entries of sysfs, then answers questions about one of
 * them. listInterfaces gives the nodes with the vendor and product taken from their uevent text.
 * The other queries take such an entry and go back to the system with its name (sysfs files) or
 * its path (device node), so they can fail for a node that has gone since. The object holds just
 * the two root directories and the probe, set once in the constructor and left unchanged by the
 * const queries. System failures travel as errno values or empty results.
 */
#include "LinuxHidDiscovery.h"

#include "Hex.h"
#include "HidReportDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr char kHidrawPrefix[] = "hidraw";
constexpr std::size_t kHidrawPrefixLength = sizeof(kHidrawPrefix) - 1;
// Nine digits reach 999999999 at most, which fits an unsigned long even where that has 32 bits, so
// the sum in nodeNumber cannot overflow.
constexpr std::size_t kMaxNodeDigits = 9;
constexpr char kUeventFile[] = "uevent";
constexpr char kDescriptorFile[] = "report_descriptor";
constexpr char kHidIdKey[] = "HID_ID=";
constexpr std::size_t kMaxUevent = 4096;
constexpr std::size_t kMaxDescriptor = 4096;   // the kernel's own limit for a report descriptor
constexpr std::size_t kHidIdFields = 3;
constexpr std::size_t kMaxHexDigits = 8;

// The N of "hidrawN", or nothing for any other name.
std::optional<unsigned long> nodeNumber(const char* name) {
    const std::string text(name);
    if (text.compare(0, kHidrawPrefixLength, kHidrawPrefix) != 0) return std::nullopt;
    const std::string digits = text.substr(kHidrawPrefixLength);
    if (digits.empty() || digits.size() > kMaxNodeDigits) return std::nullopt;
    unsigned long n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<unsigned long>(c - '0');
    }
    return n;
}

// One field of HID_ID: at most eight hexadecimal digits.
std::optional<std::uint32_t> parseHidIdField(const std::string& text) {
    // Eight hexadecimal digits are 32 bits, all the result type holds. A longer field is refused
    // even when its extra digits are zeros.
    if (text.size() > kMaxHexDigits) return std::nullopt;
    return hex::parseNumber<std::uint32_t>(text);
}

struct OpenFile {
    int fd = -1;
    // Closes on each way out of the owning scope, early error returns included; -1 means the open
    // failed and there is nothing to close.
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

enum class ReadStep { Done, OpenFailed, ReadFailed };

// Reads at most `capacity` bytes of a file into `out`.
ReadStep readBounded(const std::string& path, std::size_t capacity, std::string& out, std::uint32_t& error) {
    OpenFile file;
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file.fd < 0) {
        error = static_cast<std::uint32_t>(errno);
        return ReadStep::OpenFailed;
    }
    out.assign(capacity, '\0');
    std::size_t filled = 0;
    while (filled < capacity) {
        // One read may give less than was asked for, so the loop continues behind the bytes
        // already there until the file ends (0) or the buffer is full. A signal that interrupts
        // the call only repeats it.
        const ssize_t n = ::read(file.fd, &out[filled], capacity - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = static_cast<std::uint32_t>(errno);
            out.clear();
            return ReadStep::ReadFailed;
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    // Drops the zero bytes that assign() put there for read() to overwrite, so the size is the
    // number of bytes really read.
    out.resize(filled);
    return ReadStep::Done;
}

}  // namespace

// The first HID_ID line decides: when it is malformed, later lines are not tried. For
// "HID_ID=0003:00001234:0000ABCD" the fields start at 7, 12 and 21 and give bus 3, vendor 0x1234
// and product 0xABCD.
std::optional<HidId> parseHidId(const std::string& uevent) {
    std::size_t start = 0;
    while (start < uevent.size()) {
        std::size_t end = uevent.find('\n', start);
        if (end == std::string::npos) end = uevent.size();
        const std::string line = uevent.substr(start, end - start);
        start = end + 1;
        if (line.compare(0, sizeof(kHidIdKey) - 1, kHidIdKey) != 0) continue;

        std::uint32_t fields[kHidIdFields] = {};
        std::size_t from = sizeof(kHidIdKey) - 1;
        for (std::size_t i = 0; i < kHidIdFields; ++i) {
            const std::size_t colon = line.find(':', from);
            const bool last = i + 1 == kHidIdFields;
            // Exactly three fields pass: a colon must follow the first two and must not follow the
            // third, so both "3:1234" and "3:1234:ABCD:0" give nothing.
            if (last != (colon == std::string::npos)) return std::nullopt;
            const std::size_t to = last ? line.size() : colon;
            const auto value = parseHidIdField(line.substr(from, to - from));
            // The text has room for 32 bits but HidId keeps 16; a larger value is refused here
            // because the casts below would silently cut it.
            if (!value || *value > 0xFFFF) return std::nullopt;
            fields[i] = *value;
            from = to + 1;
        }
        return HidId{static_cast<std::uint16_t>(fields[0]), static_cast<std::uint16_t>(fields[1]),
                     static_cast<std::uint16_t>(fields[2])};
    }
    return std::nullopt;
}

LinuxHidDiscovery::LinuxHidDiscovery(std::string sysfsRoot, std::string deviceDir, Probe probe)
    : sysfsRoot_(std::move(sysfsRoot)), deviceDir_(std::move(deviceDir)), probe_(std::move(probe)) {
    // An empty std::function throws when called, so the real open takes its place and
    // probeReadWrite can call probe_ without a check.
    if (!probe_) probe_ = &LinuxHidDiscovery::openReadWrite;
}

std::string LinuxHidDiscovery::deviceFile(const std::string& name, const char* file) const {
    return sysfsRoot_ + "/" + name + "/device/" + file;
}

HidInterfaceList LinuxHidDiscovery::listInterfaces() const {
    HidInterfaceList list;
    DIR* dir = ::opendir(sysfsRoot_.c_str());
    if (dir == nullptr) {
        if (errno != ENOENT) list.error = static_cast<std::uint32_t>(errno);
        return list;
    }
    // The number comes first in the pair so that hidraw2 sorts before hidraw10; by name alone it
    // would be the other way round.
    std::vector<std::pair<unsigned long, std::string>> nodes;
    while (const dirent* entry = ::readdir(dir)) {
        if (const auto n = nodeNumber(entry->d_name)) nodes.emplace_back(*n, entry->d_name);
    }
    ::closedir(dir);
    std::sort(nodes.begin(), nodes.end());

    for (const auto& node : nodes) {
        HidInterfaceInfo hid;
        hid.name = node.second;
        hid.path = deviceDir_ + "/" + node.second;
        std::string uevent;
        std::uint32_t error = 0;
        // A node whose uevent cannot be read stays in the list, unidentified and with the errno.
        // Text that was read but holds no valid HID_ID also leaves it unidentified, with no error
        // recorded here.
        if (readBounded(deviceFile(hid.name, kUeventFile), kMaxUevent, uevent, error) != ReadStep::Done) {
            hid.identityError = error;
        } else if (const auto id = parseHidId(uevent)) {
            hid.identified = true;
            hid.vendor = id->vendor;
            hid.product = id->product;
        }
        list.interfaces.push_back(std::move(hid));
    }
    return list;
}

HidUsagePageQuery LinuxHidDiscovery::queryUsagePage(const HidInterfaceInfo& hid) const {
    HidUsagePageQuery query;
    std::string descriptor;
    switch (readBounded(deviceFile(hid.name, kDescriptorFile), kMaxDescriptor, descriptor, query.error)) {
    case ReadStep::OpenFailed:
        query.outcome = HidUsagePageQuery::Outcome::OpenFailed;
        return query;
    case ReadStep::ReadFailed:
        query.outcome = HidUsagePageQuery::Outcome::ReadFailed;
        return query;
    case ReadStep::Done:
        break;
    }
    const auto page =
        hid::topLevelUsagePage(reinterpret_cast<const std::uint8_t*>(descriptor.data()), descriptor.size());
    // No system call failed here, but bytes without a usage page are as useless as a failed read,
    // so the outcome is the same and EINVAL stands in for the errno.
    if (!page) {
        query.outcome = HidUsagePageQuery::Outcome::ReadFailed;
        query.error = EINVAL;
        return query;
    }
    query.outcome = HidUsagePageQuery::Outcome::Found;
    query.usagePage = *page;
    return query;
}

std::uint32_t LinuxHidDiscovery::probeReadWrite(const HidInterfaceInfo& hid) const { return probe_(hid.path); }

std::optional<std::chrono::milliseconds> LinuxHidDiscovery::timeSincePlugged(const HidInterfaceInfo& hid) const {
    struct stat node {};
    timespec now {};
    // The node's change time is wall-clock time, so it has to be compared with CLOCK_REALTIME; a
    // monotonic clock counts from another start. A node that is gone fails stat() and has no age.
    if (::stat(hid.path.c_str(), &node) != 0 || ::clock_gettime(CLOCK_REALTIME, &now) != 0) return std::nullopt;
    using namespace std::chrono;
    const auto changed = seconds(node.st_ctim.tv_sec) + nanoseconds(node.st_ctim.tv_nsec);
    const auto current = seconds(now.tv_sec) + nanoseconds(now.tv_nsec);
    if (changed > current) return std::nullopt;   // a clock set back: nothing can be told
    // Rounds down to whole milliseconds: changed at 100.9 s and now 103.2504 s gives 2350 ms.
    return duration_cast<milliseconds>(current - changed);
}

std::uint32_t LinuxHidDiscovery::openReadWrite(const std::string& path) {
    OpenFile file;
    file.fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    // The errno is taken before the destructor of `file` closes the descriptor, as the return
    // value is computed first.
    return file.fd < 0 ? static_cast<std::uint32_t>(errno) : 0;
}

const HidDiscovery& systemHidDiscovery() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const LinuxHidDiscovery discovery;
    return discovery;
}
