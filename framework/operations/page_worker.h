// Program, read, blank check and verify walk the device in pages of 256 bytes. Before each page the
// host says whether to go on, and the programmer answers when the page is done.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/operations/memory_job.h"

namespace korvane {

// The four walks differ in how they treat replies and silence.
enum class PageWalk { kProgram, kRead, kBlankCheck, kVerify };

struct PageWorker {
  PageWalk walk;
  std::uint8_t letter;
  int page_ticks;
  int status_ticks;
  int register_ticks = 15;  // for each byte of the failing address
  int address_bytes = 2;
  // A byte of the failing address that does not come is an error of its own, and not a zero.
  bool strict = false;
  bool awaits_status_after_escape = true;
  bool sends_vdd_level = false;
  std::string_view counter = kShortAddress;
};

inline constexpr PageWorker kProgramWorker{
    .walk = PageWalk::kProgram, .letter = protocol::kProgram, .page_ticks = 50, .status_ticks = 55};
inline constexpr PageWorker kReadWorker{
    .walk = PageWalk::kRead, .letter = protocol::kRead, .page_ticks = 55, .status_ticks = 55};
inline constexpr PageWorker kBlankCheckWorker{.walk = PageWalk::kBlankCheck,
                                              .letter = protocol::kBlankCheck,
                                              .page_ticks = 50,
                                              .status_ticks = 50,
                                              .awaits_status_after_escape = false};
inline constexpr PageWorker kVerifyWorker{.walk = PageWalk::kVerify,
                                          .letter = protocol::kVerify,
                                          .page_ticks = 55,
                                          .status_ticks = 55,
                                          .strict = true};

Status RunPageWorker(MemoryJob& job, const PageWorker& worker);

template <const PageWorker& kWorker>
Status Paged(MemoryJob& job) {
  return RunPageWorker(job, kWorker);
}

// Both read the failing address into ErrorAddress; false when that could not be done.
[[nodiscard]] bool ReadErrorAddress(LinkState& link, int bytes, int ticks);
[[nodiscard]] bool ReadErrorAddressStrictly(LinkState& link, int ticks);

}  // namespace korvane
