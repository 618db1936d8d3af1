// How the dialogs of the memory-device programs put a failure into words.
#pragma once

#include <string>
#include <string_view>

#include "framework/operations/step.h"

namespace korvane {

inline constexpr std::string_view kErrorAt = "Error at %06X !                   ";
inline constexpr std::string_view kErrorAtLongAddress = "Error at %06lX !                   ";

// The text for LastErrorCode. `error_at` is the one for a failure of the device itself.
std::string FormatOperationError(const LinkState& link, std::string_view error_at = kErrorAt);

// The step's own texts.
FailureReport ExplainByStep(const StepFailure& failure);

// The same, but a wrong socket adapter is named as such.
FailureReport ExplainByStepOrAdapter(const StepFailure& failure);

// FormatOperationError, with the step's failure text as its `error_at`.
FailureReport ExplainByErrorCode(const StepFailure& failure);

}  // namespace korvane
