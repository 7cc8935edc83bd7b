// The Windows build's layers under Wine: byte work, status words, GET RESPONSE chaining, the
// PIV applet's commands and the OTP store against the in-process simulated key, and the
// reader watcher seeing a key leave and return.
#include "BerLength.h"
#include "BuildSettings.h"
#include "ByteCursor.h"
#include "CardConnection.h"
#include "GetResponse.h"
#include "Hex.h"
#include "KeyCommands.h"
#include "OtpApplication.h"
#include "PivApplet.h"
#include "PlainDebugChannel.h"
#include "ReaderWatcher.h"
#include "ScriptedPcsc.h"
#include "ServiceWait.h"
#include "StatusWord.h"
#include "TestRunner.h"
#include "sim/KeyFactory.h"
#include "sim/SimulatedPcsc.h"

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using Bytes = std::vector<std::uint8_t>;
// The simulated readers are found by this exact name: adding, connecting and removing must use the
// same string.
constexpr const char* kReader = "Halvorn Ombrel FIDO2 Security Key 00 00";

// Text that is not valid hex gives an empty vector, the same as "", so a mistyped row in a table
// turns silently into an empty answer.
Bytes bytes(const char* hexText) {
    const auto b = hex::decode(hexText);
    return b ? *b : Bytes{};
}

// Gives upper-case digits, so the expected strings in the tables must be upper-case too.
std::string text(const Bytes& b) { return hex::encode(b); }

// One simulated key with every application in one reader, and a connection to it.
struct SimKey {
    // Members are destroyed in reverse order: card goes first, while the simulated service and the
    // context it was made with still exist.
    sim::SimulatedPcsc pcsc;
    std::shared_ptr<sim::SimulatedKey> key{sim::makeSimulatedKey()};
    SCARDCONTEXT context = 0;
    std::unique_ptr<CardConnection> card;
    // The reader must be added before the connection is made to it. The result of connectShared is
    // not kept; the cases judge the connection by the commands they send over it.
    SimKey() {
        pcsc.addReader(kReader, key);
        pcsc.establishContext(SCARD_SCOPE_SYSTEM, &context);
        card = std::make_unique<CardConnection>(pcsc, context, kReader);
        card->connectShared();
    }
    // A name the key does not report gives an empty string, which a comparison cannot tell from an
    // empty value.
    std::string state(const std::string& name) const {
        const auto s = key->state();
        const auto it = s.find(name);
        return it == s.end() ? std::string() : it->second;
    }
};

// The setting must hold exactly kManagementKeyLength bytes of hex: hexToBytes writes nothing when
// the text is longer, and a shorter one leaves zeros at the end.
std::array<std::uint8_t, piv::kManagementKeyLength> defaultManagementKey() {
    std::array<std::uint8_t, piv::kManagementKeyLength> k{};
    hexToBytes(k.data(), k.size(), buildsettings::kDefaultManagementKey);
    return k;
}

// As 7 is odd, the bytes run 3, 10, 17 and on through all 256 values before repeating, so data
// shifted by fewer than 256 places does not compare equal.
Bytes pattern(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return b;
}

