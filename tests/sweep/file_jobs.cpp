// The jobs that load a file or save one.
#include <algorithm>

#include "framework/shell/load_dialog.h"
#include "tests/support/fuses.h"
#include "tests/sweep/sweep.h"

namespace korvane::test::sweep {
namespace {

// Two records each, made by srec_cat.
constexpr std::string_view kIntelHex =
    ":090002004F4E43452C20414E44B1\n:090012004F4E4C59204F4E43455E\n:00000001FF\n";
// The same data as in the Intel HEX text, at 0002h and 0012h. The length 0C covers two address
// bytes, nine of data and the checksum.
constexpr std::string_view kSRecords =
    "S0030000FC\nS10C00024F4E43452C20414E44AD\nS10C00124F4E4C59204F4E43455A\nS5030002FA\n";
// The length is given because the text starts with a zero byte, where a view made from the bare
// literal would end. The gaps are expected to be zero, though the window held noise before the
// load.
constexpr std::string_view kRecordBytes{"\0\0ONCE, AND\0\0\0\0\0\0\0ONLY ONCE\0\0\0\0\0", 32};

// Loads the window of the file; its place in the buffer is the same as in the file.
Job Load(std::string name, std::vector<const Subject*> subjects, std::string_view format,
         std::string_view text, Extent window, std::string_view result) {
  // The text and the result are copied into the job, as Jobs passes views of a local string that
  // is gone when the job runs. The format stays a view, so it must be a literal or something else
  // that lasts.
  return {.name = std::move(name),
          .subjects = std::move(subjects),
          .prepare =
              [=, text = std::string(text)](Bench& b) {
                WriteFile(b.file(), text);
                // Noise in the window keeps a load that does nothing from passing on old contents.
                b.Store(window.start, b.Noise(window.count));
              },
          .act =
              [=](Bench& b) {
                b.Load(format, [&](Window box) {
                  box.Enter(kFileStartField, Hex(window.start));
                  // The end is inclusive: 3F8h with 16 bytes ends at 407h.
                  box.Enter(kFileEndField, Hex(window.start + window.count - 1));
                });
              },
          .right =
              [=, result = ToBytes(result)](Bench& b) {
                return Slice(b.buffer(), window) == result && b.RegistersHoldTheMapping();
              },
          .sums = true,
          .may_change = {.bytes = window}};
}

Job LoadJedec(std::vector<const Subject*> subjects) {
  // The design is kept in wanted because each call of Design gives another one, so the check could
  // not ask for it again.
  return {.name = "LoadJedec",
          .subjects = std::move(subjects),
          .prepare = [](Bench& b) { b.wanted = b.Design(); },
          .act = [](Bench& b) { b.LoadDesign(b.wanted); },
          .right = [](Bench& b) { return b.MappedBuffer() == b.wanted; },
          .sums = true,
          .may_change = {.mapped_bytes = true}};
}

// With older contents in place, a save that writes nothing is found out.
void MakeAnOldFile(Bench& b) { WriteFile(b.file(), "an older file"); }

Job Save(std::string name, std::vector<const Subject*> subjects, Extent range) {
  return {
      .name = std::move(name),
      .subjects = std::move(subjects),
      .prepare = MakeAnOldFile,
      .act = [=](Bench& b) { b.Save(range); },
      .right = [=](Bench& b) { return ToBytes(ReadFile(b.file())) == Slice(b.buffer(), range); },
      .may_change = {.file = true}};
}

// Where the PC keeps an image, a save has no traffic unless a read has failed to bring the image.
Job SaveAfterAFailedFetch(std::vector<const Subject*> subjects) {
  Job job = Save("SaveAfterAFailedFetch", std::move(subjects), {0, 32});
  job.prepare = [](Bench& b) {
    MakeAnOldFile(b);
    // The chip gets a new design, so the read that is about to fail would have brought other bytes
    // than the buffer holds.
    b.rig.programmer.InsertChip(b.Design());
    b.rig.line.on_send = [&line = b.rig.line](std::size_t) {
      // The line falls silent once the read command has gone out whole, so the command is sent but
      // its answer is cut off.
      if (line.sent().ends_with("ATD")) line.faults.silence_after_bytes = 0;
    };
    b.Operate(kRead);
    // The hook must go before the act, or an ATD sent by the save would silence the line again.
    b.rig.line.on_send = nullptr;
    b.rig.line.LiftFaults();
  };
  job.may_change.mapped_bytes = true;  // by that read
  return job;
}

Job SaveJedec(std::vector<const Subject*> subjects) {
  return {.name = "SaveJedec",
          .subjects = std::move(subjects),
          .prepare = MakeAnOldFile,
          .act = [](Bench& b) { b.rig.main_window().Click(kSave); },
          .right =
              [](Bench& b) {
                // Only the fuses and the checksum are compared, both with values worked out from
                // the simulator's buffer, so the rest of the file's text is free.
                const SavedJedec saved = ParseSavedJedec(ReadFile(b.file()));
                return saved.fuses == b.FusesOf(b.MappedBuffer()) &&
                       saved.checksum == b.TrueChecksum();
              },
          .may_change = {.file = true}};
}

std::vector<Job> Jobs() {
  const std::string binary = ToText(RandomBytes(0x410));
  // Eight bytes lie below 400h and eight from there on; the file of 410h bytes goes on for eight
  // more after them.
  const Extent across_two_chunks{0x3F8, 16};
  const Extent first{0, 32};
  // In the JEDEC text, F1 makes 1 the default and L2 places 010 from fuse 2, hence 11010 and 27
  // more ones, 32 in all. SaveTwoBlocks runs from 10h to 213h.
  return {
      Load("LoadBinary", {&kAlvern, &kBrusk, &kKestin}, "Binary", binary, across_two_chunks,
           binary.substr(0x3F8, 16)),
      Load("LoadBinary", {&kGorvath}, "Binary", binary, first, binary.substr(0, 32)),
      Load("LoadIntelHex", {&kAlvern, &kGorvath}, "Intel HEX", kIntelHex, first, kRecordBytes),
      Load("LoadPrg", {&kKestin}, "XILINX PRG", kIntelHex, first, kRecordBytes),
      Load("LoadSRecords", {&kAlvern, &kGorvath}, "MOTOROLA S Record", kSRecords, first,
           kRecordBytes),
      Load("LoadJedec", {&kGorvath}, "JEDEC", "*F1*L2 010*", first, "11010" + std::string(27, '1')),
      LoadJedec({&kOrrin, &kNessel, &kMordane, &kMordanePacked}),

      Save("SaveTwoBlocks", {&kAlvern}, {0x10, 0x204}),
      SaveAfterAFailedFetch({&kGorvath}),
      SaveJedec({&kOrrin, &kNessel, &kMordane, &kMordanePacked}),
  };
}

INSTANTIATE_TEST_SUITE_P(Files, Sweep, testing::ValuesIn(CasesOf(Jobs())), NameOf);

}  // namespace
}  // namespace korvane::test::sweep
