// Mordane: PLDs and EPLDs.
#include "logic/mordane/program.h"

#include "logic/common/family.h"
#include "logic/mordane/device_image.h"
#include "logic/mordane/devices.h"
#include "logic/mordane/dialogs.h"

namespace korvane::logic::mordane {
namespace {

// The drivers are told of one byte more than moves. In an upload, the closing prompt makes it up.
bool SendTransferSetup(LinkState& link, std::uint32_t TransferCount) {
  return SetUpAsMapping(link, TransferCount + 1);
}

struct PackedFuses {
  PackedFuses() { image.fill('0'); }

  // So the whole image is announced, and all but its last byte moves.
  [[nodiscard]] std::span<std::uint8_t> moved() { return std::span(image).first(image.size() - 1); }

  DeviceImage image;
};

Transfer Unpacking(LogicShell& shell, Transfer download) {
  if (download == Transfer::kDone) {
    UnpackFuseMap(OwnState<PackedFuses>(shell).image, shell.device(), shell.fuses());
  }
  return download;
}

Transfer DownloadBuffer(LogicShell& shell, Progress& progress) {
  if (!IsPacked(shell.device())) return logic::DownloadBuffer(shell, progress);
  const auto bytes = OwnState<PackedFuses>(shell).moved();
  return Unpacking(shell, DownloadWhole(shell.link, SendTransferSetup, bytes, progress));
}

Transfer UploadBuffer(LogicShell& shell, Progress& progress) {
  if (!IsPacked(shell.device())) return logic::UploadBuffer(shell, progress);
  auto& packed = OwnState<PackedFuses>(shell);
  PackFuseMap(shell.fuses(), shell.device(), packed.image);
  return UploadWhole(shell.link, SendTransferSetup, packed.moved(), progress);
}

Transfer DownloadImage(LogicShell& shell) {
  NoProgress none;
  return DownloadWhole(shell.link, nullptr, OwnState<PackedFuses>(shell).image, none);
}

// A driver can't sum the fuses of an image, so a packed device is brought back to be summed here.
bool ReadBackFuseMap(LogicShell& shell) {
  if (!IsPacked(shell.device())) return CollectForOpenEditor(shell);
  const Transfer fetch = Unpacking(shell, DownloadImage(shell));
  NoteFuseMap(shell, fetch == Transfer::kDone);
  return ShowFetched(shell, fetch);
}

void Read(LogicShell& shell) { RunRead(shell, READBOX, ReadBackFuseMap); }

void ApplyChosenDevice(LogicShell& shell, const DeviceRecord& previous) {
  LoadSelectedDriver(shell);  // for the same type too: its download may have failed
  if (&previous == &shell.device()) return;
  shell.masks.AutoStepMask = StepMasks::kAll;
  shell.editor.GoToFirstFuse();
  RefreshChecksum(shell);
}

void Reconnect(LogicShell& shell) {
  shell.link.LoadedDriverId = kNoDriverId;
  LoadSelectedDriver(shell);
}

Banners DescribeDriver(LogicShell& shell) {
  if (IsPacked(shell.device())) return QueryBanners(shell);
  LogicJob job = MakeJob(shell);
  AskForVersion(job);
  return {.driver =
              std::string(shell.definition.driver_banner) + FormatVersion(shell.link, "%X.%02X")};
}

constexpr LogicCommand kCommands[] = {
    {kRead, Read},
    {kBlank, Operation<BLANKBOX>},
    {kProgram, Operation<PROGRAMBOX>},
    {kVerify, Operation<VERIFYBOX>},
    {kSecurity, Operation<SECURITYBOX>, HasSecurity},
    {kAuto, Operation<AUTOBOX>},
};

}  // namespace

constexpr LogicProgram kDefinition = [] {
  LogicProgram program = DefineElder({
      .ProgramFileName = "MORDANE.EXE",
      .driver_banner = "PLD EPLD Diver File Version V",
      .devices = kDeviceTable,
      .FuseMapSize = FuseMapSize,
      .erasing = Erasing::kNone,
      .driver_failed = "         ERROR !",
  });
  program.commands = kCommands;
  program.roles.ApplyChosenDevice = ApplyChosenDevice;
  program.roles.Reconnect = Reconnect;
  program.roles.SendTransferSetup = SendTransferSetup;
  program.roles.DownloadBuffer = DownloadBuffer;
  program.roles.UploadBuffer = UploadBuffer;
  program.roles.DescribeDriver = DescribeDriver;
  return program;
}();

}  // namespace korvane::logic::mordane