// Waits for a condition another thread makes true; a generous limit only ends a test that
// would otherwise hang.
template <typename F>
bool waitFor(F condition) {
    // The steady clock keeps the limit right when the system time is set. The condition is tested
    // before the limit, so one that already holds succeeds at once.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace

// Two readers of hex with different rules: hexToBytes makes the best of what it gets, hex::decode
// refuses the whole text at the first thing wrong.
TEST_CASE("hex: text a person typed and text a program wrote") {
    struct Row {
        const char* text;
        std::size_t capacity;
        // Bytes written, or -1 when the text needs more than capacity.
        int written;
        const char* bytesHex;
    };
    const Row lenient[] = {
        {"00ff7A", 4, 3, "00FF7A"},
        {"0g", 4, 1, "00"},          // a character that is no digit counts as 0
        {"abc", 4, 1, "AB"},         // an odd last character is ignored
        {"", 4, 0, ""},
        {"0011223344", 4, -1, ""},   // longer than the room: nothing written
    };
    for (const Row& r : lenient) {
        std::uint8_t out[4] = {};
        const int n = hexToBytes(out, r.capacity, r.text);
        CHECK_THAT(n == r.written, r.text);
        // A result of -1 cast to size_t would be a huge length, so the bytes are compared only
        // when some were written.
        if (n > 0) CHECK_THAT(hex::encode(out, static_cast<std::size_t>(n)) == r.bytesHex, r.text);
    }
    struct Strict {
        const char* text;
        bool ok;
    };
    // Strict reading takes both letter cases and the empty text, but no half byte, prefix, space
    // or sign.
    const Strict strict[] = {{"00A1ff", true}, {"", true}, {"0", false}, {"0x01", false}, {"0 1", false}, {"+1", false}};
    for (const Strict& s : strict) CHECK_THAT(hex::decode(s.text).has_value() == s.ok, s.text);
    CHECK(hex::parseNumber<std::uint8_t>("FF") == std::uint8_t{0xFF});
    // 0x100 is 256, one more than a byte holds: refused, not cut down to 0.
    CHECK(!hex::parseNumber<std::uint8_t>("100"));
}

TEST_CASE("BER lengths written and read back through the cursor") {
    struct Row {
        std::size_t length;
        const char* encoded;
    };
    // Up to 0x7F the length is its own single byte. Above that the first byte is 0x80 plus the
    // number of length bytes: 4096 is 0x1000, two bytes, so 82 10 00. The rows sit on both sides
    // of each change of form.
    const Row rows[] = {{0, "00"}, {0x7F, "7F"}, {0x80, "8180"}, {0xFF, "81FF"}, {0x100, "820100"}, {4096, "821000"}};
    for (const Row& r : rows) {
        Bytes out;
        appendBerLength(out, r.length);
        CHECK_THAT(text(out) == r.encoded, r.encoded);
        // Followed by exactly that many bytes, it reads back; one byte short, it does not.
        Bytes whole = out;
        // For 0x80 this makes 2 + 128 = 130 bytes; with 129 the cursor must refuse, since the
        // length runs past what is left.
        whole.resize(out.size() + r.length);
        std::size_t read = 0;
        ByteCursor cursor(whole.data(), whole.size());
        CHECK_THAT(cursor.readBerLength(read) && read == r.length, r.encoded);
        // For length 0 the byte cut off would be the length itself, which is the empty input among
        // the malformed ones.
        if (r.length > 0) {
            ByteCursor shortCursor(whole.data(), whole.size() - 1);
            CHECK_THAT(!shortCursor.readBerLength(read), r.encoded);
        }
    }
    // In order: nothing at all, the indefinite form, a length byte missing, one of two missing,
    // and five length bytes with no content behind them.
    const char* malformed[] = {"", "80", "81", "8201", "850000000001"};
    for (const char* m : malformed) {
        const Bytes b = bytes(m);
        std::size_t read = 0;
        ByteCursor cursor(b.data(), b.size());
        CHECK_THAT(!cursor.readBerLength(read), m);
    }
}

TEST_CASE("status words") {
    struct Row {
        const char* answer;
        bool present, ok, moreData, blocked;
        int retries;  // -1: none
    };
    // 63 Cx carries a count in its last digit, so 63C2 gives 2, while 6302 has no C and gives
    // none. 63C0 is zero tries left, yet not reported as blocked; that is 69 83 alone. One byte is
    // too short for a status word.
    const Row rows[] = {
        {"9000", true, true, false, false, -1},
        {"AABB9000", true, true, false, false, -1},
        {"6110", true, false, true, false, -1},
        {"63C2", true, false, false, false, 2},
        {"63C0", true, false, false, false, 0},
        {"6302", true, false, false, false, -1},
        {"6983", true, false, false, true, -1},
        {"6A82", true, false, false, false, -1},
        {"90", false, false, false, false, -1},
        {"", false, false, false, false, -1},
    };
    for (const Row& r : rows) {
        const Bytes a = bytes(r.answer);
        const auto sw = StatusWord::of(a.data(), a.size());
        CHECK_THAT(sw.has_value() == r.present, r.answer);
        if (!sw) continue;
        // The free function statusOk must agree with the object on the same bytes.
        CHECK_THAT(sw->ok() == r.ok && statusOk(a.data(), a.size()) == r.ok, r.answer);
        CHECK_THAT(sw->moreData() == r.moreData, r.answer);
        CHECK_THAT(sw->blocked() == r.blocked, r.answer);
        // With -1 for no count, a count of 0 stays distinct from none.
        CHECK_THAT(sw->retriesLeft().value_or(-1) == r.retries, r.answer);
    }
}

TEST_CASE("GET RESPONSE chaining") {
    struct Row {
        const char* name;
        const char* pending;  // the status word that started the chain
        std::vector<const char*> answers;
        std::size_t capacity;
        ResponseChain outcome;
        const char* collected;
        // The commands expected, in order: 00 C0 00 00 and the length taken from the second status
        // byte. For two parts, 61 02 asks for 2 bytes, gets AABB with 61 01, asks for 1, gets CC
        // with 90 00.
        std::vector<const char*> sent;
    };
    const Row rows[] = {
        {"two parts", "6102", {"AABB6101", "CC9000"}, 16, ResponseChain::Complete, "AABBCC",
         {"00C0000002", "00C0000001"}},
        {"61 00 asks for 256", "6100", {"01029000"}, 300, ResponseChain::Complete, "0102", {"00C0000000"}},
        {"refused midway", "6102", {"AABB6A82"}, 16, ResponseChain::Refused, "AABB", {"00C0000002"}},
        {"no status word", "6102", {"AA"}, 16, ResponseChain::Refused, "", {"00C0000002"}},
        {"stalled", "6105", {"6105"}, 16, ResponseChain::Stalled, "", {"00C0000005"}},
        {"cut in transport", "6102", {}, 16, ResponseChain::Cut, "", {"00C0000002"}},
        {"too long: not asked for", "6110", {}, 8, ResponseChain::TooLong, "", {}},
    };
    // Each row has its own scripted service, so leftover answers and recorded commands do not
    // reach the next row.
    for (const Row& r : rows) {
        ScriptedPcsc pcsc;
        for (const char* a : r.answers) pcsc.answers.push_back(bytes(a));
        SCARDCONTEXT context = 0;
        pcsc.establishContext(SCARD_SCOPE_SYSTEM, &context);
        CardConnection card(pcsc, context, kReader);
        card.connectShared();
        const Bytes pending = bytes(r.pending);
        // Exactly the row's capacity. In the last row 61 10 announces 16 bytes for a room of 8, so
        // nothing may be sent.
        std::vector<std::uint8_t> buffer(r.capacity);
        std::size_t length = 0;
        const ResponseChain outcome =
            collectResponseChain(card, StatusWord{pending[0], pending[1]}, buffer.data(), buffer.size(), length);
        CHECK_THAT(outcome == r.outcome, r.name);
        // What was collected is compared only for these two outcomes; after the others the length
        // is not part of what the case demands.
        if (outcome == ResponseChain::Complete || outcome == ResponseChain::Refused)
            CHECK_THAT(hex::encode(buffer.data(), length) == r.collected, r.name);
        CHECK_THAT(pcsc.commands.size() == r.sent.size(), r.name);
        // Bounded by both lists, so a wrong number of commands fails the check above without
        // reading past the shorter one.
        for (std::size_t i = 0; i < r.sent.size() && i < pcsc.commands.size(); ++i)
            CHECK_THAT(text(pcsc.commands[i]) == r.sent[i], r.name);
    }
}

// The return values tell outcomes apart: 0 is success, 1 is a refusal by the key.
TEST_CASE("PIV applet: select and management key") {
    SimKey k;
    piv::PivApplet applet(*k.card);
    CHECK(applet.pivSelectApplet() == 0);
    auto key = defaultManagementKey();
    CHECK(applet.pivAuthenticate(key.data()) == 0);
    // Another key, set and then used; the old one is refused from then on.
    std::array<std::uint8_t, piv::kManagementKeyLength> other{};
    // Bytes 0x40, 0x41 and up, so the key differs from the default and a misplaced byte would
    // show.
    for (std::size_t i = 0; i < other.size(); ++i) other[i] = static_cast<std::uint8_t>(0x40 + i);
    CHECK(applet.pivSetManagementKey(other.data()) == 0);
    CHECK(k.state("piv.mgmtKey") == hex::encode(other.data(), other.size()));
    CHECK(applet.pivAuthenticate(key.data()) == 1);
    CHECK(applet.pivAuthenticate(other.data()) == 0);

    // No PIV application: the select is refused.
    sim::SimulatedPcsc bare;
    // Made directly and not by makeSimulatedKey, so it is a key that answers but has no PIV
    // application.
    auto plain = std::make_shared<sim::SimulatedKey>();
    bare.addReader(kReader, plain);
    SCARDCONTEXT context = 0;
    bare.establishContext(SCARD_SCOPE_SYSTEM, &context);
    CardConnection card(bare, context, kReader);
    card.connectShared();
    piv::PivApplet none(card);
    CHECK(none.pivSelectApplet() == 1);
}

// The steps build on one key: the management key must be authenticated before PIV lets objects be
// written, and the later checks count on all four slots being filled by the loop.
TEST_CASE("PIV applet: certificates written, read back over GET RESPONSE, deleted") {
    struct Row {
        std::uint8_t slot;
        std::size_t length;
    };
    // Beyond one answer (256 bytes) the key chains with 61 xx; the largest this program
    // writes fills the read buffer.
    const Row rows[] = {{piv::kSlot9A, 100}, {piv::kSlot9C, 700}, {piv::kSlot9D, 2000},
                        {piv::kSlot9E, piv::kMaxCertificateLength}};
    SimKey k;
    piv::PivApplet applet(*k.card);
    CHECK(applet.pivSelectApplet() == 0);
    auto key = defaultManagementKey();
    CHECK(applet.pivAuthenticate(key.data()) == 0);
    CHECK(applet.pivCountCerts() == 0);
    int written = 0;
    for (const Row& r : rows) {
        const std::string name = hex::encode(&r.slot, 1) + " " + std::to_string(r.length);
        const Bytes cert = pattern(r.length);
        CHECK_THAT(applet.pivWriteCert(r.slot, cert.data(), cert.size()) == 0, name);
        // Each row uses a slot of its own, so the count on the key must rise by one a row; a slot
        // listed twice would break this.
        ++written;
        CHECK_THAT(applet.pivObjectPresent(r.slot) == 1, name);
        CHECK_THAT(applet.pivCountCerts() == written, name);
        Bytes back(piv::kMaxCertificateLength);
        const int n = applet.pivReadCert(r.slot, back.data(), back.size());
        CHECK_THAT(n == static_cast<int>(r.length), name);
        // A negative result becomes an empty vector, so a failed read ends in a failed comparison
        // and not in a huge size.
        back.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        CHECK_THAT(back == cert, name);
    }
    // Too long for the caller's room: nothing copied.
    Bytes small(50);
    // The certificate in 9A has 100 bytes and the room is 50. The result is 0 here, unlike the -1
    // for an object that is not found.
    CHECK(applet.pivReadCert(piv::kSlot9A, small.data(), small.size()) == 0);
    // Nothing sent for a certificate that could not be read back.
    const auto before = k.key->received().size();
    // One byte beyond the longest allowed; the unchanged number of commands received shows that
    // the refusal came before sending.
    const Bytes tooLong = pattern(piv::kMaxCertificateLength + 1);
    CHECK(applet.pivWriteCert(piv::kSlot9A, tooLong.data(), tooLong.size()) == -1);
    CHECK(k.key->received().size() == before);
    // 50 bytes would be an acceptable length, so it is the unknown slot that is refused.
    CHECK(applet.pivWriteCert(0x42, small.data(), small.size()) == -1);

    CHECK(applet.pivDeleteCert(piv::kSlot9C) == 0);
    CHECK(applet.pivObjectPresent(piv::kSlot9C) == 0);
    CHECK(applet.pivCountCerts() == written - 1);
    CHECK(applet.pivReadCert(piv::kSlot9C, small.data(), small.size()) == -1);  // not found: refused
}

TEST_CASE("PIV PIN: verify, tries left, change and back") {
    SimKey k;
    piv::PivApplet applet(*k.card);
    CHECK(applet.pivSelectApplet() == 0);
    const char* pin = buildsettings::kDefaultPivPin;
    struct Row {
        const char* name;
        const char* pin;
        std::uint16_t status;
    };
    // The order matters, as all rows use the same key: two wrong tries count down to 2 and then 1,
    // and the right PIN restores the count.
    const Row rows[] = {
        {"right", pin, 0x9000},
        {"wrong", "11111111", 0x63C2},
        {"wrong again", "11111111", 0x63C1},
        {"right resets the count", pin, 0x9000},
    };
    for (const Row& r : rows) {
        const auto sw = keycommands::verifyPin(*k.card, r.pin);
        CHECK_THAT(sw && sw->value() == r.status, r.name);
    }
    CHECK(!keycommands::verifyPin(*k.card, "12345"));  // too short: nothing sent
    // Once changed, the old PIN must fail with two tries left, which also shows that the count was
    // full before. Changing back needs the new PIN as the old one.
    auto sw = keycommands::changePin(*k.card, pin, "24680135");
    CHECK(sw && sw->ok());
    sw = keycommands::verifyPin(*k.card, pin);
    CHECK(sw && sw->retriesLeft() == 2);
    sw = keycommands::changePin(*k.card, "24680135", pin);
    CHECK(sw && sw->ok());
    sw = keycommands::verifyPin(*k.card, pin);
    CHECK(sw && sw->ok());
}

TEST_CASE("serial number from the production data") {
    SimKey k;
    // Leading and inner zeros must be kept: each of the four bytes gives two digits.
    CHECK(keycommands::readSerial(*k.card) == "01AB00FF");
    // 6A88 means referenced data not found. The exchange itself works, so this tests that
    // readSerial looks at the status word and not just at the transport.
    k.key->identity().cplcStatus = 0x6A88;
    CHECK(keycommands::readSerial(*k.card).empty());
}

TEST_CASE("OTP secret stored") {
    struct Row {
        const char* name;
        // Hex, two characters a byte: 128 characters are 64 bytes.
        std::string secret;
        int result;
        // Whether a command reached the key, which separates a refusal by the key from one made
        // beforehand; both return -1.
        bool sent;
    };
    const Row rows[] = {
        {"16 bytes", "00112233445566778899aabbccddeeff", 0, true},
        {"64 bytes, the key's most", std::string(128, 'a'), 0, true},
        {"65 bytes: refused by the key", std::string(130, 'a'), -1, true},
        {"124 bytes: refused before anything is sent", std::string(248, 'a'), -1, false},
    };
    for (const Row& r : rows) {
        // A new key for each row, so that a secret stored by one row cannot satisfy the next.
        SimKey k;
        const auto before = k.key->received().size();
        CHECK_THAT(otp::writeOtpSecret(k.card.get(), r.secret.c_str()) == r.result, r.name);
        CHECK_THAT((k.key->received().size() > before) == r.sent, r.name);
        if (r.result == 0) {
            // The key's state is in upper-case hex while the rows are lower-case. The cast to
            // unsigned char is needed because toupper is undefined for negative values.
            std::string upper = r.secret;
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            CHECK_THAT(k.state("otp.secret") == upper, r.name);
        }
    }
    CHECK(otp::writeOtpSecret(nullptr, "00") == -1);
    SimKey k;
    CHECK(otp::applicationAnswers(k.card.get()));
}

TEST_CASE("card traces go to the plain-text debug channel") {
    std::vector<std::string> lines;
    // Each line is copied into a string, as a string_view does not own its text.
    setDebugChannelTextSink([&lines](std::string_view line) { lines.emplace_back(line); });
    {
        SimKey k;
        k.card->setTraceApdus(true);
        piv::PivApplet applet(*k.card);
        applet.pivSelectApplet();
    }
    // The sink holds a reference to lines, so it must be taken out before the vector goes out of
    // scope.
    setDebugChannelTextSink({});
    // Looks for SELECT by name: 00 A4 04 00, the length 0B for 11 bytes, then the first five bytes
    // of the PIV application's identifier. Text around them in the line does not matter.
    bool selectTraced = false;
    for (const auto& l : lines)
        if (l.find("00 A4 04 00 0B A0 00 00 03 08") != std::string::npos) selectTraced = true;
    CHECK(selectTraced);
}

TEST_CASE("reader watcher: a key leaves and returns") {
    sim::SimulatedPcsc pcsc;
    auto key = std::shared_ptr<sim::SimulatedKey>(sim::makeSimulatedKey());
    pcsc.addReader(kReader, key);
    // Atomic because the watcher calls back from its own thread. Declared before the watcher, so
    // it outlives it.
    std::atomic<int> changes{0};
    ReaderWatcher::Options options;
    options.socketDirectory.clear();
    ReaderWatcher watcher(pcsc, [&changes] { ++changes; }, options);
    watcher.start();
    CHECK(waitFor([&] { return watcher.isWatching() && watcher.readerNames().size() == 1; }));
    // Pulled out: its reader goes with it, as a USB key's does.
    int before = changes;
    pcsc.removeReader(kReader);
    // Both are needed: the list must be up to date and the callback must have run since before was
    // read.
    CHECK(waitFor([&] { return watcher.readerNames().empty() && changes > before; }));
    before = changes;
    pcsc.addReader(kReader, key);
    CHECK(waitFor([&] { return watcher.readerNames().size() == 1 && changes > before; }));
    // The card taken out of a reader that stays.
    CHECK(waitFor([&] { return watcher.isWatching(); }));
    // The reader stays listed, so its name cannot show the change; only a new callback can.
    // Waiting for isWatching first makes the removal fall while the watcher is looking.
    before = changes;
    pcsc.insertCard(kReader, nullptr);
    CHECK(waitFor([&] { return changes > before; }));
    watcher.stop();
}

// A wake is remembered until rearm, so it does not matter whether it comes before or during the
// sleep. A timeout of 0 looks without waiting; -1 waits without limit.
TEST_CASE("service wait: woken, and again after rearm") {
    ServiceWait wait("");
    CHECK(wait.sleep(0) == ServiceWait::Outcome::TimedOut);
    wait.wake();
    CHECK(wait.sleep(-1) == ServiceWait::Outcome::Woken);
    CHECK(wait.sleep(-1) == ServiceWait::Outcome::Woken);  // every later sleep, until rearm
    wait.rearm();
    CHECK(wait.sleep(0) == ServiceWait::Outcome::TimedOut);
    // Passes whichever thread is first. The join must come before wait and waker are destroyed, as
    // destroying a thread not joined ends the program.
    std::thread waker([&wait] { wait.wake(); });
    CHECK(wait.sleep(-1) == ServiceWait::Outcome::Woken);
    waker.join();
}

// An argument limits the run to cases whose name contains it: PIV runs three. One that matches no
// case runs nothing and still exits with 0.
int main(int argc, char** argv) { return wintest::runAll(argc > 1 ? argv[1] : nullptr); }
