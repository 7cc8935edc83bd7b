#pragma once
// Whether the smart-card service answers with a given number of readers, each holding
// a card: the one check the pcscd start script (through ombrel_pcsc_probe) and the
// e2e test helper wait on.
#include <string>
#include <vector>

namespace ifd {

enum class Readiness {
    Ready,          // the service answers with exactly the readers asked for, cards present
    NoService,      // no context can be established (not started yet, or gone)
    NotYet,         // the service answers, but the readers or cards are not all there
};

struct ReadinessReport {
    Readiness readiness = Readiness::NoService;
    std::vector<std::string> readers;  // as listed, when the service answered
};

// One look, no waiting: a new context is established and released each time.
ReadinessReport checkReaders(int expectedReaders);

// True when a context can be established now.
bool serviceAnswers();

}  // namespace ifd
