/*
 * Plays the card: each command is recorded and parsed, then handled as a SELECT, by the selected
 * application, or by the default one when selected_ is null. Selecting another application or
 * resetting the key ends the current session through deselect(). Identity and application state
 * are gathered into one name-value map, which is written to and read from a text file.
 */
#include "sim/SimulatedKey.h"

#include <openssl/crypto.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace sim {

namespace {
constexpr std::uint8_t kClaIso = 0x00;
constexpr std::uint8_t kClaGlobalPlatform = 0x80;
constexpr std::uint8_t kClaVersion = 0xB1;
constexpr std::uint8_t kInsSelect = 0xA4;
constexpr std::uint8_t kInsGetData = 0xCA;
constexpr std::uint8_t kInsVersion = 0x05;
constexpr std::uint8_t kSelectByName = 0x04;
constexpr std::uint16_t kTagCplc = 0x9F7F;
constexpr std::size_t kCplcLength = 42;
constexpr std::size_t kCplcIcSerialOffset = 12;  // within the CPLC data

// The device-information applet tells the model: 61 03 01 <model> 00.
class DeviceInfoApplet final : public SimApplet {
public:
    // Keeps a reference, so a model changed through identity() or setState shows at the next
    // SELECT. The member it refers to is declared before the applets and so outlives them.
    explicit DeviceInfoApplet(const KeyIdentity& identity) : identity_(identity) {}
    Bytes aid() const override { return {0xF1, 0xD0, 0x44, 0x65, 0x76, 0x00, 0x01}; }
    Bytes select() override {
        return respond({0x61, 0x03, 0x01, identity_.modelType, 0x00}, sw::kOk);
    }
    Bytes process(const Apdu&) override { return respond(sw::kInsNotSupported); }

private:
    const KeyIdentity& identity_;
};

// Eight digits with leading zeros, so 0x01AB00FF becomes "01AB00FF"; setState reads it back in
// base 16.
std::string toHex(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", v);
    return buf;
}
}  // namespace

SimulatedKey::SimulatedKey(KeyIdentity identity) : identity_(std::move(identity)) {
    addApplet(std::make_unique<DeviceInfoApplet>(identity_));
}

SimulatedKey::~SimulatedKey() { clearReceived(); }

void SimulatedKey::clearReceived() {
    // A plain memset just before the memory is freed may be optimised away; OPENSSL_cleanse is
    // not.
    for (auto& command : received_) OPENSSL_cleanse(command.data(), command.size());
    received_.clear();
}

void SimulatedKey::addApplet(std::unique_ptr<SimApplet> applet) { applets_.push_back(std::move(applet)); }

void SimulatedKey::reset() {
    if (selected_ != nullptr) selected_->deselect();
    selected_ = nullptr;
}

Bytes SimulatedKey::transmit(const std::uint8_t* command, std::size_t length) {
    // Recorded before parsing, so a malformed command shows up in received() too.
    received_.emplace_back(command, command + length);
    const auto apdu = Apdu::parse(command, length);
    if (!apdu) return respond(sw::kWrongLength);

    if (apdu->cla == kClaIso && apdu->ins == kInsSelect && apdu->p1 == kSelectByName) {
        // Every application sees the SELECT of another one as the end of its session.
        if (apdu->data.empty()) {
            reset();
            return respond(sw::kOk);
        }
        return selectByAid(apdu->data);
    }
    if (selected_ != nullptr) return selected_->process(*apdu);
    return processDefault(*apdu);
}

Bytes SimulatedKey::selectByAid(const Bytes& aid) {
    for (const auto& a : applets_) {
        // The size test must come first, since std::equal reads aid.size() bytes from full. F1 D0
        // alone selects the device-information applet; where several match, the one added first
        // wins.
        const Bytes full = a->aid();
        // A partial AID selects the application it starts, as on most cards.
        if (aid.size() <= full.size() && std::equal(aid.begin(), aid.end(), full.begin())) {
            // Selecting the current application again calls select() without deselect().
            if (selected_ != nullptr && selected_ != a.get()) selected_->deselect();
            selected_ = a.get();
            return a->select();
        }
    }
    // The current application stays selected when the one asked for is absent.
    return respond(sw::kFileNotFound);
}

