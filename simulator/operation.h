// One device operation under way: its page handshake, its outcome and its line in the log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "simulator/driver_description.h"
#include "simulator/hardware.h"
#include "simulator/request.h"

namespace korvane::sim {

class Operation {
 public:
  Operation() = default;
  // With a forced outcome the operation speaks as usual, but touches neither chip nor buffer.
  Operation(const Request& request, std::uint8_t operand, const Mapping& range,
            const DriverDescription& driver, std::optional<Outcome> forced);

  // Whether the host is still to send a page flag.
  [[nodiscard]] bool awaits_page() const { return next_page_ < pages_ * passes_ && !outcome_; }

  // Returns the page's reply.
  std::uint8_t RunPage(Hardware& hardware, const DriverDescription& driver);
  void Stop();

  struct Report {
    std::optional<std::uint8_t> status;  // none: the operation ends in silence
    std::string log_line;                // empty for the queries that leave the chip alone
  };
  // Does what the pages have left, and puts the outcome's value into the registers.
  Report Finish(Hardware& hardware, const DriverDescription& driver);

 private:
  [[nodiscard]] std::string Subject(Dialect dialect) const;
  [[nodiscard]] std::string Verdict(Dialect dialect, const Outcome& outcome) const;

  Request request_;
  std::uint8_t operand_ = 0;
  Mapping range_;
  std::uint32_t pages_ = 0;
  std::uint32_t passes_ = 1;
  std::uint32_t next_page_ = 0;  // counts on through the second pass
  bool stopped_ = false;
  std::optional<Outcome> forced_;
  std::optional<Outcome> outcome_;  // set when the pages end early
};

}  // namespace korvane::sim
