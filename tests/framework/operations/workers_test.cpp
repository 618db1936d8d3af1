// The workers against a programmer whose every reply is given, including those that no sound
// programmer makes.
#include "framework/operations/workers.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

#include "platform/text.h"
#include "simulator/simulated_line.h"

namespace korvane::test {
namespace {

// Lies outside 0 to 255, so it can't be mistaken for a scripted byte.
constexpr int kSilent = -1;

// Accepts every frame, takes all other replies from a script, and writes the dialogue down: the
// bytes sent, in hexadecimal unless they are letters or digits, and each wait as "(ticks)".
class ScriptedLine final : public SerialLine {
 public:
  bool Probe(int /*port*/) override { return true; }
  bool Open(int /*port*/) override { return true; }
  void SetBaudRate(std::uint32_t /*rate*/) override {}
  void SetModemOutputs(bool on) override { dialogue += on ? "raise " : "drop "; }
  ModemInputs ReadModemInputs() override { return {true, true}; }
  bool Drain() override { return true; }
  // Does nothing, so scripted replies survive a worker's clearing of its input.
  void DiscardInput() override {}

  bool Send(std::span<const std::uint8_t> bytes) override {
    for (const std::uint8_t byte : bytes) {
      // The split is at '0', 0x30: the page bytes 0 and 1 show as "00" and "01", the command
      // letters as themselves.
      dialogue += byte >= '0' ? Format("%c", static_cast<char>(byte)) : Format("%02X", byte);
    }
    return true;
  }

