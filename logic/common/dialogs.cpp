#include "logic/common/dialogs.h"

namespace korvane::logic {
namespace {

// A status that has no meaning here leaves the field empty; the step has failed all the same.
FailureReport Report(const StepFailure& failure, std::string_view link_failure,
                     std::string_view wrong_id) {
  FailureReport report{std::string(failure.failed)};
  if (failure.status == kLinkFailure) report.counter = link_failure;
  if (failure.status == kWrongId) report.counter = wrong_id;
  if (failure.status == kFailingFuse) {
    report.counter = FormatAddress(failure.counter, failure.link.ErrorAddress);
  }
  return report;
}

}  // namespace

FailureReport ExplainResult(const StepFailure& failure) {
  return Report(failure, "RS232  error ! ", "Idcode error ! ");
}

FailureReport ExplainReadResult(const StepFailure& failure) {
  return Report(failure, "RS232  error !", "Idcode error !");
}

FailureReport ExplainFirstAutoResult(const StepFailure& failure) {
  return Report(failure, "RS232 error ", "Idcode error");
}

}  // namespace korvane::logic
