// ombrel_pcsc_probe: asks the smart-card service, for scripts.
//   ombrel_pcsc_probe alive               exit 0 when the service answers now
//   ombrel_pcsc_probe wait N TIMEOUT_MS   exit 0 once exactly N readers, each with a card,
//                                         are listed (prints them); 1 on timeout
//   ombrel_pcsc_probe list                prints the readers; exit 0 when the service answers
#include "sim/ifd/ReaderReadiness.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);
// Differs from 1, so a script can tell a wrong call from a negative answer.
constexpr int kUsageError = 2;

int usage() {
    std::fprintf(stderr,
                 "usage: ombrel_pcsc_probe alive | list | wait READERS TIMEOUT_MS\n");
    return kUsageError;
}

// Takes a whole decimal number from 0 to max and leaves *value alone otherwise. An empty text
// leaves end at its start and "12x" stops at the x, so both are refused. A number too large for
// long comes back as LONG_MAX, which is above the limits used here.
bool parseCount(const char* text, long max, long* value) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0 || v > max) return false;
    *value = v;
    return true;
}

void print(const ifd::ReadinessReport& report) {
    for (const auto& name : report.readers) std::printf("%s\n", name.c_str());
}

int waitFor(int readers, long timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    ifd::ReadinessReport report;
    for (;;) {
        report = ifd::checkReaders(readers);
        if (report.readiness == ifd::Readiness::Ready) {
            print(report);
            return 0;
        }
        // Tested after the look, so a timeout of 0 still gets one look, and a result that is Ready
        // counts even when it arrives past the deadline.
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kPollInterval);
    }
    std::fprintf(stderr, "ombrel_pcsc_probe: %s\n",
                 report.readiness == ifd::Readiness::NoService
                     ? "the smart-card service does not answer"
                     : "the readers asked for are not all listed with a card");
    // The names from the last look go to standard output on failure too; only the exit code tells
    // the two outcomes apart.
    print(report);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "alive") == 0) return ifd::serviceAnswers() ? 0 : 1;
    if (argc == 2 && std::strcmp(argv[1], "list") == 0) {
        if (!ifd::serviceAnswers()) return 1;
        // Only the names matter here. Expecting 0 readers also spares the card check, as any
        // listed reader ends the look at the count.
        print(ifd::checkReaders(0));
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "wait") == 0) {
        long readers = 0, timeoutMs = 0;
        // The limit of 64 keeps the later cast to int within range; 600000 ms is ten minutes.
        if (!parseCount(argv[2], 64, &readers) || !parseCount(argv[3], 600000, &timeoutMs)) return usage();
        return waitFor(static_cast<int>(readers), timeoutMs);
    }
    return usage();
}