  std::optional<std::uint8_t> Receive(Duration timeout) override {
    // Answers for the frame itself, without using up a scripted reply or noting a wait, so the
    // scripts and dialogues below hold just what follows a command.
    if (dialogue.ends_with("AT")) return 'O';
    // One tick is subtracted because a wait noted as 50 is passed in as 51 ticks.
    dialogue += Format("(%d) ", timeout / Duration(54'900) - 1);
    // A worker that waits more often than the script allows fails here with the dialogue so far,
    // instead of going on with invented replies.
    if (replies.empty()) throw std::logic_error("one wait too many: " + dialogue);
    const int reply = replies.front();
    replies.pop_front();
    return reply == kSilent ? std::nullopt : std::optional<std::uint8_t>(reply);
  }

  std::deque<int> replies;
  std::string dialogue;
};

// One run of a worker on a device that is mapped from `start` to `end`.
struct Trial final : OperationPanel {
  explicit Trial(std::deque<int> replies, std::uint32_t start = 0, std::uint32_t end = 0x1FF)
      : mapping{start, end} {
    // The link is told that the mapping is already in the programmer; otherwise each dialogue
    // would begin with the mapping frames.
    line.replies = std::move(replies);
    link.mapping_in_programmer = mapping;
  }

  void DrawCounter(std::string_view text) override { counter += std::string(text) + " "; }
  // Counts its own calls, one for each page begun. With escape_at_page empty the comparison is
  // false; with 1 it is true at the second page.
  bool EscapePressed() override { return pages_begun++ == escape_at_page; }

  ScriptedLine line;
  sim::VirtualClock clock;
  // Refers to the line and the clock, and job refers to most members above it, so the order of
  // declaration has to stay.
  LinkState link{.line = line, .clock = clock};
  BufferMapping mapping;
  DeviceRecord device;
  Workers workers;
  MemoryJob job{link, mapping, device, workers, this};
  std::string counter;
  std::optional<int> escape_at_page;
  int pages_begun = 0;
};

struct Case {
  const char* name;
  std::deque<int> replies;
  std::string dialogue;
  Status status;
  std::uint32_t address;
  LinkError error = LinkError::kNone;
  std::optional<int> escape_at_page;
};

constexpr Status kOk = Status::kOk;
constexpr Status kFailed = Status::kFailed;
constexpr LinkError kEscaped = LinkError::kUserTerminated;

void Check(const PageWorker& worker, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Trial run(c.replies);
    run.escape_at_page = c.escape_at_page;
    EXPECT_EQ(RunPageWorker(run.job, worker), c.status);
    EXPECT_EQ(run.line.dialogue, c.dialogue);
    EXPECT_EQ(run.link.ErrorAddress, c.address);
    EXPECT_EQ(run.link.LastErrorCode, c.error);
  }
}

// clang-format off
TEST(PageWorkerTest, Program) {
  // The default range makes two pages, each with a wait of 50, and then a status with a wait of
  // 55. A bad status makes the worker fetch the failing address, low byte from 0A and high byte
  // from 0B: 34 and 12 give 0x1234. A low byte that stays away counts as 0, hence 0x1200. A
  // missing or bad page reply fails the run even if the status is good.
  Check(kProgramWorker, {
      {"good", {0, 0, 0}, "ATPP00(50) 00(50) (55) drop ", kOk, 0x1FF},
      {"bad status", {1, 1, 0x34, 0x12}, "ATPP00(50) (55) ATI0A(15) ATI0B(15) drop ", kFailed,
       0x1234},
      {"half an address", {0, 0, 1, kSilent, 0x12},
       "ATPP00(50) 00(50) (55) ATI0A(15) ATI0B(15) drop ", kFailed, 0x1200},
      {"bad page, good status", {0, 1, 0}, "ATPP00(50) 00(50) (55) drop ", kFailed, 0x100},
      {"no page reply", {kSilent, 0}, "ATPP00(50) (55) drop ", kFailed, 0},
      {"no status", {0, 0, kSilent}, "ATPP00(50) 00(50) (55) ", kFailed, 0x100},
      {"Escape", {0, 0}, "ATPP00(50) 01(55) ", kFailed, 0, kEscaped, 1},
  });
}

TEST(PageWorkerTest, Read) {
  // Here the value of a page reply is ignored, but not that of the status. If the reply is
  // missing, 01 ends the transfer and no status is awaited; after Escape the worker sends the same
  // 01 and does wait. The address is then the start of the page that failed.
  Check(kReadWorker, {
      {"any page reply will do", {7, 1, 0}, "ATPR00(55) 00(55) (55) ", kOk, 0x1FF},
      {"bad status", {0, 0, 1}, "ATPR00(55) 00(55) (55) ", kFailed, 0x100},
      {"no page reply", {0, kSilent}, "ATPR00(55) 00(55) 01", kFailed, 0x100},
      {"Escape", {0}, "ATPR01(55) ", kFailed, 0, kEscaped, 0},
  });
}

TEST(PageWorkerTest, BlankCheck) {
  // After a lost page reply or Escape, 01 goes out and the worker returns without waiting. The
  // lines are dropped at the end of the runs that reach the status.
  Check(kBlankCheckWorker, {
      {"good", {0, 0, 0}, "ATPB00(50) 00(50) (50) drop ", kOk, 0x1FF},
      {"not blank", {1, 1, 5, 0}, "ATPB00(50) (50) ATI0A(15) ATI0B(15) drop ", kFailed, 5},
      {"no page reply", {kSilent}, "ATPB00(50) 01", kFailed, 0, LinkError::kNoPageReply},
      {"Escape", {0}, "ATPB00(50) 01", kFailed, 0, kEscaped, 1},
  });
}

TEST(PageWorkerTest, Verify) {
  // Unlike Program, this worker gives up when the low address byte is missing: it doesn't ask for
  // the high one and reports kNoFailingAddress.
  Check(kVerifyWorker, {
      {"good", {0, 0, 0}, "ATPV00(55) 00(55) (55) ", kOk, 0x1FF},
      {"differs", {1, 1, 0x34, 0x12}, "ATPV00(55) (55) ATI0A(15) ATI0B(15) ", kFailed, 0x1234},
      {"no low byte", {1, 1, kSilent}, "ATPV00(55) (55) ATI0A(15) ", kFailed, 0,
       LinkError::kNoFailingAddress},
      {"no high byte", {1, 1, 0x34, kSilent}, "ATPV00(55) (55) ATI0A(15) ATI0B(15) ", kFailed,
       0x800},
      {"no page reply", {kSilent}, "ATPV00(55) 01", kFailed, 0},
      {"Escape", {0, 0}, "ATPV00(55) 01(55) ", kFailed, 0, kEscaped, 1},
  });
}
// clang-format on

TEST(PageWorkerTest, CountsOnlyThePagesThatTheRangeCompletes) {
  const struct {
    std::uint32_t start, end;
    // The counter shows the start, then an offset from 0 for each full page, then the end. 0x100
    // to 0x3FF has three pages, so 0, 0x100 and 0x200; 0x80 to 0x17F is one page although it
    // crosses a boundary; 0x10 to 0x20 has none.
    std::string counter;
  } cases[] = {{0x100, 0x3FF, "000100 000000 000100 000200 0003FF "},
               {0x80, 0x17F, "000080 000000 00017F "},
               {0x10, 0x20, "000010 000020 "}};
  for (const auto& c : cases) {
    // Four replies cover three pages and the status; the shorter ranges leave some unused.
    Trial run({0, 0, 0, 0}, c.start, c.end);
    EXPECT_EQ(RunPageWorker(run.job, kProgramWorker), kOk);
    EXPECT_EQ(run.counter, c.counter);
  }
}

TEST(WorkersTest, ASingleCommandNeedsAReplyOfAnyValue) {
  const struct {
    Worker operation;
    std::string dialogue;
  } cases[] = {{EraseDevice, "ATPE(255) "},     {ProgramEncryption, "ATPE(4095) "},
               {SecureDevice, "ATPL(55) "},     {ProgramLockBit1, "ATPL0(55) "},
               {ProgramLockBit2, "ATPL1(55) "}, {ProgramLockBit3, "ATPL2(55) "}};
  for (const auto& c : cases) {
    // 0xFF would be a failure as a status, yet it passes here. The 1 in front of it is the adapter
    // code that each command asks for first.
    for (const int reply : {0xFF, kSilent}) {
      Trial run({1, reply});
      EXPECT_EQ(c.operation(run.job), reply == kSilent ? kFailed : kOk);
      EXPECT_EQ(run.line.dialogue, "ATB(130) " + c.dialogue);
    }
  }
}

TEST(WorkersTest, NothingRunsOnAWrongAdapter) {
  // The script ends with the wrong code, so any further wait would throw.
  Trial run({2});
  EXPECT_EQ(ProgramDevice(run.job), kFailed);
  EXPECT_EQ(run.line.dialogue, "ATB(130) ");
  EXPECT_EQ(run.link.LastErrorCode, LinkError::kWrongAdapter);
}

TEST(WorkersTest, AMappingThatDidNotArriveIsSentFirst) {
  // The range is 0x11 bytes, less than a page, so the verify sends no page byte and goes straight
  // to the status.
  Trial run({1, 0}, 0x10, 0x20);
  run.link.mapping_in_programmer.reset();
  EXPECT_EQ(VerifyDevice(run.job), kOk);
  // The mapping goes between the adapter check and the command. The start 0x10 is seen in register
  // 08, and the length counters 11, 01 and 01 in registers 10, 11 and 1B.
  EXPECT_EQ(run.line.dialogue,
            "ATB(130) ATTU"
            "ATW0810ATW0900ATW0C00ATW0D00ATW1011ATW1101ATW1700ATW1900ATW1B01"
            "ATPV(55) ");
}

}  // namespace
}  // namespace korvane::test
