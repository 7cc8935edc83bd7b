/*
 * Reads a process's CPU use from Linux's /proc in two ways, as one total and as a map per thread,
 * and subtracts two such maps. The readings are cumulative, so a caller samples before and after
 * and works with the difference. A process that cannot be read gives nullopt, not zero.
 */
#include "ProcessCpu.h"

#include <dirent.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace bench {

namespace {
// Counting the fields after the command name ")": state is 3, utime 14, stime 15.
constexpr int kFirstFieldAfterName = 3;
constexpr int kUtimeField = 14;
constexpr int kStimeField = 15;
}  // namespace

std::optional<double> processCpuMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(in, stat)) return std::nullopt;
    // The command name may hold spaces and parentheses: the fields start after the last ')'.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    double utime = -1;
    double stime = -1;
    for (int index = kFirstFieldAfterName; fields >> field && index <= kStimeField; ++index) {
        if (index == kUtimeField) utime = std::stod(field);
        if (index == kStimeField) stime = std::stod(field);
    }
    // Still -1 means the line ended before field 15, so a short line is not taken for zero CPU
    // time.
    if (utime < 0 || stime < 0) return std::nullopt;
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (ticksPerSecond <= 0) return std::nullopt;
    // At 100 ticks per second, 150 ticks become 1500 ms.
    return (utime + stime) * 1000.0 / static_cast<double>(ticksPerSecond);
}

std::optional<ThreadTimes> threadsOnCpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = ::opendir(tasks.c_str());
    if (dir == nullptr) return std::nullopt;
    ThreadTimes times;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream in(tasks + "/" + entry->d_name + "/schedstat");
        double onCpuNs = 0;
        // A thread that ends between the directory listing and this read is left out, and the
        // others are still reported.
        if (in >> onCpuNs) times[static_cast<pid_t>(std::stol(entry->d_name))] = onCpuNs / 1e6;
    }
    ::closedir(dir);
    if (times.empty()) return std::nullopt;
    return times;
}

double onCpuBetween(const ThreadTimes& before, const ThreadTimes& after) {
    double total = 0;
    for (const auto& [tid, ms] : after) {
        const auto earlier = before.find(tid);
        // A thread at 7 ms, before at 4 ms, adds 3; one not seen before adds its full 7.
        total += earlier == before.end() ? ms : ms - earlier->second;
    }
    return total;
}

}  // namespace bench
