#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace sim {

// Fault injection for tests of the manager: "answer the (skip+1)-th command with this
// instruction from now with this status word, without carrying it out".
class StatusFaults {
public:
    void force(std::uint8_t ins, std::uint16_t statusWord, int skip) {
        rules_.push_back({ins, statusWord, skip < 0 ? 0 : skip});
    }
    void clear() { rules_.clear(); }

    // Called for every command; gives the forced status when a rule fires (and drops it).
    std::optional<std::uint16_t> take(std::uint8_t ins) {
        std::optional<std::uint16_t> fired;
        for (auto it = rules_.begin(); it != rules_.end();) {
            if (it->ins != ins) {
                ++it;
            } else if (it->skip > 0) {
                --it->skip;
                ++it;
            } else if (!fired) {
                fired = it->statusWord;
                it = rules_.erase(it);
            } else {
                ++it;  // due as well: it fires on the next such command
            }
        }
        return fired;
    }

private:
    struct Rule {
        std::uint8_t ins;
        std::uint16_t statusWord;
        int skip;
    };
    std::vector<Rule> rules_;
};

}  // namespace sim
