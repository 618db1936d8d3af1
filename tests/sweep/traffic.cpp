#include "tests/sweep/traffic.h"

#include "platform/text.h"

namespace korvane::test::sweep {
namespace {

using std::chrono::seconds;

// The longest time-out of any program for a reply to this command.
Duration PatienceFor(char letter) {
  switch (letter) {
    case 'P': return seconds(225);
    case 'S': return seconds(56);
    case 'X': return seconds(17);
    case 'B':
    case 'H':
    case 'e': return seconds(8);
    default: return seconds(2);
  }
}

// Mordane's packed transfers move 8191 bytes whatever the device, all in the same way. They are the
// one place where positions are left out: in the middle of such a run, all but every 199th.
bool IsStriddenOver(std::size_t offset, std::size_t length) {
  constexpr std::size_t kEdge = 16;
  return length > 8191 && offset > kEdge && offset < length - kEdge && offset % 199 != 0;
}

Fault SilenceFrom(std::size_t position) {
  return {Format("silence from byte %d on", position), {.silence_after_bytes = position}, position};
}

}  // namespace

Traffic::Traffic(sim::SimulatedLine& line, const std::function<void()>& job) {
  std::size_t replies = 0;
  line.on_send = [&](std::size_t count) {
    if (line.counts().replies != replies) answered_ = count;
    replies = line.counts().replies;
    if (line.counts().frames == commands_.size()) return;
    if (!commands_.empty()) commands_.back().end = count - 2;
    commands_.push_back({count, count});
  };
  job();
  line.on_send = nullptr;
  sent_ = line.sent();
  if (!commands_.empty()) commands_.back().end = sent_.size();
}

std::vector<Fault> Traffic::Faults() const {
  std::vector<Fault> faults;
  std::size_t position = 0;
  for (std::size_t frame = 0; frame < commands_.size(); ++frame) {
    const Command& command = commands_[frame];
    faults.push_back({Format("frame %d ('%s') refused", frame, sent_.substr(command.start, 1)),
                      {.refuse_after_frames = frame},
                      command.start});
    for (; position < command.start; ++position) faults.push_back(SilenceFrom(position));
    for (; position < command.end; ++position) {
      if (IsStriddenOver(position - command.start, command.end - command.start)) continue;
      faults.push_back(SilenceInside(command, position));
    }
  }
  return faults;
}

Fault Traffic::SilenceInside(const Command& command, std::size_t position) const {
  const char letter = sent_[command.start];
  Fault fault = SilenceFrom(position);
  fault.name += Format(" (byte %d of '%s')", position - command.start, std::string(1, letter));
  fault.patience = PatienceFor(letter);
  fault.in_last_frame = &command == &commands_.back();
  fault.unanswered = letter == 'U' || letter == 'Y' || position >= answered_;
  return fault;
}

}  // namespace korvane::test::sweep
