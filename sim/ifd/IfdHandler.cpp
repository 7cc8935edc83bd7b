// pcsc-lite reader driver (IFD handler, version 3) hosting simulated keys: one slot per
// reader, the key's state in the file DEVICENAME names ("state:/abs/path"). Only the
// IFDH* entry points leave this library (see exports.map).
#include "sim/ifd/KeyHost.h"
#include "sim/ifd/SimulatedAtr.h"

// pcsc-lite's driver header declares the entry points without C linkage of its own.
extern "C" {
#include <ifdhandler.h>
}
#include <reader.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned char kSlotsPerReader = 1;
// Several readers (keys) may share this driver; each has its own channel.
constexpr unsigned char kReadersPerDriver = 16;
constexpr DWORD kTagAtrString = SCARD_ATTR_ATR_STRING;

ifd::KeyHost& host() {
    static ifd::KeyHost instance;
    return instance;
}

// Diagnostics go to pcscd's output (its log file in the test setup). Never command or
// answer bytes: they carry PINs and keys.
void note(const char* what, DWORD lun, const char* detail = "") {
    std::fprintf(stderr, "ombrel sim ifd: %s (lun %lX)%s%s\n", what, static_cast<unsigned long>(lun),
                 detail[0] != '\0' ? ": " : "", detail);
}

RESPONSECODE openChannel(DWORD lun, const std::string& statePath) {
    switch (host().open(lun, statePath)) {
    case ifd::HostResult::Ok:
        note("key ready", lun, statePath.c_str());
        return IFD_SUCCESS;
    case ifd::HostResult::StateUnreadable:
        note("state file is not a key's state", lun, statePath.c_str());
        return IFD_COMMUNICATION_ERROR;
    case ifd::HostResult::StateUnwritable:
        note("cannot write state file", lun, statePath.c_str());
        return IFD_COMMUNICATION_ERROR;
    default:
        return IFD_COMMUNICATION_ERROR;
    }
}

RESPONSECODE putByte(PDWORD length, PUCHAR value, unsigned char byte) {
    if (length == nullptr || value == nullptr || *length < 1) return IFD_ERROR_INSUFFICIENT_BUFFER;
    value[0] = byte;
    *length = 1;
    return IFD_SUCCESS;
}

RESPONSECODE putAtr(PUCHAR atr, PDWORD length) {
    if (atr == nullptr || length == nullptr) return IFD_COMMUNICATION_ERROR;
    if (*length < ifd::kSimulatedKeyAtr.size()) {
        *length = 0;
        return IFD_ERROR_INSUFFICIENT_BUFFER;
    }
    std::memcpy(atr, ifd::kSimulatedKeyAtr.data(), ifd::kSimulatedKeyAtr.size());
    *length = static_cast<DWORD>(ifd::kSimulatedKeyAtr.size());
    return IFD_SUCCESS;
}

}  // namespace

// Built with hidden visibility: only these are seen by pcscd.
#define OMBREL_IFD_EXPORT __attribute__((visibility("default")))

