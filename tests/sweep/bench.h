// One run's program, its user, and the two things that the run is judged by: what the user has
// seen, and what the simulator and the files hold. Nothing here looks into the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/rig.h"
#include "tests/sweep/subjects.h"

namespace korvane::test::sweep {

Bytes Slice(const Bytes& bytes, Extent extent);
std::string Hex(std::size_t value, int digits = 1);

class Bench final : private ui::Respondent {
 public:
  // Starts the program on a programmer that was just switched on, and fills the buffer with noise.
  // Every bench of a subject goes the same way until a fault strikes.
  Bench(Rig& rig, const Subject& subject);
  Bench(const Bench&) = delete;
  Bench& operator=(const Bench&) = delete;
  ~Bench() override;

  // What the main window shows.
  [[nodiscard]] const Type& type() const;
  [[nodiscard]] Extent DeviceRange() const;  // in device addresses
  [[nodiscard]] Extent BufferRange() const;
  [[nodiscard]] std::string ShownChecksum() const;

  // The simulator's side.
  [[nodiscard]] Bytes& buffer() const { return rig.programmer.buffer(); }
  [[nodiscard]] sim::Chip& chip() const { return rig.programmer.chip(); }
  [[nodiscard]] Bytes MappedBuffer() const;
  [[nodiscard]] Bytes MappedChip() const;
  [[nodiscard]] std::string TrueChecksum() const;
  [[nodiscard]] bool RegistersHoldTheMapping() const;
  void Store(std::size_t address, const Bytes& bytes) const;
  // It forgets all but its buffer.
  void SwitchProgrammerOffAndOn() const;

  // Each call gives other bytes. A design is what a whole chip of the type could hold.
  Bytes Noise(std::size_t count);
  Bytes Design();
  [[nodiscard]] Bytes BlankChip() const;
  // One '0' or '1' a fuse, of a logic design.
  [[nodiscard]] std::string FusesOf(const Bytes& design) const;

  // Every file dialog is answered with this one file.
  [[nodiscard]] Path file() const;

  // The user's moves. Each notes what its dialog has said.
  void ChooseType(const Type& type);
  void TestLink(std::optional<std::uint32_t> rate = std::nullopt);
  void MapAPart() const;  // device 100h to 1FFh, at 40h in the buffer
  void Load(std::string_view format, const Rig::Script& fill_in = {}) const;
  void LoadDesign(const Bytes& design) const;  // into the mapped range
  void Save(Extent range) const;
  void Operate(int command, int button = ui::kOk);
  // Each does nothing where the window is open, or closed, already.
  Window OpenPopup(int command, std::string_view title) const;
  static void ClosePopup(std::string_view title);

  // Whether a box or a dialog has spoken of a failure.
  [[nodiscard]] bool Told() const { return passes_when_told_.has_value(); }
  [[nodiscard]] bool PassedAfterTelling() const;
  [[nodiscard]] const Lines& seen() const { return seen_; }
  void ForgetWhatWasSeen();

  // Whether the programmer has the type's driver, and a file gets into the range of a blank chip
  // that the main window shows, and nowhere else.
  [[nodiscard]] bool BurnsAFile();

  Rig& rig;
  const Subject& subject;

  // For a job's own use, and for judging it.
  sim::Programmer before;  // as the job began
  Lines log;               // the programmer's, of the job
  Bytes wanted;
  Lines listed;

 private:
  bool Ask(const ui::Message& message, ui::Choice choice) override;
  std::optional<Path> ChooseFile(const ui::FileRequest& request) override;

  void See(const std::string& text, int passes_so_far);

  Lines seen_;
  std::optional<int> passes_when_told_;
  unsigned seed_ = 1;
};

}  // namespace korvane::test::sweep
