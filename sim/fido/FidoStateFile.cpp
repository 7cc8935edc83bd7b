/*
 * Reads and writes a small text file of name and value lines. Reading parses the whole file into a
 * local map and hands it over only if every line was good, so a failed read leaves the caller's
 * map as it was. Writing checks all entries before it touches the disk. Buffers that held values
 * are wiped on the way out.
 */
#include "sim/fido/FidoStateFile.h"

#include <openssl/crypto.h>

#include <cstdio>
#include <vector>

namespace sim {

namespace {

void wipe(std::string& text) {
    if (!text.empty()) OPENSSL_cleanse(&text[0], text.size());
    text.clear();
}

}  // namespace

bool readNameValueFile(const std::string& path, NameValues& out) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    // One byte more than the limit is requested, so 65536 bytes pass while 65537 or more show up
    // as too large.
    std::vector<char> buffer(kMaxStateFileBytes + 1);
    const std::size_t size = std::fread(buffer.data(), 1, buffer.size(), file);
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    bool ok = !readError && size <= kMaxStateFileBytes;

    NameValues parsed;
    std::size_t pos = 0;
    while (ok && pos < size) {
        std::size_t end = pos;
        while (end < size && buffer[end] != '\n') ++end;
        std::string line(buffer.data() + pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // Only the first space splits, so "a b c" gives name "a" and value "b c"; a line without a
        // space gets an empty value.
        const std::size_t space = line.find(' ');
        if (space == 0) {
            ok = false;
        } else if (space == std::string::npos) {
            parsed[line] = std::string();
        } else {
            parsed[line.substr(0, space)] = line.substr(space + 1);
        }
        wipe(line);
    }
    OPENSSL_cleanse(buffer.data(), buffer.size());
    if (!ok) {
        for (auto& entry : parsed) wipe(entry.second);
        return false;
    }
    // After the swap `parsed` holds the caller's former entries, which are wiped next.
    out.swap(parsed);
    for (auto& entry : parsed) wipe(entry.second);
    return true;
}

bool writeNameValueFile(const std::string& path, const NameValues& values) {
    std::string text;
    for (const auto& entry : values) {
        if (entry.first.empty() || entry.first.find_first_of(" \r\n") != std::string::npos
            || entry.second.find_first_of("\r\n") != std::string::npos) {
            wipe(text);
            return false;
        }
        text += entry.first;
        text += ' ';
        text += entry.second;
        text += '\n';
    }
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    bool ok = file != nullptr;
    if (ok) {
        ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // fclose comes first in the condition so that it runs even after a short write; it also
        // flushes, so its failure counts as a failed write.
        ok = (std::fclose(file) == 0) && ok;
    }
    wipe(text);
    if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
}

}  // namespace sim
