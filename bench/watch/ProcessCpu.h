#pragma once
// CPU time a running process has used so far, in milliseconds, two ways:
// - utime + stime from /proc/PID/stat: all threads, dead ones included, in clock ticks;
// - the scheduler's on-CPU time of each thread alive now, from /proc/PID/task/*/schedstat:
//   nanosecond resolution, so short windows of an idle process still show something.
#include <sys/types.h>

#include <map>
#include <optional>

namespace bench {

using ThreadTimes = std::map<pid_t, double>;  // thread id -> on-CPU milliseconds

std::optional<double> processCpuMs(pid_t pid);
std::optional<ThreadTimes> threadsOnCpuMs(pid_t pid);
// On-CPU time used between two samples: threads that started in between count from zero,
// threads that ended in between are not counted.
double onCpuBetween(const ThreadTimes& before, const ThreadTimes& after);

}  // namespace bench
