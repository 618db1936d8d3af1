// The jobs that work on the chip. The programmer's log tells whether their steps have run.
#include <algorithm>

#include "logic/common/logic_program.h"
#include "memory/common/dialogs.h"
#include "memory/delmor/program.h"
#include "memory/farrin/program.h"
#include "tests/sweep/sweep.h"

namespace korvane::test::sweep {
namespace {

using Subjects = std::vector<const Subject*>;

// What is in the socket.
void Blank(Bench& b) { b.rig.programmer.InsertChip(b.BlankChip()); }
void Used(Bench& b) { b.rig.programmer.InsertChip(b.Design()); }
// The flag goes on the chip that is in the socket at that moment, so it has to follow the
// insertion.
void Protected(Bench& b) {
  Used(b);
  b.chip().write_protected = true;
}
// Gives a chip that a verify should accept. The mapped buffer covers the cells of a word-wide chip
// but not its ID and configuration words, which lie in the annex extents, so those are copied one
// by one. Other types have no second annex extent to index.
void AsInTheBuffer(Bench& b) {
  b.rig.programmer.InsertChip(b.MappedBuffer());
  if (b.type().cells != Cells::kWords) return;
  const auto word = [&](std::size_t at) {
    // Low byte first, then just the low four bits of the second byte, which makes a 12-bit word:
    // the bytes 0x34 0xF2 give 0x234.
    return b.buffer()[at] | (b.buffer()[at + 1] & 0x0F) << 8;
  };
  // Each ID word takes two buffer bytes. With 0x200 device addresses the annex starts at 0x400, so
  // the four words come from 0x400, 0x402, 0x404 and 0x406.
  for (std::size_t i = 0; i < 4; ++i) b.chip().id_words[i] = word(b.type().annex[0].start + 2 * i);
  b.chip().config_word = word(b.type().annex[1].start);
}

// Whether the log has these steps and no others, all good, and over the mapped range.
bool Ran(const Bench& b, const Lines& steps) {
  const Extent range = b.DeviceRange();
  const std::string over = " " + Hex(range.start, 6) + "-" + Hex(range.start + range.count - 1, 6);
  // std::ranges::equal compares length and order too, so a missing, extra or swapped step fails.
  // Entries that read "pass" do not get here, as Run::Act takes them out of the log first.
  return std::ranges::equal(b.log, steps, [&](const std::string& line, const std::string& step) {
    return line == step + ": ok" || line == step + over + ": ok";
  });
}

constexpr int kDelmorProtection = memory::delmor::kProtection;
constexpr int kFarrinProtection = memory::farrin::kProtection;

// A command, and the button that starts the run in its dialog.
struct Button {
  int command;
  // Two jobs can share a command and differ in the button alone, as Delmor's Protect and Unprotect
  // do.
  int button = ui::kOk;
};

// Derives from the list of steps both how the result is judged and what may change. With
// {"program", "verify"} the cells may change but not the mapped buffer, and the two must be equal
// at the end. With {"blank check"} nothing may change and the log alone decides.
Job Operation(std::string name, Subjects subjects, std::function<void(Bench&)> chip, Button start,
              const Lines& steps) {
  const auto any_of = [&](const Lines& names) {
    return std::ranges::find_first_of(steps, names) != steps.end();
  };
  const bool reads = any_of({"read"});
  const bool copies = reads || any_of({"program"});
  return {
      .name = std::move(name),
      .subjects = std::move(subjects),
      .prepare = std::move(chip),
      .act = [=](Bench& b) { b.Operate(start.command, start.button); },
      .right =
          [=](Bench& b) {
            return Ran(b, steps) && (!copies || b.MappedChip() == b.MappedBuffer());
          },
      .sums = reads,
      .may_change = {.mapped_bytes = reads,
                     .cells = any_of({"program", "erase"}),
                     .locks = any_of({"secure", "lock bit 1", "encrypt", "protect", "unprotect"})}};
}

Job Auto(Subjects subjects, std::function<void(Bench&)> chip, const Lines& steps) {
  return Operation("Auto", std::move(subjects), std::move(chip), {kAuto}, steps);
}

// Adds the exchanges that fetch the failing address.
Job OnABadChip(const std::string& name, Subjects subjects, int command) {
  // A right result here is a reported failure: the log must hold a single step that is not ok, so
  // a run that goes on after the failed step is wrong. Programming alone may have altered cells
  // before it failed.
  return {.name = name + "OnABadChip",
          .subjects = std::move(subjects),
          .kind = Kind::kOnABadChip,
          .prepare = Used,
          .act = [=](Bench& b) { b.Operate(command); },
          .right = [](Bench& b) { return b.log.size() == 1 && !b.log[0].ends_with(": ok"); },
          .may_change = {.cells = command == kProgram}};
}

// The programmer has missed the end of the new mapping, and must get it before it works on the
// chip.
std::function<void(Bench&)> AfterALostMapping(void (*chip)(Bench&)) {
  // The mapping changes while the line falls silent, and the faults are lifted before the job's
  // own command, which needs answers again. Run sets the fault under test after prepare, so
  // lifting faults here does not cancel that one.
  return [chip](Bench& b) {
    chip(b);
    b.rig.line.faults.silence_after_bytes = 20;
    b.MapAPart();
    b.rig.line.LiftFaults();
  };
}

// Where the PC keeps an image, a read is right only if a save then gives the chip.
Job AndSaved(Job read) {
  // The capture copies the old check before the assignment replaces it. Saving first does not
  // disturb that check's view of the steps, because b.log was filled by Run::Act and is not taken
  // again here.
  read.right = [right = read.right](Bench& b) {
    b.Save(b.BufferRange());
    return right(b) && ToBytes(ReadFile(b.file())) == b.MappedChip();
  };
  return read;
}

// The address is that of the configuration word's low byte, as Shrink lays it out. With this value
// stored, the Auto run of kBrusk is expected to end in "secure".
void BlankToBeProtected(Bench& b) {
  Blank(b);
  b.Store(0x1FFE, {0x07});
}

// A name may occur several times, for programs whose steps differ: Program ends in two verifies
// for kBrusk and in none for kEskel and kGorvath. The pair of name and subject must stay unique,
// because NameOf makes the test's name from it and googletest rejects duplicates.
std::vector<Job> Jobs() {
  // One for each kind of worker and of dialog.
  const Subjects all = {&kAlvern, &kIstrel, &kBrusk, &kDelmor, &kLurrow,
                        &kKestin, &kEskel,  &kOrrin, &kNessel, &kMordane};
  const Lines bpv = {"blank check", "program", "verify"};
  const Lines bpvs = {"blank check", "program", "verify", "secure"};
  const Lines epvs = {"erase", "program", "verify", "secure"};
  const Lines lock_bits = {"lock bit 1", "lock bit 2", "lock bit 3"};
  return {
      Operation("Read",
                {&kAlvern, &kBrusk, &kDelmor, &kKestin, &kOrrin, &kMordane, &kMordanePacked}, Used,
                {kRead}, {"read"}),
      AndSaved(Operation("Read", {&kEskel, &kGorvath}, Used, {kRead}, {"read"})),
      Operation("ReadAPart", {&kAlvern}, AfterALostMapping(Used), {kRead}, {"read"}),

      Operation("Blank", all, Blank, {kBlank}, {"blank check"}),
      OnABadChip("Blank", all, kBlank),

      Operation("Program",
                {&kAlvern, &kIstrel, &kJessom, &kDelmor, &kLurrow, &kKestin, &kOrrin, &kMordane},
                Blank, {kProgram}, {"program", "verify"}),
      Operation("Program", {&kBrusk}, Blank, {kProgram}, {"program", "verify", "verify"}),
      Operation("Program", {&kEskel, &kGorvath}, Blank, {kProgram}, {"program"}),
      Operation("ProgramAPart", {&kAlvern}, AfterALostMapping(Blank), {kProgram},
                {"program", "verify"}),
      Operation("ProgramAPart", {&kEskel}, AfterALostMapping(Blank), {kProgram}, {"program"}),
      OnABadChip("Program",
                 {&kAlvern, &kJessom, &kBrusk, &kLurrow, &kKestin, &kEskel, &kNessel, &kMordane},
                 kProgram),

      Operation("Verify",
                {&kAlvern, &kIstrel, &kDelmor, &kLurrow, &kKestin, &kEskel, &kOrrin, &kMordane},
                AsInTheBuffer, {kVerify}, {"verify"}),
      Operation("Verify", {&kBrusk}, AsInTheBuffer, {kVerify}, {"verify", "verify"}),
      OnABadChip("Verify", all, kVerify),

      Operation("Erase", {&kAlvernErasable, &kDelmor, &kFarrin}, Used, {kErase}, {"erase"}),
      Operation("Erase", {&kOrrin}, Used, {logic::kEraseFuses}, {"erase"}),
      Operation("Security", {&kAlvernWithSecurity, &kBrusk, &kKestin, &kEskel, &kOrrin, &kMordane},
                Used, {kSecurity}, {"secure"}),
      Operation("LockBits", {&kAlvern}, Used, {kLockBits}, lock_bits),
      Operation("Protect", {&kDelmor}, Used, {kDelmorProtection, memory::delmor::kProtectButton},
                {"protect"}),
      Operation("Unprotect", {&kDelmor}, Protected,
                {kDelmorProtection, memory::delmor::kUnprotectButton}, {"unprotect"}),
      Operation("Protect", {&kFarrin}, Used, {kFarrinProtection, memory::kProtectBox.id},
                {"protect"}),
      Operation("Unprotect", {&kFarrin}, Protected,
                {kFarrinProtection, memory::farrin::kUnprotectBox.id}, {"unprotect"}),

      Auto({&kAlvern}, Blank,
           {"blank check", "encrypt", "program", "verify", "lock bit 1", "lock bit 2",
            "lock bit 3"}),
      Auto({&kAlvernErasable}, Used,
           {"erase", "blank check", "program", "verify", "lock bit 1", "lock bit 2", "lock bit 3"}),
      Auto({&kGorvathWithTable}, Blank, {"blank check", "encrypt", "program", "verify", "secure"}),
      Auto({&kAlvernWithSecurity, &kCardow, &kHestor, &kEskel, &kSorvin, &kNessel, &kMordane},
           Blank, bpvs),
      Auto({&kIstrel, &kJessom, &kLurrow, &kKestin}, Blank, bpv),
      Auto({&kDelmor, &kFarrin}, Protected,
           {"unprotect", "erase", "blank check", "program", "verify", "protect"}),
      Auto({&kBrusk}, BlankToBeProtected, {"blank check", "program", "verify", "verify", "secure"}),
      Auto({&kOrrin, &kCalmet}, Used, epvs),
      Auto({&kBessin}, Used, {"erase", "program", "verify"}),
  };
}

INSTANTIATE_TEST_SUITE_P(Operations, Sweep, testing::ValuesIn(CasesOf(Jobs())), NameOf);

}  // namespace
}  // namespace korvane::test::sweep
