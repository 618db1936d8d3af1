/*
 * Runs a case once without a fault, records its traffic, and then runs it again for each fault
 * that the traffic yields, stopping at the first failure. A Run prepares the bench, takes a
 * snapshot in Begin, acts, and compares the outcome with the snapshot, so these steps must keep
 * that order. After a fault, either the user was told or the result must be right, and a link test
 * must make the same job succeed. The runs of a test share one Rig, while the program is started
 * anew for each.
 */
#include "tests/sweep/sweep.h"

#include <algorithm>
#include <optional>

#include "tests/sweep/traffic.h"

namespace korvane::test::sweep {
namespace {

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

// For the frames that go unanswered after the first failure, and for the error beeps.
constexpr Duration kAftermath = std::chrono::seconds(10);
constexpr std::string_view kNoChecksum = "----";

// The first place where two memories differ, outside the extents.
std::optional<std::size_t> FirstStray(Bytes now, const Bytes& before,
                                      const std::vector<Extent>& extents) {
  if (now.size() != before.size()) return std::min(now.size(), before.size());
  // The copy in now gets its old contents back inside the extents, so any difference left is a
  // stray one. With {1, 2, 3} before, {1, 9, 8} now and the extent {1, 1}, the copy becomes {1, 2,
  // 8} and the result is 2. The extents must lie within both memories.
  for (const Extent extent : extents) {
    std::copy_n(before.data() + extent.start, extent.count, now.data() + extent.start);
  }
  if (now == before) return std::nullopt;
  return std::ranges::mismatch(now, before).in1 - now.begin();
}

// One job in one freshly started program.
class Run {
 public:
  Run(Rig& rig, const Case& c) : job_(c.job), bench_(rig, *c.subject), rig_(rig) {}

  // Without a fault it must simply work.
  Traffic Rehearse() {
    job_.prepare(bench_);
    Begin();
    Traffic traffic(rig_.line, [this] { Act(); });
    ExpectNoStrayChange();
    ExpectSuccess();
    return traffic;
  }

  // The fault is set after prepare and Begin, so it strikes the job itself and not its
  // preparation. The repeat at the end takes a snapshot of its own, as the failed attempt may have
  // changed whatever the job is allowed to change.
  void Suffer(const Fault& fault, const Traffic& rehearsed, Duration usual_time) {
    job_.prepare(bench_);
    Begin();
    rig_.line.faults = fault.faults;
    Act();
    // Up to the fault the bytes sent must equal the rehearsed ones, or the fault has struck at
    // another place than the one it was made for.
    EXPECT_TRUE(rig_.line.sent().starts_with(rehearsed.sent().substr(0, fault.position)))
        << "the run did not go as it was rehearsed";
    EXPECT_LE(time_, usual_time + fault.patience + kAftermath) << time_.count() << " us";
    ExpectNoStrayChange();
    ExpectNoFalseSuccess(fault);
    Recover();
    Begin();
    Act();
    SCOPED_TRACE("done again after the link test");
    ExpectNoStrayChange();
    ExpectSuccess();
  }

  [[nodiscard]] Duration time() const { return time_; }

 private:
  void Begin() {
    rig_.Forget();
    bench_.ForgetWhatWasSeen();
    bench_.before = rig_.programmer;
    const MayChange& may = job_.may_change;
    if (may.file) old_file_ = ReadFile(bench_.file());

    const Type& type = bench_.type();
    const Extent device = bench_.DeviceRange();
    // Device addresses become byte offsets: a word-wide range that starts at 0x100 with a count of
    // 0x100 frees 0x200 bytes from 0x200. If the cells may not change, the count is 0 and nothing
    // is exempt.
    free_cells_ = {{device.start * type.width(), may.cells ? device.count * type.width() : 0}};
    free_bytes_.clear();
    if (may.annex || may.mapped_bytes) free_bytes_ = type.annex;
    free_bytes_.push_back(may.mapped_bytes ? bench_.BufferRange() : may.bytes);
  }