extern "C" {

OMBREL_IFD_EXPORT RESPONSECODE IFDHCreateChannelByName(DWORD Lun, LPSTR DeviceName) {
    const std::string path = ifd::statePathFromDeviceName(DeviceName);
    if (path.empty()) {
        note("DEVICENAME must be state:/absolute/path", Lun, DeviceName != nullptr ? DeviceName : "");
        return IFD_NO_SUCH_DEVICE;
    }
    return openChannel(Lun, path);
}

// Without a DEVICENAME the key lives in memory only.
OMBREL_IFD_EXPORT RESPONSECODE IFDHCreateChannel(DWORD Lun, DWORD Channel) {
    (void)Channel;
    return openChannel(Lun, std::string());
}

OMBREL_IFD_EXPORT RESPONSECODE IFDHCloseChannel(DWORD Lun) {
    host().close(Lun);
    return IFD_SUCCESS;
}

OMBREL_IFD_EXPORT RESPONSECODE IFDHGetCapabilities(DWORD Lun, DWORD Tag, PDWORD Length, PUCHAR Value) {
    switch (Tag) {
    case TAG_IFD_ATR:
    case kTagAtrString:
        if (!host().isPowered(Lun)) {
            if (Length != nullptr) *Length = 0;
            return IFD_SUCCESS;
        }
        return putAtr(Value, Length);
    case TAG_IFD_SLOTS_NUMBER:
        return putByte(Length, Value, kSlotsPerReader);
    case TAG_IFD_SIMULTANEOUS_ACCESS:
        return putByte(Length, Value, kReadersPerDriver);
    case TAG_IFD_THREAD_SAFE:
        return putByte(Length, Value, 1);  // every call takes the host's lock
    case TAG_IFD_SLOT_THREAD_SAFE:
        return putByte(Length, Value, 0);
    default:
        return IFD_ERROR_TAG;
    }
}

OMBREL_IFD_EXPORT RESPONSECODE IFDHSetCapabilities(DWORD Lun, DWORD Tag, DWORD Length, PUCHAR Value) {
    (void)Lun;
    (void)Tag;
    (void)Length;
    (void)Value;
    return IFD_NOT_SUPPORTED;
}

// The key speaks T=1; T=0 is accepted too, as the reader hands over whole APDUs.
OMBREL_IFD_EXPORT RESPONSECODE IFDHSetProtocolParameters(DWORD Lun, DWORD Protocol, UCHAR Flags, UCHAR PTS1,
                                       UCHAR PTS2, UCHAR PTS3) {
    (void)Flags;
    (void)PTS1;
    (void)PTS2;
    (void)PTS3;
    if (!host().isOpen(Lun)) return IFD_COMMUNICATION_ERROR;
    if (Protocol != SCARD_PROTOCOL_T1 && Protocol != SCARD_PROTOCOL_T0) return IFD_PROTOCOL_NOT_SUPPORTED;
    return IFD_SUCCESS;
}

OMBREL_IFD_EXPORT RESPONSECODE IFDHPowerICC(DWORD Lun, DWORD Action, PUCHAR Atr, PDWORD AtrLength) {
    switch (Action) {
    case IFD_POWER_UP:
    case IFD_RESET:
        if (host().powerUp(Lun) != ifd::HostResult::Ok) {
            if (AtrLength != nullptr) *AtrLength = 0;
            return IFD_ERROR_POWER_ACTION;
        }
        return putAtr(Atr, AtrLength);
    case IFD_POWER_DOWN:
        if (AtrLength != nullptr) *AtrLength = 0;
        return host().powerDown(Lun) == ifd::HostResult::Ok ? IFD_SUCCESS : IFD_ERROR_POWER_ACTION;
    default:
        return IFD_NOT_SUPPORTED;
    }
}

OMBREL_IFD_EXPORT RESPONSECODE IFDHTransmitToICC(DWORD Lun, SCARD_IO_HEADER SendPci, PUCHAR TxBuffer, DWORD TxLength,
                               PUCHAR RxBuffer, PDWORD RxLength, PSCARD_IO_HEADER RecvPci) {
    if (RxLength == nullptr) return IFD_COMMUNICATION_ERROR;
    const std::size_t capacity = *RxLength;
    *RxLength = 0;
    if (TxBuffer == nullptr || RxBuffer == nullptr) return IFD_COMMUNICATION_ERROR;
    if (RecvPci != nullptr) {
        RecvPci->Protocol = SendPci.Protocol;
        RecvPci->Length = 0;
    }
    std::size_t received = 0;
    switch (host().transmit(Lun, TxBuffer, TxLength, RxBuffer, capacity, &received)) {
    case ifd::HostResult::Ok:
        *RxLength = static_cast<DWORD>(received);
        return IFD_SUCCESS;
    case ifd::HostResult::StateUnwritable:
        // The key answered; only its saved state is behind.
        note("cannot save the key's state", Lun);
        *RxLength = static_cast<DWORD>(received);
        return IFD_SUCCESS;
    case ifd::HostResult::BufferTooSmall:
        note("answer longer than the receive buffer", Lun);
        return IFD_COMMUNICATION_ERROR;
    default:
        return IFD_COMMUNICATION_ERROR;
    }
}

OMBREL_IFD_EXPORT RESPONSECODE IFDHControl(DWORD Lun, DWORD dwControlCode, PUCHAR TxBuffer, DWORD TxLength,
                         PUCHAR RxBuffer, DWORD RxLength, LPDWORD pdwBytesReturned) {
    (void)Lun;
    (void)dwControlCode;
    (void)TxBuffer;
    (void)TxLength;
    (void)RxBuffer;
    (void)RxLength;
    if (pdwBytesReturned != nullptr) *pdwBytesReturned = 0;
    return IFD_ERROR_NOT_SUPPORTED;
}

// The key is built in: always present.
OMBREL_IFD_EXPORT RESPONSECODE IFDHICCPresence(DWORD Lun) {
    return host().isOpen(Lun) ? IFD_ICC_PRESENT : IFD_ICC_NOT_PRESENT;
}

}  // extern "C"
