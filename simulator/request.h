// What a 'P' command asks for in each dialect, and how it ends.
#pragma once

#include <cstdint>
#include <optional>

#include "simulator/driver_description.h"
#include "simulator/hardware.h"

namespace korvane::sim {

enum class Action {
  kRead,
  kBlankCheck,
  kVerify,
  kProgram,
  kErase,
  kEncrypt,
  kSecure,
  kLock,
  kProtect,
  kUnprotect,
  kSetProtection,  // kProtect or kUnprotect, as the operand says
  kChecksum,
  kPrepareChecksum,
  kVersion,
};

struct Request {
  Action action = Action::kRead;
  bool has_operand = false;  // one more byte follows the letter
  bool paged = false;
  // Hosts take any reply to such a command for success, so a failure must go unanswered.
  bool fails_silently = false;
};

inline constexpr std::uint8_t kFailed = 1;

struct Outcome {
  std::uint8_t status = 0;
  std::optional<std::uint32_t> value;  // a failing address or fuse, a checksum, or the version
};

// None when the driver has no such operation.
std::optional<Request> DecodeRequest(const DriverDescription& driver, std::uint8_t letter,
                                     const Registers& registers);

// Whether a letter that no driver serves must go unanswered; see Request::fails_silently.
bool FailsSilently(std::uint8_t letter);

}  // namespace korvane::sim