  void Act() {
    const Duration start = rig_.clock.Now();
    job_.act(bench_);
    time_ = rig_.clock.Now() - start;
    bench_.log = rig_.programmer.TakeLog();
    // The job checks compare the log with plain steps, so the pass entries are taken out. Their
    // number is kept for ExpectNoFalseSuccess.
    passes_ = std::erase(bench_.log, "pass");
  }

  void ExpectNoStrayByte() const {
    EXPECT_EQ(FirstStray(bench_.buffer(), bench_.before.buffer(), free_bytes_), std::nullopt)
        << "the buffer has changed outside the range";
  }

  void ExpectNoStrayChange() {
    const MayChange& may = job_.may_change;
    ExpectNoStrayByte();
    const sim::Chip& old = bench_.before.chip();
    sim::Chip now = bench_.chip();
    EXPECT_EQ(FirstStray(now.contents, old.contents, free_cells_), std::nullopt)
        << "the chip has changed outside the range";
    // The contents have been judged above, so they are made equal here, and the comparison below
    // sees just the rest of the chip. Leave to change cells covers the ID and configuration words
    // as well.
    now.contents = old.contents;
    if (may.cells) {
      now.config_word = old.config_word;
      now.id_words = old.id_words;
    }
    EXPECT_TRUE(may.locks || now == old) << "the chip's locks or its configuration have changed";
    EXPECT_TRUE(may.table || rig_.programmer.encryption_table() == bench_.before.encryption_table())
        << "the encryption table has changed";
    // A broken save may leave the old file or a complete new one. The job's check is asked only if
    // the file differs from the old one.
    EXPECT_TRUE(!may.file || ReadFile(bench_.file()) == old_file_ || job_.right(bench_))
        << "the file is neither the old one nor the right one";
  }

  // A checksum of "----" says that the checksum failed. It excuses nothing else.
  AssertionResult IsRight() {
    const std::string shown = bench_.ShownChecksum();
    if (job_.sums && shown != kNoChecksum && shown != bench_.TrueChecksum()) {
      return AssertionFailure() << "checksum " << shown << " for " << bench_.TrueChecksum();
    }
    if (!job_.right(bench_)) return AssertionFailure() << "wrong result. " << Story();
    if (job_.kind == Kind::kSetUp && !bench_.BurnsAFile()) {
      return AssertionFailure() << "no file can be burnt. " << Story();
    }
    return AssertionSuccess();
  }

  void ExpectSuccess() {
    EXPECT_EQ(bench_.Told(), job_.kind == Kind::kOnABadChip) << Story();
    // IsRight lets a failed checksum through, so a run without a fault has to rule it out here.
    EXPECT_FALSE(job_.sums && bench_.ShownChecksum() == kNoChecksum);
    EXPECT_TRUE(IsRight());
  }

  void ExpectNoFalseSuccess(const Fault& fault) {
    // Once the user has been told, the result itself is not judged; there must just be no pass
    // signal after it.
    if (bench_.Told()) {
      EXPECT_FALSE(bench_.PassedAfterTelling()) << "a pass signal after a failure. " << Story();
      return;
    }
    ASSERT_NE(job_.kind, Kind::kOnABadChip) << "the bad chip went unreported. " << Story();
    // Silence inside a command without a reply shows at the next one. Where that is the job's own
    // checksum, all that the user sees of it is "----".
    const bool sum_failed = job_.sums && bench_.ShownChecksum() == kNoChecksum;
    if (fault.unanswered && !fault.in_last_frame && sum_failed) return;

    // The faults are put aside because IsRight may use the line itself, to save or to burn a file.
    // They come back below if the silence has yet to show.
    const sim::Faults silence = rig_.line.faults;
    rig_.line.LiftFaults();
    const AssertionResult right = IsRight();
    // Only silence in the last frame, with no pass signal given, leaves a wrong result open to the
    // further test below. In all other cases it is a failure that looked like success.
    if (right || !fault.unanswered || !fault.in_last_frame || passes_ != 0) {
      EXPECT_TRUE(right) << "a failure looks like success";
      return;
    }
    // The job has no next command, so the user's next one must show it.
    rig_.line.faults = silence;
    bench_.ForgetWhatWasSeen();
    bench_.Operate(kVerify);
    EXPECT_TRUE(bench_.Told()) << "the next command did not show the silence";
  }

