/*
 * Runs one device operation from its first page flag to its final status. The constructor works
 * out how many flags to expect; RunPage takes one page through WalkMemory for each flag while
 * awaits_page holds, and Finish performs what remains, fills the registers and words the log line.
 * An `outcome_` set by a failed page or by Stop closes the handshake and takes the place of the
 * remaining work.
 */
#include "simulator/operation.h"

#include "framework/link/protocol.h"
#include "platform/text.h"
#include "simulator/logic_chip.h"
#include "simulator/memory_chip.h"

namespace korvane::sim {
namespace {

using protocol::kPageSize;

std::string_view NameOf(Action action) {
  switch (action) {
    case Action::kRead: return "read";
    case Action::kBlankCheck: return "blank check";
    case Action::kVerify: return "verify";
    case Action::kProgram: return "program";
    case Action::kErase: return "erase";
    case Action::kEncrypt: return "encrypt";
    case Action::kSecure: return "secure";
    case Action::kLock: return "lock bit";
    case Action::kProtect: return "protect";
    case Action::kUnprotect: return "unprotect";
    default: return "";
  }
}

std::span<const std::uint8_t> ValueRegisters(Dialect dialect, Action action) {
  if (action == Action::kChecksum) return protocol::kDeviceChecksumRegisters;
  if (dialect == Dialect::kPld) return protocol::kResultRegisters;
  return protocol::kFailingAddressRegisters;
}

}  // namespace

Operation::Operation(const Request& request, std::uint8_t operand, const Mapping& range,
                     const DriverDescription& driver, std::optional<Outcome> forced)
    : request_(request), operand_(operand), range_(range), forced_(forced) {
  if (request.action == Action::kSetProtection) {
    request_.action = operand == protocol::kProtectionOn ? Action::kProtect : Action::kUnprotect;
  }
  // The host counts the page boundaries that the range reaches, which may be none.
  if (request.paged) {
    // A range that starts at 0 and is two and a half pages long gives 2, and Finish handles the
    // last half page.
    pages_ = (range.device_start + range.length) / kPageSize - range.device_start / kPageSize;
  }
  if (request.action == Action::kProgram && driver.second_pass) passes_ = 2;
}

std::uint8_t Operation::RunPage(Hardware& hardware, const DriverDescription& driver) {
  // Call this while awaits_page holds, as the remainder needs a nonzero page count. It wraps the
  // second pass around: with 4 pages, the fifth flag has index 4 and gets offset 0 again. Offsets
  // count from the start of the range.
  const std::uint32_t offset = next_page_++ % pages_ * kPageSize;
  if (forced_) return protocol::kGood;
  const Outcome page = WalkMemory(hardware, driver, request_.action, offset, offset + kPageSize);
  if (page.status != protocol::kGood) outcome_ = page;
  return page.status;
}

void Operation::Stop() {
  stopped_ = true;
  outcome_ = {kFailed, range_.device_start + next_page_ % pages_ * kPageSize};
}

Operation::Report Operation::Finish(Hardware& hardware, const DriverDescription& driver) {
  const Outcome outcome = [&] {
    // An early end comes first, so a host that stops a forced operation still gets the failure.
    if (outcome_) return *outcome_;
    if (forced_) return *forced_;
    if (IsLogic(driver.dialect)) return RunLogicOperation(hardware, driver, request_.action);
    return CompleteMemoryOperation(hardware, driver, request_, operand_, pages_ * kPageSize);
  }();
  // Written on success too, as zero when there is no value, so an old failing address does not
  // linger there.
  hardware.registers.Set(ValueRegisters(driver.dialect, request_.action),
                         outcome.value.value_or(0));

  Report report;
  const bool silent = outcome.status != protocol::kGood && request_.fails_silently && !forced_;
  if (!silent) report.status = outcome.status;
  if (!NameOf(request_.action).empty()) {
    report.log_line = Subject(driver.dialect) + ": " + Verdict(driver.dialect, outcome);
  }
  return report;
}

std::string Operation::Subject(Dialect dialect) const {
  const std::string_view name = NameOf(request_.action);
  if (request_.action == Action::kLock) {
    return Format("%s %d", name, operand_ - protocol::kLockBits[0] + 1);
  }
  if (request_.paged || (dialect == Dialect::kWhole && request_.action != Action::kSecure)) {
    // The last address is inclusive: start 0 and length 0x1000 print as 000000-000FFF.
    return Format("%s %06X-%06X", name, range_.device_start,
                  range_.device_start + range_.length - 1);
  }
  return std::string(name);
}

std::string Operation::Verdict(Dialect dialect, const Outcome& outcome) const {
  if (outcome.status == protocol::kGood) return "ok";
  // Stop also sets an address, so this test has to come before the one that prints it.
  if (stopped_) return "stopped";
  if (!outcome.value) return Format("failed with status %d", outcome.status);
  return Format(IsLogic(dialect) ? "failed at fuse %d" : "failed at %06X", *outcome.value);
}

}  // namespace korvane::sim
