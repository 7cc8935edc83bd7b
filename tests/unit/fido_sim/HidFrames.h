/*
 * Packs messages into fixed-size HID reports and unpacks the answers, with each header field in
 * the caller's hands so that wrong ones can be sent too. A test first gets a channel id from
 * openChannel, writes with sendMessage or with single packets, drains the key with readAll and
 * puts the answer together with joinAnswer. The reports go straight into the SoftAuthenticator,
 * without libfido2 in between.
 */
#pragma once
// Building and reading CTAPHID reports by hand, for the framing tests.
#include "sim/fido/CtapConstants.h"
#include "sim/fido/SoftAuthenticator.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace hidframes {

using sim::SoftAuthenticator;
using Report = SoftAuthenticator::Report;

// The declared length is separate from the payload, so a packet can announce more than it carries.
// Payload beyond the room of one packet is cut off, and unused bytes stay zero.
inline Report initPacket(std::uint32_t cid, std::uint8_t command, std::size_t length, const QByteArray& payload = {}) {
    Report r{};
    r[0] = static_cast<std::uint8_t>(cid >> 24);
    r[1] = static_cast<std::uint8_t>(cid >> 16);
    r[2] = static_cast<std::uint8_t>(cid >> 8);
    r[3] = static_cast<std::uint8_t>(cid);
    // The flag in the top bit marks an init packet; a continuation has its sequence number here
    // without it.
    r[4] = static_cast<std::uint8_t>(command | sim::ctap::kInitFlag);
    // The length goes high byte first: 300 becomes 0x01, 0x2C.
    r[5] = static_cast<std::uint8_t>(length >> 8);
    r[6] = static_cast<std::uint8_t>(length);
    for (int i = 0; i < payload.size() && i < static_cast<int>(sim::ctap::kInitPayload); ++i)
        r[sim::ctap::kInitHeaderSize + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(payload[i]);
    return r;
}

inline Report contPacket(std::uint32_t cid, std::uint8_t seq, const QByteArray& payload = {}) {
    // Borrowed for the channel id only; the command byte is overwritten with the sequence number
    // below.
    Report r = initPacket(cid, 0, 0);
    r[4] = seq;
    r[5] = r[6] = 0;
    for (int i = 0; i < payload.size() && i < static_cast<int>(sim::ctap::kContPayload); ++i)
        r[sim::ctap::kContHeaderSize + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(payload[i]);
    return r;
}

inline std::uint32_t cidOf(const Report& r) {
    return (std::uint32_t{r[0]} << 24) | (std::uint32_t{r[1]} << 16) | (std::uint32_t{r[2]} << 8) | r[3];
}
inline std::uint8_t commandOf(const Report& r) { return static_cast<std::uint8_t>(r[4] & ~sim::ctap::kInitFlag); }
inline std::size_t lengthOf(const Report& r) { return (std::size_t{r[5]} << 8) | r[6]; }

// Stops when the key has no more to say, or at 1000 reports, so a key that never stops answering
// cannot hang the test.
inline std::vector<Report> readAll(SoftAuthenticator& a) {
    std::vector<Report> out;
    Report r{};
    while (out.size() < 1000 && a.readReport(r.data())) out.push_back(r);
    return out;
}

// Sends one message split into init and continuation packets.
inline void sendMessage(SoftAuthenticator& a, std::uint32_t cid, std::uint8_t command, const QByteArray& data) {
    a.writeReport(initPacket(cid, command, static_cast<std::size_t>(data.size()), data.left(sim::ctap::kInitPayload)).data());
    // Counts a full init packet even when the data is shorter, so short messages skip the loop.
    // With CTAPHID's 57 and 59 bytes per packet, 100 bytes take one init packet and one
    // continuation of 43.
    int sent = static_cast<int>(sim::ctap::kInitPayload);
    for (std::uint8_t seq = 0; sent < data.size(); ++seq, sent += static_cast<int>(sim::ctap::kContPayload))
        a.writeReport(contPacket(cid, seq, data.mid(sent, sim::ctap::kContPayload)).data());
}

// Joins the reports of one answer: command, declared length and payload. Checks nothing.
struct Message {
    std::uint32_t cid = 0;
    std::uint8_t command = 0;
    QByteArray data;
    int reports = 0;
};
// An index past the end gives an empty Message with 0 reports.
inline Message joinAnswer(const std::vector<Report>& reports, std::size_t first = 0) {
    Message m;
    if (first >= reports.size()) return m;
    const Report& head = reports[first];
    m.cid = cidOf(head);
    m.command = commandOf(head);
    const std::size_t length = lengthOf(head);
    m.data = QByteArray(reinterpret_cast<const char*>(head.data()) + sim::ctap::kInitHeaderSize,
                        static_cast<int>(std::min(length, sim::ctap::kInitPayload)));
    m.reports = 1;
    // Ends at the declared length or when the reports run out, so data shorter than declared means
    // that reports were lacking.
    for (std::size_t i = first + 1; i < reports.size() && static_cast<std::size_t>(m.data.size()) < length; ++i) {
        const std::size_t take = std::min(length - static_cast<std::size_t>(m.data.size()), sim::ctap::kContPayload);
        m.data.append(reinterpret_cast<const char*>(reports[i].data()) + sim::ctap::kContHeaderSize, static_cast<int>(take));
        ++m.reports;
    }
    return m;
}

inline QByteArray nonce() { return QByteArray::fromHex("0102030405060708"); }

// Allocates a channel with CTAPHID_INIT on the broadcast channel.
inline std::uint32_t openChannel(SoftAuthenticator& a) {
    a.writeReport(initPacket(sim::ctap::kBroadcastCid, sim::ctap::hid::kInit, 8, nonce()).data());
    const auto answer = readAll(a);
    if (answer.size() != 1) return 0;
    const Report& r = answer[0];
    // The 7 header bytes and the 8 bytes of the echoed nonce come first, so the new channel id
    // starts at byte 15. A return of 0 means there was not exactly one answer.
    return (std::uint32_t{r[15]} << 24) | (std::uint32_t{r[16]} << 16) | (std::uint32_t{r[17]} << 8) | r[18];
}

}  // namespace hidframes