  void Recover() {
    SCOPED_TRACE("the link test");
    rig_.line.LiftFaults();
    bench_.ForgetWhatWasSeen();
    bench_.before = rig_.programmer;
    // Silence in a change of rate leaves the two ends at different ones.
    const std::uint32_t rate = rig_.programmer.baud_rate();
    // If the programmer took 38400 while the line is still at 57600, the link test is given 38400.
    // If both agree, it gets no rate.
    bench_.TestLink(rate != rig_.line.baud_rate() ? std::optional(rate) : std::nullopt);
    EXPECT_FALSE(bench_.Told()) << Story();
    ExpectNoStrayByte();
    EXPECT_TRUE(bench_.chip() == bench_.before.chip());
    if (job_.kind == Kind::kSetUp) {
      EXPECT_TRUE(bench_.BurnsAFile()) << Story();
      // Burning a file alters the programmer's state, so the snapshot is renewed before prepare is
      // checked against it.
      bench_.before = rig_.programmer;
    }
    // This closes the editors that the job has left open, and they may write as they go.
    job_.prepare(bench_);
    ExpectNoStrayByte();
  }

  [[nodiscard]] std::string Story() const {
    return "The user saw " + testing::PrintToString(bench_.seen()) + ", the programmer did " +
           testing::PrintToString(bench_.log);
  }

  const Job& job_;
  Bench bench_;
  Rig& rig_;
  std::vector<Extent> free_bytes_;
  std::vector<Extent> free_cells_;
  std::string old_file_;
  Duration time_{};
  std::size_t passes_ = 0;
};

}  // namespace

TEST_P(Sweep, AtEveryPosition) {
  Rig rig(sim::Memory::k128K);
  for (const Type& type : GetParam().subject->types) {
    WriteFile(rig.host.places.program_directory / type.driver_file,
              sim::WriteDriverFile(type.driver));
  }
  // The optional lets emplace destroy the old run before it builds the next, so two programs are
  // not at work on the one rig.
  std::optional<sweep::Run> run(std::in_place, rig, GetParam());
  const Traffic traffic = run->Rehearse();
  const Duration usual_time = run->time();
  const std::vector<Fault> faults = traffic.Faults();
  // Without this, a rehearsal that yields no faults would pass with nothing swept.
  ASSERT_FALSE(faults.empty());
  RecordProperty("runs", static_cast<int>(faults.size()));

  for (const Fault& fault : faults) {
    if (HasFailure()) break;  // the next positions would mostly tell the same story
    SCOPED_TRACE(fault.name);
    run.emplace(rig, GetParam()).Suffer(fault, traffic, usual_time);
  }
}

// Each case holds its own copy of the job but only a pointer to the subject, which must therefore
// outlive the tests, as the constants in subjects.cpp do.
std::vector<Case> CasesOf(const std::vector<Job>& jobs) {
  std::vector<Case> cases;
  for (const Job& job : jobs) {
    for (const Subject* subject : job.subjects) cases.push_back({job, subject});
  }
  return cases;
}

// PrintToString finds the PrintTo below, so the job Read on kAlvern becomes Read_Alvern.
// googletest accepts only letters, digits and underscores here, which limits the names of jobs and
// subjects.
std::string NameOf(const testing::TestParamInfo<Case>& info) {
  return testing::PrintToString(info.param);
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.job.name << '_' << c.subject->name; }

}  // namespace korvane::test::sweep
