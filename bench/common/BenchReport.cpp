/*
 * Turns repeated timings into printable figures. Samples are reduced by summarize, directly or
 * after ratios has divided them by their baselines; spread and fixed then make cell text, and
 * Table holds rows until render can size the columns. Only Table keeps state between calls.
 */
#include "BenchReport.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace bench {

Summary summarize(std::vector<double> values) {
    Summary s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    s.count = values.size();
    s.min = values.front();
    s.max = values.back();
    const std::size_t mid = values.size() / 2;
    // An even count averages the two middle values: sorted 1, 2, 4, 9 gives mid 2, so (2 + 4) / 2
    // = 3.
    s.median = values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
    return s;
}

std::vector<double> ratios(const std::vector<double>& candidate, const std::vector<double>& baseline) {
    std::vector<double> out;
    const std::size_t n = std::min(candidate.size(), baseline.size());
    // Skipped pairs leave no gap, so an index in the result may not match the run's.
    for (std::size_t i = 0; i < n; ++i)
        if (baseline[i] != 0.0) out.push_back(candidate[i] / baseline[i]);
    return out;
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string spread(const Summary& s, int decimals) {
    if (s.count == 0) return "-";
    return fixed(s.min, decimals) + " / " + fixed(s.median, decimals) + " / " + fixed(s.max, decimals);
}

Table::Table(std::vector<std::string> header) : header_(std::move(header)) {}

void Table::add(std::vector<std::string> row) {
    // Pads short rows with empty cells and drops surplus ones, which keeps every index in render
    // within the width vector.
    row.resize(header_.size());
    rows_.push_back(std::move(row));
}

std::string Table::render() const {
    std::vector<std::size_t> width(header_.size(), 3);
    const auto measure = [&width](const std::vector<std::string>& row) {
        // Widths count bytes, so multibyte UTF-8 text can misalign columns.
        for (std::size_t i = 0; i < row.size(); ++i) width[i] = std::max(width[i], row[i].size());
    };
    measure(header_);
    for (const auto& row : rows_) measure(row);

    std::string out;
    const auto line = [&out, &width](const std::vector<std::string>& row) {
        out += "|";
        for (std::size_t i = 0; i < row.size(); ++i) out += " " + row[i] + std::string(width[i] - row[i].size(), ' ') + " |";
        out += "\n";
    };
    line(header_);
    out += "|";
    // The two extra dashes cover the spaces around each cell.
    for (std::size_t w : width) out += std::string(w + 2, '-') + "|";
    out += "\n";
    for (const auto& row : rows_) line(row);
    return out;
}

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

}  // namespace bench
