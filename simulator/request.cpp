/*
 * Turns the letter of a 'P' command, or for logic drivers a register, into a Request, or into
 * nothing when the driver lacks the operation. DecodeRequest picks the way: logic drivers are
 * settled first, then the four letters that the other dialects share, then the table of the
 * dialect itself. The helpers keep no state and read the description only to see which operations
 * the driver has.
 */
#include "simulator/request.h"

#include "framework/link/protocol.h"

namespace korvane::sim {
namespace {

// The result is a bare action, because has_operand and paged for these letters depend on the
// dialect; DecodeRequest fills them in.
std::optional<Action> RangeAction(std::uint8_t letter) {
  switch (letter) {
    case protocol::kRead: return Action::kRead;
    case protocol::kBlankCheck: return Action::kBlankCheck;
    case protocol::kVerify: return Action::kVerify;
    case protocol::kProgram: return Action::kProgram;
    default: return std::nullopt;
  }
}

std::optional<Request> PagedRequest(const DriverDescription& driver, std::uint8_t letter) {
  // Everything built here fails silently, unlike the requests of the other dialects and the four
  // shared letters.
  const auto command = [](Action action, bool has_operand = false) {
    return Request{.action = action, .has_operand = has_operand, .fails_silently = true};
  };
  if (letter == protocol::kErase && driver.erasable) return command(Action::kErase);
  if (letter == protocol::kEncrypt && driver.encryption != 0) return command(Action::kEncrypt);
  // The order matters for a driver with both lock bits and security: it gets kLock with an
  // operand. Only without lock bits does the same letter mean kSecure, which takes no operand, so
  // a swap would change how many bytes the command has.
  if (letter == protocol::kLock && driver.lock_bits != 0) return command(Action::kLock, true);
  if (letter == protocol::kLock && driver.security) return command(Action::kSecure);
  if (letter == protocol::kSetProtection && driver.protection) {
    return command(Action::kSetProtection, true);
  }
  return std::nullopt;
}

std::optional<Request> FlashRequest(const DriverDescription& driver, std::uint8_t letter) {
  if (letter == protocol::kErase && driver.erasable) {
    return Request{.action = Action::kErase, .paged = true};
  }
  if (letter == protocol::kProtect && driver.protection) return Request{Action::kProtect};
  if (letter == protocol::kUnprotect && driver.protection) return Request{Action::kUnprotect};
  return std::nullopt;
}

std::optional<Request> PicRequest(std::uint8_t letter) {
  switch (letter) {
    case protocol::kLock: return Request{.action = Action::kSecure, .has_operand = true};
    case protocol::kDeviceChecksum:
      return Request{.action = Action::kChecksum, .has_operand = true};
    default: return std::nullopt;
  }
}

std::optional<Request> WholeRequest(std::uint8_t letter) {
  switch (letter) {
    case protocol::kSecure: return Request{Action::kSecure};
    case protocol::kPrepareChecksum: return Request{Action::kPrepareChecksum};
    default: return std::nullopt;
  }
}

// There is no default case, so a register value that matches no enumerator leaves the switch and
// gives nothing.
std::optional<Request> LogicRequest(std::uint8_t code) {
  using protocol::LogicOperation;
  switch (static_cast<LogicOperation>(code)) {
    case LogicOperation::kRead: return Request{Action::kRead};
    case LogicOperation::kBlankCheck: return Request{Action::kBlankCheck};
    case LogicOperation::kVerify: return Request{Action::kVerify};
    case LogicOperation::kErase: return Request{Action::kErase};
    case LogicOperation::kProgram: return Request{Action::kProgram};
    case LogicOperation::kSecure: return Request{Action::kSecure};
    case LogicOperation::kDriverVersion: return Request{Action::kVersion};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Request> DecodeRequest(const DriverDescription& driver, std::uint8_t letter,
                                     const Registers& registers) {
  // The letter is ignored here. This has to come before RangeAction, which would otherwise take
  // the letter for the operation.
  if (IsLogic(driver.dialect)) return LogicRequest(registers[protocol::kOperationRegister]);
  if (const std::optional<Action> action = RangeAction(letter)) {
    return Request{.action = *action,
                   .has_operand = driver.dialect == Dialect::kPic,
                   .paged = driver.dialect != Dialect::kWhole};
  }
  switch (driver.dialect) {
    case Dialect::kFlash: return FlashRequest(driver, letter);
    case Dialect::kPic: return PicRequest(letter);
    case Dialect::kWhole: return WholeRequest(letter);
    default: return PagedRequest(driver, letter);
  }
}

// Judged by the letter alone, since a letter without a Request has no fails_silently to ask.
bool FailsSilently(std::uint8_t letter) {
  return letter == protocol::kErase || letter == protocol::kLock ||
         letter == protocol::kSetProtection;
}

}  // namespace korvane::sim
