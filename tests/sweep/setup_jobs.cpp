// The jobs that make a program ready: its start, a change of type, of the port's rate, of the
// mapping.
#include "tests/sweep/sweep.h"

namespace korvane::test::sweep {
namespace {

// With a fill, the whole mapped buffer must hold that byte after the start. Without one,
// mapped_bytes is false, so the mapped range gets no exemption and must come through the start
// unchanged.
Job StartUp(std::vector<const Subject*> subjects, std::optional<std::uint8_t> fill) {
  return {.name = "StartUp",
          .subjects = std::move(subjects),
          .kind = Kind::kSetUp,
          .prepare = [](Bench& b) { b.SwitchProgrammerOffAndOn(); },
          .act = [](Bench& b) { b.subject.start(b.rig); },
          .right =
              [fill](Bench& b) {
                return !fill || b.MappedBuffer() == Bytes(b.BufferRange().count, *fill);
              },
          .may_change = {.mapped_bytes = fill.has_value(), .table = true}};
}

Job TypeChange(std::vector<const Subject*> subjects) {
  return {.name = "TypeChange",
          .subjects = std::move(subjects),
          .kind = Kind::kSetUp,
          .prepare =
              [](Bench& b) {
                // Addresses are compared, as type() refers into subject.types. A fresh program is
                // at the first type already, but after a completed change the repeated job has to
                // be taken back to it, or there would be nothing left to change.
                if (&b.type() != b.subject.types.data()) b.ChooseType(b.subject.types[0]);
              },
          .act = [](Bench& b) { b.ChooseType(b.subject.types[1]); },
          .right = [](Bench& b) { return &b.type() == &b.subject.types[1]; },
          .may_change = {.table = true}};
}

// The result differs from the present rate whatever that is: 57600 gives 38400, and any other rate
// gives 57600.
std::uint32_t AnotherRate(const sim::Programmer& programmer) {
  return programmer.baud_rate() == 57600 ? 38400 : 57600;
}

// Both lambdas work from the snapshot in b.before, not from the live programmer. From 57600 the
// job asks for 38400; worked out afterwards from the live rate, the expected value would be 57600
// and a good change would look wrong.
Job IoSetUp(std::vector<const Subject*> subjects) {
  return {.name = "IoSetUp",
          .subjects = std::move(subjects),
          .kind = Kind::kSetUp,
          .act = [](Bench& b) { b.TestLink(AnotherRate(b.before)); },
          .right = [](Bench& b) { return b.rig.programmer.baud_rate() == AnotherRate(b.before); },
          .may_change = {.table = true}};
}

Job MappingChange(std::vector<const Subject*> subjects) {
  return {.name = "MappingChange",
          .subjects = std::move(subjects),
          .kind = Kind::kSetUp,
          .act = [](Bench& b) { b.MapAPart(); },
          .right = [](Bench& b) { return b.DeviceRange().start != 0; }};
}

// A set-up that leaves an encryption table leaves a blank one.
Job ClearingTheTable(Job job) {
  // The noise goes in after the wrapped prepare, which may switch the programmer off and on, and
  // before Run takes its snapshot. A table that was blank from the beginning therefore cannot
  // satisfy the check below. The wrapped job must have may_change.table set, or the clearing
  // itself counts as a stray change.
  job.prepare = [prepare = job.prepare](Bench& b) {
    prepare(b);
    b.rig.programmer.encryption_table() = b.Noise(256);
  };
  job.right = [right = job.right](Bench& b) {
    return right(b) && b.rig.programmer.encryption_table() == Bytes(256, 0xFF);
  };
  return job;
}

std::vector<Job> Jobs() {
  return {
      Summing(ClearingTheTable(StartUp({&kAlvern}, 0xFF))),
      Summing(StartUp({&kIstrel, &kHestor, &kBrusk, &kKestin}, 0xFF)),
      Summing(StartUp({&kGorvath}, std::nullopt)),
      Summing(ClearingTheTable(StartUp({&kGorvathWithTable}, std::nullopt))),
      Summing(StartUp({&kOrrin, &kCalmet}, '0')),
      StartUp({&kNessel, &kMordane}, std::nullopt),

      Summing(ClearingTheTable(TypeChange({&kAlvern, &kGorvathWithTable}))),
      Summing(TypeChange({&kIstrel, &kBrusk, &kKestin, &kGorvath})),
      Summing(TypeChange({&kOrrin, &kCalmet, &kNessel})),
      TypeChange({&kMordane, &kMordanePacked}),

      Summing(ClearingTheTable(IoSetUp({&kAlvern}))),
      Summing(IoSetUp({&kIstrel, &kHestor, &kDelmor, &kFarrin, &kBrusk, &kKestin})),
      IoSetUp({&kGorvath, &kOrrin, &kMordane}),

      Summing(MappingChange({&kAlvern, &kBrusk, &kKestin, &kEskel})),
  };
}

INSTANTIATE_TEST_SUITE_P(SetUp, Sweep, testing::ValuesIn(CasesOf(Jobs())), NameOf);

}  // namespace
}  // namespace korvane::test::sweep
