/*
 * Plays a user who gives a command, answers its dialogs and waits for the result, and then checks
 * that the work was really done. Each job calls the station's Begin() as late as it can, so that
 * the choices made before are not measured. End() follows when the command is over or, for
 * operations on the chip, while their box is still open.
 */
#include "bench/jobs.h"

#include "bench/inputs.h"
#include "framework/operations/operation_box.h"
#include "framework/shell/load_dialog.h"
#include "framework/shell/save_dialog.h"
#include "logic/ursel/program.h"
#include "memory/jessom/program.h"
#include "memory/lurrow/program.h"
#include "platform/text.h"

namespace korvane::bench {
namespace {

using test::Window;

// It is written into the file as the fuse count, and is also the least that the JEDEC jobs must
// exceed in bytes sent or saved.
constexpr std::size_t kFuses = 5892;

// The wait comes before Begin() and so isn't measured, but the click is.
void BeginWithOk(Station& station, Window box) {
  Idle(kReactionTime);  // what was entered has been drawn by then
  station.Begin();
  box.Click(ui::kOk);
}

void Load(Station& station, const Path& path, std::string_view format, std::size_t size) {
  station.GiveAndEnd(kLoad, {ChooseFile(path), [&](Window box) {
                               box.Choose(kFormatList, format);
                               BeginWithOk(station, box);
                             }});
  // A load that was refused would otherwise pass for a very fast one.
  Require(station.exchanges().sent.size() > size, "the data was not sent");
}

// Returns the last message line.
std::string Operate(Station& station, int command) {
  test::Lines lines;
  // The box must still be open when its messages are read, so End() is called in the script, and
  // Give() is used in place of GiveAndEnd(). The click has to last until the operation is over, or
  // End() would come too early. The messages are read after End(), which keeps that out of the
  // figures.
  station.Give(command, {[&](Window box) {
                 BeginWithOk(station, box);
                 station.End();
                 lines = box.Area(kMessageArea);
               }});
  return lines.empty() ? "" : lines.back();
}

// The file dialog would ask before it overwrote one.
Path NewFile(const Station& station) {
  Path path = station.directory() / "saved";
  std::filesystem::remove(path);
  return path;
}

}  // namespace

// These are visible to other files only because the header declares them extern. A constexpr
// variable is otherwise local to its file.
constexpr Setting k2KEprom{StartProgram<memory::jessom::kDefinition>, "AMD/MMI", "AM2716"};
constexpr Setting k32KEprom{StartProgram<memory::jessom::kDefinition>, "AMD/MMI", "AM27C256"};
constexpr Setting k512KEprom{StartProgram<memory::lurrow::kDefinition>, "AMD", "Am27C040"};
constexpr Setting kGal22V10{StartProgram<logic::ursel::kDefinition>, "LATTICE", "GAL22V10/B/C UES"};

void LoadBinary(Station& station, std::size_t size) {
  Load(station, MakeBinaryFile(station.directory(), size), "Binary", size);
}

void LoadIntelHex(Station& station, std::size_t size) {
  Load(station, MakeHexFile(station.directory(), size, "ihex"), "Intel HEX", size);
}

void ProgramAndVerify(Station& station) {
  const std::string result = Operate(station, kProgram);
  // The message is also the complaint, so a failed row shows what the program said.
  Require(result.starts_with("Verify OK"), result);
}

void SaveBinary(Station& station, std::size_t size) {
  const Path path = NewFile(station);
  station.GiveAndEnd(kSave, {ChooseFile(path), [&](Window box) {
                               // The field takes the last address, in hex and inclusive: 8 K is
                               // 8192 bytes, which gives 1FFF.
                               box.Enter(kSaveEndField, Format("%X", size - 1));
                               BeginWithOk(station, box);
                             }});
  // This relies on RandomBytes() giving the same bytes whenever it gets the same size, since the
  // loaded file was made by an earlier call.
  Require(test::ToBytes(test::ReadFile(path)) == test::RandomBytes(size), "wrong bytes were saved");
}

void FailToVerify(Station& station) {
  const std::string result = Operate(station, kVerify);
  Require(result.find("OK") == std::string::npos, result);
}

void LoadJedec(Station& station) {
  const Path path = MakeJedecFile(station.directory(), kFuses);
  station.GiveAndEnd(kLoad, {ChooseFile(path, [&] { station.Begin(); })});
  Require(station.exchanges().sent.size() > kFuses, "the fuses were not sent");
}

void SaveJedec(Station& station) {
  const Path path = NewFile(station);
  station.GiveAndEnd(kSave, {ChooseFile(path, [&] { station.Begin(); })});
  Require(test::ReadFile(path).size() > kFuses, "the fuses were not saved");
}

}  // namespace korvane::bench
