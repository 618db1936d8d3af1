// Every letter, register number and fixed value that passes on the link. The programs and the
// simulator both take them from here; docs/protocol.md tells how they fit together.
#pragma once

#include <array>
#include <cstdint>

namespace korvane::protocol {

// The frame: the host sends 'A' 'T', the programmer answers 'O', the host sends the command.
inline constexpr std::array<std::uint8_t, 2> kAttention = {'A', 'T'};
inline constexpr std::uint8_t kReady = 'O';

// Commands.
inline constexpr std::uint8_t kQueryAdapter = 'B';
inline constexpr std::uint8_t kIdentify = 'C';
inline constexpr std::uint8_t kDownload = 'D';
inline constexpr std::uint8_t kQueryMemory = 'e';
inline constexpr std::uint8_t kSignalPass = 'F';
inline constexpr std::uint8_t kQueryVersion = 'G';
inline constexpr std::uint8_t kInitialSetup = 'g';
inline constexpr std::uint8_t kCallMonitor = 'H';
inline constexpr std::uint8_t kReadRegister = 'I';
inline constexpr std::uint8_t kPollStartKey = 'J';
inline constexpr std::uint8_t kLoadDriver = 'L';
inline constexpr std::uint8_t kLoadMonitor = 'l';
inline constexpr std::uint8_t kOperate = 'P';
inline constexpr std::uint8_t kQuit = 'Q';
inline constexpr std::uint8_t kQueryChecksum = 'S';
inline constexpr std::uint8_t kSetMode = 'T';
inline constexpr std::uint8_t kUpload = 'U';
inline constexpr std::uint8_t kSignalIdle = 'V';
inline constexpr std::uint8_t kWriteRegister = 'W';
inline constexpr std::uint8_t kReadArea = 'X';
inline constexpr std::uint8_t kWriteArea = 'Y';

// Operands of kSetMode. An index into BaudRateTable changes the rate.
inline constexpr std::array<std::uint32_t, 5> BaudRateTable = {115200, 57600, 38400, 19200, 9600};
inline constexpr std::uint8_t kOperationMode = 0x06;
inline constexpr std::uint8_t kMappingMode = 0x55;

// What the host sends to ask for, or to acknowledge, one data byte; it also closes an upload.
inline constexpr std::uint8_t kPrompt = 0x00;

// The monitor's services. Each is followed by the address at which the monitor was loaded.
inline constexpr std::uint8_t kMonitorWriteByte = '0';
inline constexpr std::uint8_t kMonitorFill = '1';
inline constexpr std::uint8_t kMonitorWriteBlock = '2';
inline constexpr std::array<std::uint8_t, 2> kMonitorAddress = {0x00, 0xF0};

struct IdentificationPair {
  std::uint8_t first;
  std::uint8_t second;
  std::uint8_t answer;
};
inline constexpr std::array<IdentificationPair, 5> kIdentification = {{
    {0x56, 0x35, 0x63},
    {0xA5, 0x0F, 0xAA},
    {0x3C, 0x81, 0xBD},
    {0x7E, 0x24, 0x5A},
    {0x19, 0xE2, 0xFB},
}};
inline constexpr std::array<std::uint8_t, 2> kInitialSetupBytes = {0x01, 0x00};

// Fixed answers.
inline constexpr std::uint8_t SocketAdapterCode = 0x01;
inline constexpr std::uint8_t kStartKeyPressed = 0x00;
inline constexpr std::uint8_t kMemory128K = 0x00;
inline constexpr std::uint8_t kMemory512K = 0x01;

// kQueryVersion reads five characters at 8009h.
inline constexpr std::array<std::uint8_t, 4> kVersionRequest = {0x09, 0x80, 0x05, 0x01};
inline constexpr int kVersionLength = 5;

// Area selectors of kReadArea and kWriteArea.
inline constexpr std::uint8_t kBufferArea = 0x00;
inline constexpr std::uint8_t kSystemArea = 0x01;
inline constexpr std::uint16_t kEncryptionTableAddress = 0xFF00;

// Registers. A value of several bytes lists its registers from the low byte up.
inline constexpr std::array<std::uint8_t, 3> kDeviceAddressRegisters = {0x08, 0x09, 0x17};
inline constexpr std::array<std::uint8_t, 3> kBufferAddressRegisters = {0x0C, 0x0D, 0x19};
inline constexpr std::array<std::uint8_t, 3> kLengthRegisters = {0x10, 0x11, 0x1B};
inline constexpr std::array<std::uint8_t, 3> kFailingAddressRegisters = {0x0A, 0x0B, 0x18};
inline constexpr std::array<std::uint8_t, 2> kDeviceChecksumRegisters = {0x14, 0x1D};
inline constexpr std::array<std::uint8_t, 2> kResultRegisters = {0x08, 0x09};
inline constexpr std::uint8_t kSignalRegister = 0x42;
inline constexpr std::uint8_t kOperationRegister = 0x7D;
inline constexpr std::uint8_t kDeviceRegister = 0x7E;
inline constexpr std::uint8_t kManufacturerRegister = 0x7F;

// The letter after kOperate. The loaded driver gives it its meaning, so some letters have two.
inline constexpr std::uint8_t kBlankCheck = 'B';
inline constexpr std::uint8_t kErase = 'E';
inline constexpr std::uint8_t kEncrypt = 'E';
inline constexpr std::uint8_t kLock = 'L';
inline constexpr std::uint8_t kPrepareChecksum = 'M';
inline constexpr std::uint8_t kSetProtection = 'O';
inline constexpr std::uint8_t kProgram = 'P';
inline constexpr std::uint8_t kRead = 'R';
inline constexpr std::uint8_t kSecure = 'S';
inline constexpr std::uint8_t kDeviceChecksum = 'S';
inline constexpr std::uint8_t kProtect = 'U';
inline constexpr std::uint8_t kUnprotect = 'u';
inline constexpr std::uint8_t kVerify = 'V';

// Operands of kLock and kSetProtection.
inline constexpr std::array<std::uint8_t, 3> kLockBits = {'0', '1', '2'};
inline constexpr std::uint8_t kProtectionOn = '1';
inline constexpr std::uint8_t kProtectionOff = '2';

// The page handshake: the host's flag before each page, and the reply or status that means "good".
inline constexpr std::uint32_t kPageSize = 256;
inline constexpr std::uint8_t kNextPage = 0x00;
inline constexpr std::uint8_t kStop = 0x01;
inline constexpr std::uint8_t kGood = 0x00;

// Statuses of the operations that run whole inside the programmer.
inline constexpr std::uint8_t kEpldSecured = 2;
inline constexpr std::uint8_t kEpldWrongId = 4;
inline constexpr std::uint8_t kPldWrongId = 2;
inline constexpr std::uint8_t kPldFailingFuse = 3;

// Values of kOperationRegister.
enum class LogicOperation : std::uint8_t {
  kRead = 1,
  kBlankCheck = 2,
  kVerify = 3,
  kErase = 4,
  kProgram = 5,
  kSecure = 6,
  kDriverVersion = 16,
};

}  // namespace korvane::protocol
