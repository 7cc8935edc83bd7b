#pragma once
// Figures of a benchmark: min / median / max of repeated runs, ratios against a baseline
// measured in the same run, and Markdown tables to print them.
#include <cstddef>
#include <string>
#include <vector>

namespace bench {

struct Summary {
    std::size_t count = 0;
    double min = 0;
    double median = 0;
    double max = 0;
};

// Empty input gives a Summary with count 0.
Summary summarize(std::vector<double> values);

// Element-wise candidate[i] / baseline[i]; pairs whose baseline is 0 are left out.
std::vector<double> ratios(const std::vector<double>& candidate, const std::vector<double>& baseline);

// "12.3" with the given number of decimals; "-" for a Summary with no values.
std::string fixed(double value, int decimals);
// "min / median / max"
std::string spread(const Summary& s, int decimals);

// A Markdown table whose columns are padded to line up on a terminal.
class Table {
public:
    explicit Table(std::vector<std::string> header);
    void add(std::vector<std::string> row);
    std::string render() const;

private:
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
};

// Monotonic clock in milliseconds (the clock Qt's "%{time boot}" message field uses).
double nowMs();

}  // namespace bench
