#pragma once
#include <functional>

// Waiting in a benchmark that drives a window or a bridge on this thread: the event loop
// runs meanwhile, so that the work waited for gets done.
namespace bench {

// Runs the event loop until `done` holds; false when it still does not after `limitMs`.
bool waitUntil(const std::function<bool()>& done, int limitMs);
// Runs the event loop for `ms` milliseconds.
void runFor(int ms);

}  // namespace bench
