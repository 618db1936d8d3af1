/*
 * Records what a job says over the serial line, then says it again with plain system calls, to get
 * a time that the job can be held against. The recorder splits the traffic into turns but keeps
 * the bytes of all turns in two flat vectors. The replay walks through these vectors by the counts
 * in the turns, so the counts must add up to the vectors' sizes.
 */
#include "bench/exchanges.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace korvane::bench {
namespace {

// Calls read() or write() until `count` bytes have moved, and steps over them.
template <typename Call, typename Byte>
void MoveAll(Call call, int descriptor, Byte*& next, std::size_t count) {
  // One call may move fewer bytes than asked, so the rest is asked for again. With a count of 0 no
  // call is made, so a turn without replies doesn't wait.
  for (const Byte* end = next + count; next != end;) {
    const ssize_t moved = call(descriptor, next, end - next);
    Require(moved > 0, "the bare loop got no reply");
    next += moved;
  }
}

}  // namespace

// The room is kept, so that later jobs don't pay for it.
void RecordingLine::Forget() {
  exchanges_.turns.clear();
  exchanges_.sent.clear();
  exchanges_.received.clear();
}

bool RecordingLine::Send(std::span<const std::uint8_t> bytes) {
  auto& turns = exchanges_.turns;
  // A send opens a new turn only if the last one has had a reply. Sending 3 and 2 bytes, receiving
  // 1 and sending 4 gives the turns {5, 1} and {4, 0}.
  if (turns.empty() || turns.back().received != 0) turns.emplace_back();
  turns.back().sent += bytes.size();
  exchanges_.sent.insert(exchanges_.sent.end(), bytes.begin(), bytes.end());
  return line_.Send(bytes);
}

std::optional<std::uint8_t> RecordingLine::Receive(Duration timeout) {
  const auto byte = line_.Receive(timeout);
  if (byte) {
    ++exchanges_.turns.back().received;  // the programmer never speaks first
    exchanges_.received.push_back(*byte);
  }
  return byte;
}

BareLoop::BareLoop(const std::string& path)
    : terminal_(open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC), path.c_str()) {}

Milliseconds BareLoop::Replay(const Exchanges& exchanges) const {
  const int terminal = terminal_.get();
  termios programs_own{};
  sim::Checked(tcgetattr(terminal, &programs_own), "tcgetattr");
  termios blocking = programs_own;
  // With these two values a read returns as soon as anything is there, and gives 0 after 5 seconds
  // of silence, which MoveAll() turns into an error.
  blocking.c_cc[VMIN] = 0;
  blocking.c_cc[VTIME] = 50;  // tenths of a second
  sim::Checked(tcsetattr(terminal, TCSANOW, &blocking), "tcsetattr");

  std::vector<std::uint8_t> received(exchanges.received.size());
  const std::uint8_t* to_send = exchanges.sent.data();
  std::uint8_t* to_receive = received.data();
  const auto start = std::chrono::steady_clock::now();
  for (const Exchanges::Turn& turn : exchanges.turns) {
    MoveAll(write, terminal, to_send, turn.sent);
    MoveAll(read, terminal, to_receive, turn.received);
  }
  const Milliseconds elapsed = std::chrono::steady_clock::now() - start;

  // The settings belong to the terminal and not to a descriptor, so the program would otherwise go
  // on with ours.
  sim::Checked(tcsetattr(terminal, TCSANOW, &programs_own), "tcsetattr");
  Require(received == exchanges.received, "the bare loop got other replies than the job");
  return elapsed;
}

}  // namespace korvane::bench
