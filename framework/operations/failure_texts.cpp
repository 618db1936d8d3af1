#include "framework/operations/failure_texts.h"

namespace korvane {
namespace {

bool HasWrongAdapter(const StepFailure& failure) {
  return failure.link.LastErrorCode == LinkError::kWrongAdapter;
}

// With a wrong adapter nothing has run, so there is no address to show, and blanks wipe the one
// that an earlier run left.
std::string CounterText(const StepFailure& failure) {
  const std::string address = FormatAddress(failure.counter, failure.link.ErrorAddress);
  return HasWrongAdapter(failure) ? std::string(address.size(), ' ') : address;
}

}  // namespace

std::string FormatOperationError(const LinkState& link, std::string_view error_at) {
  switch (link.LastErrorCode) {
    case LinkError::kNone: return FormatAddress(error_at, link.ErrorAddress);
    case LinkError::kUserTerminated: return "USER Terminated                    ";
    case LinkError::kWrongAdapter: return "PACK Error !                       ";
    default: return "Error                             ";
  }
}

FailureReport ExplainByStep(const StepFailure& failure) {
  const bool aborted = failure.link.LastErrorCode == LinkError::kUserTerminated;
  return {FormatAddress(aborted ? failure.aborted : failure.failed, failure.link.ErrorAddress),
          CounterText(failure)};
}

FailureReport ExplainByStepOrAdapter(const StepFailure& failure) {
  return HasWrongAdapter(failure) ? ExplainByErrorCode(failure) : ExplainByStep(failure);
}

FailureReport ExplainByErrorCode(const StepFailure& failure) {
  return {FormatOperationError(failure.link, failure.failed), CounterText(failure)};
}

}  // namespace korvane
