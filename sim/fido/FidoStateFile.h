#pragma once
#include <map>
#include <string>

// The simulated authenticator's own state file: one "name value" pair per line.
namespace sim {

using NameValues = std::map<std::string, std::string>;

constexpr std::size_t kMaxStateFileBytes = 64 * 1024;

// False when the file cannot be read, is larger than kMaxStateFileBytes or has a line
// without a name. Empty lines and lines starting with '#' are skipped.
bool readNameValueFile(const std::string& path, NameValues& out);
// Writes through a temporary file renamed over the target, so a crash leaves the old file.
bool writeNameValueFile(const std::string& path, const NameValues& values);

}  // namespace sim
