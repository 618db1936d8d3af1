#include "framework/operations/failure_texts.h"

#include <utility>

namespace korvane {
namespace {

bool HasWrongAdapter(const StepFailure& failure) {
  return failure.link.LastErrorCode == LinkError::kWrongAdapter;
}

// With a wrong adapter nothing has run, so there is no address to show, and the one that an
// earlier run left goes, whatever the width of the counter.
FailureReport WithCounter(const StepFailure& failure, std::string message) {
  if (HasWrongAdapter(failure)) return {.message = std::move(message), .empties_counter = true};
  return {std::move(message), FormatAddress(failure.counter, failure.link.ErrorAddress)};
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
  return WithCounter(failure, FormatAddress(aborted ? failure.aborted : failure.failed,
                                            failure.link.ErrorAddress));
}

FailureReport ExplainByStepOrAdapter(const StepFailure& failure) {
  return HasWrongAdapter(failure) ? ExplainByErrorCode(failure) : ExplainByStep(failure);
}

FailureReport ExplainByErrorCode(const StepFailure& failure) {
  return WithCounter(failure, FormatOperationError(failure.link, failure.failed));
}

}  // namespace korvane
