/*
 * Drives one run of the program against the simulated programmer and gathers what is needed to
 * judge it. The constructor makes the bench the desktop's respondent, starts the program, and only
 * then fills buffer and chip, because their layout depends on the type that the main window shows.
 * Ranges are read from that window, while checksums and contents are worked out from the
 * simulator's memory, so the two sides can be compared. Texts from boxes and dialogs go through
 * See, which also notes the pass count at the first failure.
 */
#include "tests/sweep/bench.h"

#include <algorithm>
#include <numeric>

#include "framework/operations/operation_box.h"
#include "framework/shell/load_dialog.h"
#include "framework/shell/mapping_dialog.h"
#include "framework/shell/save_dialog.h"
#include "framework/shell/setup_dialogs.h"
#include "platform/text.h"
#include "tests/support/fuses.h"

namespace korvane::test::sweep {
namespace {

// The image of an EP220: 324 bytes with a bit for each macrocell, 36 more of that kind, and then a
// byte for each fuse.
constexpr std::size_t kEp220Fuses = 2916;
struct Bit {
  std::size_t byte;
  unsigned mask;
};
Bit PlaceInEp220(std::size_t fuse) {
  // Fuse 325 is byte 1 under mask 40h, as both 325 % 324 and 325 / 324 are 1.
  if (fuse < 2592) return {fuse % 324, 0x80U >> fuse / 324};
  // Fuse 2629 lies 37 into this block: byte 325, mask 40h.
  if (fuse < 2880) return {324 + (fuse - 2592) % 36, 0x80U >> (fuse - 2592) / 36};
  // One byte a fuse, from byte 360 to byte 395. Fuses 2896 to 2913 use bit 0, the others bit 7.
  return {360 + fuse - 2880, fuse >= 2896 && fuse < 2914 ? 0x01U : 0x80U};
}

Extent ShownRange(const Window& window, int start_line, int end_line) {
  // The lines are hex and the end is inclusive: 100 and 1FF give start 100h and count 100h.
  const auto shown = [&](int id) { return std::stoul(window.Text(id), nullptr, 16); };
  return {shown(start_line), shown(end_line) - shown(start_line) + 1};
}

unsigned Sum(const Bytes& bytes) { return std::accumulate(bytes.begin(), bytes.end(), 0U); }

unsigned SumOfWords(const Bytes& bytes) {
  unsigned sum = 0;
  // Low byte first, and only four bits of the high one count: 34h, F2h adds 234h. The size must be
  // even.
  for (std::size_t i = 0; i < bytes.size(); i += 2) sum += bytes[i] | (bytes[i + 1] & 0x0F) << 8;
  return sum;
}

}  // namespace

Bytes Slice(const Bytes& bytes, Extent extent) {
  // The qualifier is needed, since the Slice of this namespace hides the one in test.
  return test::Slice(bytes, extent.start, extent.count);
}

std::string Hex(std::size_t value, int digits) {
  // The width is a minimum: 1Fh with four digits gives 001F, but a longer value is not cut, so
  // TrueChecksum masks its sum first.
  return Format("%0" + std::to_string(digits) + "lX", value);
}

Bench::Bench(Rig& rig, const Subject& subject)
    : rig(rig), subject(subject), before(sim::Memory::k128K) {
  static const Bytes kNoise = RandomBytes(before.buffer().size());
  rig.host.desktop.set_respondent(this);
  rig.line.LiftFaults();
  SwitchProgrammerOffAndOn();
  subject.start(rig);
  buffer() = kNoise;
  // Fuse characters replace the noise over the second type's size as well, before the shown type's
  // design goes on top.
  if (type().is_logic()) Store(0, ToBytes(RandomFuses(subject.types[1].size)));
  Store(BufferRange().start, Design());
  rig.programmer.InsertChip(BlankChip());
}

Bench::~Bench() {
  // The shell goes while the bench can still answer its boxes; after that the desktop must not
  // keep a pointer to a dead respondent.
  rig.shell.reset();
  rig.host.desktop.set_respondent(nullptr);
}

const Type& Bench::type() const {
  // Any text but the first type's name, even an empty one, counts as the second type.
  return subject.types[rig.main_window().Text(kTypeLine) == subject.types[0].name ? 0 : 1];
}

Extent Bench::DeviceRange() const {
  if (type().is_logic()) return {0, type().size};
  return ShownRange(rig.main_window(), kDeviceStartLine, kDeviceEndLine);
}

Extent Bench::BufferRange() const {
  if (type().is_logic()) return {0, type().size};
  return ShownRange(rig.main_window(), kBufferStartLine, kBufferEndLine);
}

std::string Bench::ShownChecksum() const { return rig.main_window().Text(kChecksumText); }

Bytes Bench::MappedBuffer() const { return Slice(buffer(), BufferRange()); }

Bytes Bench::MappedChip() const {
  const Extent range = DeviceRange();
  // Device addresses become bytes here: at width 2, start 100h and count 100h cover bytes 200h to
  // 3FFh.
  return Slice(chip().contents, {range.start * type().width(), range.count * type().width()});
}

std::string Bench::TrueChecksum() const {
  if (type().is_logic()) return FuseSum(FusesOf(MappedBuffer()));
  unsigned sum = type().cells == Cells::kWords
                     ? SumOfWords(MappedBuffer()) + SumOfWords(Slice(buffer(), type().annex.back()))
                     : Sum(MappedBuffer());
  // These extents are buffer addresses, not offsets into the mapped range. A wrap below zero does
  // no harm, as the sum is taken modulo 10000h.
  for (const Extent extent : type().uncounted) sum -= Sum(Slice(buffer(), extent));
  return Hex(sum & 0xFFFF, 4);
}

bool Bench::RegistersHoldTheMapping() const {
  const sim::Mapping held = rig.programmer.registers().mapping();
  return held.device_start == DeviceRange().start && held.length == DeviceRange().count &&
         held.buffer_start == BufferRange().start;
}

void Bench::Store(std::size_t address, const Bytes& bytes) const {
  std::ranges::copy(bytes, buffer().data() + address);
}

void Bench::SwitchProgrammerOffAndOn() const {
  sim::Programmer fresh(sim::Memory::k128K);
  fresh.buffer().swap(buffer());
  // The chip stays in the socket; whatever is not carried over here starts afresh with the
  // assignment below.
  fresh.chip() = chip();
  rig.programmer = std::move(fresh);
}

// Every call moves the seed on, starting from 2, so a new bench repeats the same sequence.
Bytes Bench::Noise(std::size_t count) { return RandomBytes(count, ++seed_); }

Bytes Bench::Design() {
  const Type& shown = type();
  if (shown.cells == Cells::kFuses) return ToBytes(RandomFuses(shown.size, ++seed_));
  Bytes design = Noise(shown.size * shown.width());
  if (shown.cells == Cells::kWords) {
    for (std::size_t i = 1; i < design.size(); i += 2) design[i] &= 0x0F;
  } else if (shown.cells == Cells::kPackedFuses) {
    for (std::size_t fuse = 2880; fuse < kEp220Fuses; ++fuse) {
      // Only one bit of each of these bytes is a fuse. Stray bits would be lost on the way through
      // FusesOf, and the design would not compare equal after a load.
      design[PlaceInEp220(fuse).byte] &= PlaceInEp220(fuse).mask;
    }
  }
  return design;
}

Bytes Bench::BlankChip() const {
  const Type& shown = type();
  const std::uint8_t blank_fuses = shown.cells == Cells::kFuses ? '0' : 0x00;
  Bytes contents(shown.size * shown.width(), shown.is_logic() ? blank_fuses : 0xFF);
  if (shown.cells == Cells::kWords) {
    for (std::size_t i = 1; i < contents.size(); i += 2) contents[i] = 0x0F;
  }
  return contents;
}

std::string Bench::FusesOf(const Bytes& design) const {
  if (type().cells == Cells::kFuses) return ToText(design);
  std::string fuses;
  for (std::size_t fuse = 0; fuse < kEp220Fuses; ++fuse) {
    const Bit bit = PlaceInEp220(fuse);
    fuses += (design[bit.byte] & bit.mask) != 0 ? '1' : '0';
  }
  return fuses;
}

Path Bench::file() const { return rig.host.places.current_directory / "file"; }

void Bench::ChooseType(const Type& type) { rig.ChooseDevice(subject.manufacturer, type.name); }

void Bench::TestLink(std::optional<std::uint32_t> rate) {
  rig.Open(kIoSetup, [&](Window box) {
    if (rate) box.Choose(kRateList, std::to_string(*rate));
    box.Click(ui::kOk);
    See(box.Text(kStatusText), rig.programmer.pass_count());
  });
}

void Bench::MapAPart() const {
  rig.Open(kMapping, [&](Window box) {
    box.Enter(kDeviceStartLine, "100");
    box.Enter(kDeviceEndLine, "1FF");
    box.Enter(kBufferStartLine, "40");
    // Not every mapping dialog lets the buffer's end be entered. 13F is 40h + 100h - 1, to match
    // the device's 256 bytes.
    if (box.IsField(kBufferEndLine)) box.Enter(kBufferEndLine, "13F");
    box.Click(ui::kOk);
  });
}

void Bench::Load(std::string_view format, const Rig::Script& fill_in) const {
  rig.Open(kLoad, [&](Window box) {
    box.Choose(kFormatList, format);
    if (fill_in) fill_in(box);
    box.Click(ui::kOk);
  });
}

void Bench::LoadDesign(const Bytes& design) const {
  if (type().is_logic()) {
    WriteFile(file(), JedecText(FusesOf(design)));
    return rig.main_window().Click(kLoad);
  }
  const Extent range = BufferRange();
  WriteFile(file(), ToText(Slice(design, {0, range.count})));
  Load("Binary", [&](Window box) { box.Enter(kBufferStartField, Hex(range.start)); });
}

void Bench::Save(Extent range) const {
  rig.WithAnyDialog([this] { rig.main_window().Click(kSave); },
                    [&](Window box) {
                      box.Enter(kSaveStartField, Hex(range.start));
                      // The end is inclusive: start 10h and count 204h give 213.
                      box.Enter(kSaveEndField, Hex(range.start + range.count - 1));
                      box.Click(ui::kOk);
                    });
}

void Bench::Operate(int command, int button) {
  rig.Open(command, [&](Window box) {
    if (Told()) return;  // a user who has had an error box does not go on to work on a chip
    // Taken before the click, since the messages are read only afterwards: a pass counted in the
    // same operation as a failure text must still show in PassedAfterTelling.
    const int passes = rig.programmer.pass_count();
    box.FireTimer();  // one poll of the start key, which nobody has pressed
    box.Click(button);
    for (const std::string& line : box.Area(kMessageArea)) See(line, passes);
  });
}

Window Bench::OpenPopup(int command, std::string_view title) const {
  if (Rig::CountPopups(title) == 0) rig.main_window().Click(command);
  return Rig::Popup(title);
}

void Bench::ClosePopup(std::string_view title) {
  if (Rig::CountPopups(title) != 0) Rig::Popup(title).CloseByFrame();
}

bool Bench::PassedAfterTelling() const {
  return passes_when_told_ && rig.programmer.pass_count() > *passes_when_told_;
}

void Bench::ForgetWhatWasSeen() {
  seen_.clear();
  passes_when_told_.reset();
}

void Bench::See(const std::string& text, int passes_so_far) {
  seen_.push_back(text);
  for (const char* words : {"ERROR", "FAIL", "NOT EXIST", "NOT ENOUG", "----"}) {
    if (ToUpper(text).find(words) == std::string::npos) continue;
    // The lowest count wins, so a line from Operate, with its earlier count, can pull down one
    // that a box has set meanwhile.
    passes_when_told_ = std::min(passes_when_told_.value_or(passes_so_far), passes_so_far);
  }
}

bool Bench::BurnsAFile() {
  const Bytes design = Design();
  Bytes expected = BlankChip();
  std::copy_n(design.begin(), BufferRange().count,
              expected.data() + DeviceRange().start * type().width());
  const sim::Chip taken_out = std::exchange(chip(), {.contents = BlankChip()});
  LoadDesign(design);
  Operate(kProgram);
  // The exchange comes first in the chain, so the old chip is put back whatever the comparisons
  // give. Told also covers failures seen before this call, unless they were forgotten.
  return std::exchange(chip(), taken_out).contents == expected &&
         rig.programmer.driver() == type().driver && !Told();
}

bool Bench::Ask(const ui::Message& message, ui::Choice /*choice*/) {
  See(std::string(message.caption) + ": " + message.text, rig.programmer.pass_count());
  // Each question is agreed to, whatever the choice offered.
  return true;
}

std::optional<Path> Bench::ChooseFile(const ui::FileRequest& /*request*/) { return file(); }

}  // namespace korvane::test::sweep