Bytes SimulatedKey::processDefault(const Apdu& apdu) {
    if (apdu.cla == kClaGlobalPlatform && apdu.ins == kInsGetData) {
        if (((apdu.p1 << 8) | apdu.p2) != kTagCplc) return respond(sw::kFileNotFound);
        if (identity_.cplcStatus != sw::kOk) return respond(identity_.cplcStatus);
        // 9F 7F, the length, then the CPLC data.
        constexpr std::size_t kHeader = 3;
        Bytes out(kHeader + kCplcLength, 0x00);
        out[0] = 0x9F;
        out[1] = 0x7F;
        out[2] = static_cast<std::uint8_t>(kCplcLength);
        out[kHeader + 0] = 0x47;  // IC fabricator
        out[kHeader + 1] = 0x90;
        // Big-endian at answer bytes 15 to 18 (header 3 + offset 12): 0x01AB00FF becomes 01 AB 00
        // FF.
        for (std::size_t i = 0; i < 4; ++i)
            out[kHeader + kCplcIcSerialOffset + i] = static_cast<std::uint8_t>(identity_.icSerial >> (24 - 8 * i));
        return respond(out, sw::kOk);
    }
    if (apdu.cla == kClaVersion && apdu.ins == kInsVersion) {
        Bytes version(identity_.version.begin(), identity_.version.end());
        // "5.7" is answered as 35 2E 37 00 90 00; a longer text is cut to 4 characters before the
        // closing zero.
        if (version.size() > 4) version.resize(4);
        version.push_back(0x00);
        return respond(version, sw::kOk);
    }
    if (apdu.cla != kClaIso && apdu.cla != kClaGlobalPlatform && apdu.cla != kClaVersion)
        return respond(sw::kClaNotSupported);
    return respond(sw::kInsNotSupported);
}

StateMap SimulatedKey::state() const {
    StateMap s;
    s["key.serial"] = toHex(identity_.icSerial);
    s["key.version"] = identity_.version;
    s["key.model"] = std::to_string(identity_.modelType);
    for (const auto& a : applets_) a->saveState(s);
    return s;
}

void SimulatedKey::setState(const StateMap& s) {
    // An entry missing from the map leaves the present value as it is. std::stoul throws on text
    // that is not a number, which loadState catches.
    if (auto it = s.find("key.serial"); it != s.end())
        identity_.icSerial = static_cast<std::uint32_t>(std::stoul(it->second, nullptr, 16));
    if (auto it = s.find("key.version"); it != s.end()) identity_.version = it->second;
    if (auto it = s.find("key.model"); it != s.end())
        identity_.modelType = static_cast<std::uint8_t>(std::stoul(it->second));
    for (const auto& a : applets_) a->loadState(s);
}

bool SimulatedKey::saveState(const std::string& path) const {
    // Written beside the target and renamed at the end, so a failed write leaves an existing state
    // file as it was. The inner block closes the stream before the rename.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!out) return false;
        for (const auto& [name, value] : state()) out << name << ' ' << value << '\n';
        if (!out.flush()) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

bool SimulatedKey::loadState(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    StateMap s;
    std::string line;
    while (std::getline(in, line)) {
        // The first space divides name and value, so a value may itself contain spaces; a line
        // without a name or without a space is skipped.
        const auto space = line.find(' ');
        if (space == std::string::npos || space == 0) continue;
        s[line.substr(0, space)] = line.substr(space + 1);
    }
    try {
        setState(s);
    } catch (const std::exception&) {
        return false;  // a number that does not parse: the file is not ours
    }
    return true;
}

}  // namespace sim
