#pragma once
#include <cstddef>
#include <cstdint>

// Numbers of the FIDO2 key's USB HID transport (CTAPHID) and of its CTAP2 command set,
// shared by the simulated authenticator and its tests.
namespace sim::ctap {

// ---- CTAPHID framing: 64-byte reports ----
constexpr std::size_t kReportSize = 64;
constexpr std::size_t kInitHeaderSize = 7;   // CID(4) CMD(1) BCNTH(1) BCNTL(1)
constexpr std::size_t kContHeaderSize = 5;   // CID(4) SEQ(1)
constexpr std::size_t kInitPayload = kReportSize - kInitHeaderSize;   // 57
constexpr std::size_t kContPayload = kReportSize - kContHeaderSize;   // 59
constexpr std::uint8_t kMaxSeq = 0x7F;
// Longest message the framing can carry: one init packet and 128 continuation packets.
constexpr std::size_t kMaxHidMessage = kInitPayload + (kMaxSeq + 1) * kContPayload;   // 7609

constexpr std::uint32_t kBroadcastCid = 0xFFFFFFFF;
constexpr std::uint32_t kReservedCid = 0x00000000;
constexpr std::uint8_t kInitFlag = 0x80;     // set in CMD of an initialisation packet

namespace hid {
constexpr std::uint8_t kPing = 0x01;
constexpr std::uint8_t kMsg = 0x03;
constexpr std::uint8_t kLock = 0x04;
constexpr std::uint8_t kInit = 0x06;
constexpr std::uint8_t kWink = 0x08;
constexpr std::uint8_t kCbor = 0x10;
constexpr std::uint8_t kCancel = 0x11;
constexpr std::uint8_t kKeepalive = 0x3B;
constexpr std::uint8_t kError = 0x3F;
}  // namespace hid

// Error codes carried by a CTAPHID_ERROR frame.
namespace hiderr {
constexpr std::uint8_t kInvalidCmd = 0x01;
constexpr std::uint8_t kInvalidPar = 0x02;
constexpr std::uint8_t kInvalidLen = 0x03;
constexpr std::uint8_t kInvalidSeq = 0x04;
constexpr std::uint8_t kMsgTimeout = 0x05;
constexpr std::uint8_t kChannelBusy = 0x06;
constexpr std::uint8_t kLockRequired = 0x0A;
constexpr std::uint8_t kInvalidChannel = 0x0B;
constexpr std::uint8_t kOther = 0x7F;
}  // namespace hiderr

// Status byte of a CTAPHID_KEEPALIVE frame.
constexpr std::uint8_t kKeepaliveProcessing = 0x01;
constexpr std::uint8_t kKeepaliveUpNeeded = 0x02;

// CTAPHID_INIT answer: nonce(8) CID(4) protocol version, device version, capabilities.
constexpr std::size_t kInitNonceSize = 8;
constexpr std::size_t kInitAnswerSize = 17;
constexpr std::uint8_t kHidProtocolVersion = 2;
constexpr std::uint8_t kCapabilityWink = 0x01;
constexpr std::uint8_t kCapabilityCbor = 0x04;
constexpr std::uint8_t kCapabilityNmsg = 0x08;   // CTAPHID_MSG (U2F) is not served

// ---- CTAP2 commands (first byte of a CTAPHID_CBOR message) ----
namespace cmd {
constexpr std::uint8_t kMakeCredential = 0x01;
constexpr std::uint8_t kGetAssertion = 0x02;
constexpr std::uint8_t kGetInfo = 0x04;
constexpr std::uint8_t kClientPin = 0x06;
constexpr std::uint8_t kReset = 0x07;
constexpr std::uint8_t kGetNextAssertion = 0x08;
constexpr std::uint8_t kCredentialManagement = 0x0A;
constexpr std::uint8_t kAuthenticatorConfig = 0x0D;
constexpr std::uint8_t kCredentialManagementPreview = 0x41;   // the same command, as FIDO_2_1_PRE keys number it
}  // namespace cmd

// ---- CTAP2 status codes (first byte of every CBOR answer) ----
namespace status {
constexpr std::uint8_t kOk = 0x00;
constexpr std::uint8_t kInvalidCommand = 0x01;
constexpr std::uint8_t kInvalidParameter = 0x02;
constexpr std::uint8_t kInvalidLength = 0x03;
constexpr std::uint8_t kCborUnexpectedType = 0x11;
constexpr std::uint8_t kInvalidCbor = 0x12;
constexpr std::uint8_t kMissingParameter = 0x14;
constexpr std::uint8_t kCredentialExcluded = 0x19;
constexpr std::uint8_t kUnsupportedAlgorithm = 0x26;
constexpr std::uint8_t kOperationDenied = 0x27;
constexpr std::uint8_t kKeyStoreFull = 0x28;
constexpr std::uint8_t kUnsupportedOption = 0x2B;
constexpr std::uint8_t kInvalidOption = 0x2C;
constexpr std::uint8_t kNoCredentials = 0x2E;
constexpr std::uint8_t kKeepaliveCancel = 0x2D;
constexpr std::uint8_t kUserActionTimeout = 0x2F;
constexpr std::uint8_t kNotAllowed = 0x30;
constexpr std::uint8_t kPinInvalid = 0x31;
constexpr std::uint8_t kPinBlocked = 0x32;
constexpr std::uint8_t kPinAuthInvalid = 0x33;
constexpr std::uint8_t kPinAuthBlocked = 0x34;
constexpr std::uint8_t kPinNotSet = 0x35;
constexpr std::uint8_t kPuatRequired = 0x36;
constexpr std::uint8_t kPinPolicyViolation = 0x37;
constexpr std::uint8_t kInvalidSubcommand = 0x3E;
constexpr std::uint8_t kUnauthorizedPermission = 0x40;
constexpr std::uint8_t kOther = 0x7F;
}  // namespace status

// authenticatorClientPIN request keys, answer keys and subcommands.
namespace pin {
constexpr int kReqProtocol = 0x01;
constexpr int kReqSubCommand = 0x02;
constexpr int kReqKeyAgreement = 0x03;
constexpr int kReqPinAuth = 0x04;
constexpr int kReqNewPinEnc = 0x05;
constexpr int kReqPinHashEnc = 0x06;

constexpr int kRespKeyAgreement = 0x01;
constexpr int kRespPinToken = 0x02;
constexpr int kRespRetries = 0x03;

constexpr int kGetRetries = 0x01;
constexpr int kGetKeyAgreement = 0x02;
constexpr int kSetPin = 0x03;
constexpr int kChangePin = 0x04;
constexpr int kGetPinToken = 0x05;
constexpr int kGetPinUvAuthTokenUsingPinWithPermissions = 0x09;

constexpr int kReqPermissions = 0x09;
constexpr int kReqRpId = 0x0A;

// Permissions a pinUvAuthToken can carry.
constexpr std::uint64_t kPermissionMakeCredential = 0x01;
constexpr std::uint64_t kPermissionGetAssertion = 0x02;
constexpr std::uint64_t kPermissionCredentialManagement = 0x04;
constexpr std::uint64_t kPermissionBioEnrollment = 0x08;
constexpr std::uint64_t kPermissionLargeBlobWrite = 0x10;
constexpr std::uint64_t kPermissionAuthenticatorConfig = 0x20;
// What getPinToken gives, and what this authenticator can grant at all.
constexpr std::uint64_t kLegacyPermissions = kPermissionMakeCredential | kPermissionGetAssertion;
constexpr std::uint64_t kGrantablePermissions =
    kLegacyPermissions | kPermissionCredentialManagement | kPermissionAuthenticatorConfig;

constexpr int kProtocolOne = 1;
constexpr int kMaxRetries = 8;
constexpr int kMaxConsecutiveMismatches = 3;   // then a power cycle is needed
constexpr std::size_t kMinPinCodePoints = 4;   // the minimum counts characters, not bytes; the
                                               // factory value, which authenticatorConfig can raise
constexpr std::size_t kMaxPinBytes = 63;
constexpr std::size_t kPaddedPinSize = 64;
constexpr std::size_t kPinHashSize = 16;       // LEFT(SHA-256(PIN), 16)
constexpr std::size_t kPinAuthSize = 16;       // LEFT(HMAC-SHA-256, 16)
constexpr std::size_t kPinTokenSize = 32;
}  // namespace pin

// authenticatorGetInfo answer keys.
namespace info {
constexpr int kVersions = 0x01;
constexpr int kExtensions = 0x02;
constexpr int kAaguid = 0x03;
constexpr int kOptions = 0x04;
constexpr int kMaxMsgSize = 0x05;
constexpr int kPinProtocols = 0x06;
constexpr int kMaxCredentialCountInList = 0x07;
constexpr int kMaxCredentialIdLength = 0x08;
constexpr int kTransports = 0x09;
constexpr int kAlgorithms = 0x0A;
constexpr int kForcePinChange = 0x0C;
constexpr int kMinPinLength = 0x0D;
constexpr int kFirmwareVersion = 0x0E;
constexpr int kRemainingDiscoverableCredentials = 0x14;
}  // namespace info

// authenticatorMakeCredential request and answer keys.
namespace mc {
constexpr int kClientDataHash = 0x01;
constexpr int kRp = 0x02;
constexpr int kUser = 0x03;
constexpr int kPubKeyCredParams = 0x04;
constexpr int kExcludeList = 0x05;
constexpr int kExtensions = 0x06;
constexpr int kOptions = 0x07;
constexpr int kPinUvAuthParam = 0x08;
constexpr int kPinUvAuthProtocol = 0x09;

constexpr int kRespFmt = 0x01;
constexpr int kRespAuthData = 0x02;
constexpr int kRespAttStmt = 0x03;

constexpr std::size_t kClientDataHashSize = 32;
// authenticator data flags
constexpr std::uint8_t kFlagUserPresent = 0x01;
constexpr std::uint8_t kFlagUserVerified = 0x04;
constexpr std::uint8_t kFlagAttestedCredential = 0x40;
constexpr std::uint8_t kFlagExtensionData = 0x80;
}  // namespace mc

// The credProtect extension: how much a credential asks before it is used or listed.
namespace credprotect {
constexpr char kName[] = "credProtect";
constexpr std::uint64_t kUvOptional = 1;               // whenever asked
constexpr std::uint64_t kUvOptionalWithList = 2;       // without the PIN only when the site names it
constexpr std::uint64_t kUvRequired = 3;               // always with the PIN
}  // namespace credprotect

// authenticatorConfig subcommands and their parameters (the request's keys are those of
// credential management).
namespace cfg {
constexpr int kEnableEnterpriseAttestation = 0x01;
constexpr int kToggleAlwaysUv = 0x02;
constexpr int kSetMinPinLength = 0x03;

constexpr int kParamNewMinPinLength = 0x01;
constexpr int kParamMinPinLengthRpIds = 0x02;
constexpr int kParamForceChangePin = 0x03;

// pinUvAuthParam covers 32 bytes of 0xFF, the command byte, the subcommand and its parameters.
constexpr std::size_t kAuthPrefixSize = 32;
constexpr std::uint8_t kAuthPrefixByte = 0xFF;
}  // namespace cfg

// authenticatorCredentialManagement request keys, subcommands and answer keys.
namespace cm {
constexpr int kReqSubCommand = 0x01;
constexpr int kReqSubCommandParams = 0x02;
constexpr int kReqPinUvAuthProtocol = 0x03;
constexpr int kReqPinUvAuthParam = 0x04;

constexpr int kParamRpIdHash = 0x01;
constexpr int kParamCredentialId = 0x02;
constexpr int kParamUser = 0x03;

constexpr int kGetCredsMetadata = 0x01;
constexpr int kEnumerateRpsBegin = 0x02;
constexpr int kEnumerateRpsGetNextRp = 0x03;
constexpr int kEnumerateCredentialsBegin = 0x04;
constexpr int kEnumerateCredentialsGetNextCredential = 0x05;
constexpr int kDeleteCredential = 0x06;
constexpr int kUpdateUserInformation = 0x07;

constexpr int kRespExistingCount = 0x01;
constexpr int kRespRemainingCount = 0x02;
constexpr int kRespRp = 0x03;
constexpr int kRespRpIdHash = 0x04;
constexpr int kRespTotalRps = 0x05;
constexpr int kRespUser = 0x06;
constexpr int kRespCredentialId = 0x07;
constexpr int kRespPublicKey = 0x08;
constexpr int kRespTotalCredentials = 0x09;
constexpr int kRespCredProtect = 0x0A;
}  // namespace cm

// The one credential algorithm: ES256 (ECDSA on P-256 with SHA-256).
constexpr int kAlgEs256 = -7;
constexpr std::size_t kMaxResidentCredentials = 25;
constexpr std::size_t kCredentialIdSize = 32;
constexpr std::size_t kMaxRpIdLength = 128;        // a longer relying party id is refused
constexpr std::size_t kMaxUserIdLength = 64;       // as is a longer user handle
constexpr std::size_t kMaxNameLength = 64;         // longer names are cut, as CTAP allows

// COSE_Key of the ECDH key agreement (P-256).
namespace cose {
constexpr int kKty = 1;
constexpr int kAlg = 3;
constexpr int kCrv = -1;
constexpr int kX = -2;
constexpr int kY = -3;
constexpr int kKtyEc2 = 2;
constexpr int kAlgEcdhEsHkdf256 = -25;
constexpr int kCrvP256 = 1;
constexpr std::size_t kCoordinateSize = 32;
}  // namespace cose

constexpr std::size_t kMaxCborMessage = 1200;   // advertised as maxMsgSize

}  // namespace sim::ctap
