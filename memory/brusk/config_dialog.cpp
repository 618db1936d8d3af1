/*
 * Lets the user edit the configuration byte as a hex number or through radio buttons, together
 * with the four ID digits. EditConfig reads the current values, then runs the box; OK copies the
 * fields back and writes them to the programmer's buffer. One table, kOptions, drives the layout,
 * the display and the handlers of the buttons. The hex field is the single source for the byte:
 * buttons change it, and OK reads only the field.
 */
#include "memory/brusk/config_dialog.h"

#include <vector>

#include "memory/brusk/config.h"
#include "platform/text.h"

namespace korvane::memory::brusk {
namespace {

struct Setting {
  int button;
  std::string_view label;
  std::uint8_t value;
};

// A group of radio buttons, and the bits that it stands for.
struct Option {
  std::string_view title;
  std::uint8_t bits;
  std::span<const Setting> settings;
};

constexpr Setting kOscillators[] = {
    {kLpButton, "LP", 0}, {kXtButton, "XT", 1}, {kHsButton, "HS", 2}, {kRcButton, "RC", 3}};
constexpr Setting kWatchdog[] = {{kWatchdogEnableButton, "ENABLE", kWatchdogOn},
                                 {kWatchdogDisableButton, "DISABLE", 0}};
// A set bit means no protection, so ENABLE stands for 0 here, the reverse of the watchdog.
constexpr Setting kProtection[] = {{kProtectEnableButton, "ENABLE", 0},
                                   {kProtectDisableButton, "DISABLE", kCodeProtectionOff}};

constexpr Option kOptions[] = {
    {"Oscillator", kOscillatorBits, kOscillators},
    {"WatchDog", kWatchdogOn, kWatchdog},
    {"PROTECT", kCodeProtectionOff, kProtection},
};

ui::DialogTemplate CONFIG_BOX() {
  ui::Controls ids;
  for (const int field : kIdFields) {
    // Field 1246 gives 1246 - 1244 = 2 and so "ID2 :", which relies on consecutive control
    // numbers.
    ids.push_back(ui::Label(Format("ID%d :", field - kIdFields[0])));
    ids.push_back(ui::HexField(field, 1));
  }
  ui::Controls groups;
  for (const Option& option : kOptions) {
    ui::Controls buttons;
    for (const Setting& setting : option.settings) {
      buttons.push_back(ui::RadioButton(setting.button, setting.label));
    }
    groups.push_back(ui::Group(option.title, {ui::Column(buttons)}));
  }
  return {"Configuration & ID code",
          {ui::Grid({ids}),
           ui::Grid({{ui::Label("Configuration Byte :"), ui::HexField(kConfigField, 2)}}),
           ui::Row(groups), ui::OkCancel("CANCEL")}};
}

// A field without a usable number counts as 0. For the configuration that means LP, watchdog
// disabled and protection enabled.
std::uint8_t ValueOf(const ui::Dialog& box, int field) { return box.GetHex(field).value_or(0); }

// The field holds the byte; the radio buttons follow it, and change it.
void ShowSettings(ui::Dialog& box) {
  const std::uint8_t config = ValueOf(box, kConfigField);
  for (const Option& option : kOptions) {
    for (const Setting& setting : option.settings) {
      // 0x0B selects RC (0x0B & 0x03 = 3), watchdog DISABLE (0x0B & 0x04 = 0) and PROTECT DISABLE
      // (0x0B & 0x08 = 8).
      if ((config & option.bits) == setting.value) box.SetChecked(setting.button);
    }
  }
}

void BindSettings(ui::Dialog& box) {
  box.OnCommand(kConfigField, [&box] { ShowSettings(box); });
  for (const Option& option : kOptions) {
    for (const Setting& setting : option.settings) {
      // Capturing by reference works beyond the loop because `option` and `setting` refer to
      // elements of the static tables. With loop copies the handlers would be left dangling.
      box.OnCommand(setting.button, [&] {
        // Only the group's own bits change: HS on 0x0F gives 0x0C | 2 = 0x0E, and on 0x1F it gives
        // 0x1E.
        box.SetHex(kConfigField, (ValueOf(box, kConfigField) & ~option.bits) | setting.value);
      });
    }
  }
}

void CONFIGWNDPROC(ui::Dialog& box, MemoryShell& shell, ConfigIdBuffer& values) {
  for (std::size_t i = 0; i < values.ids.size(); ++i) box.SetHex(kIdFields[i], values.ids[i]);
  box.SetHex(kConfigField, values.config);
  // The handlers aren't bound yet when the field is filled, so the buttons are set once by hand.
  ShowSettings(box);
  BindSettings(box);

  box.OnCommand(ui::kOk, [&] {
    for (std::size_t i = 0; i < values.ids.size(); ++i) values.ids[i] = ValueOf(box, kIdFields[i]);
    values.config = ValueOf(box, kConfigField);
    const bool written = WriteConfigAndId(shell, values);
    // Offline, the write returns true without having sent anything, hence the second test. The box
    // closes even if the write failed.
    shell.editor.Refetch(written && !shell.link.OfflineMode ? Fetch::kReported : Fetch::kQuiet);
    box.End();
  });
}

}  // namespace

void EditConfig(MemoryShell& shell) {
  auto& values = OwnState<ConfigIdBuffer>(shell);
  if (!ReadConfigAndId(shell, values)) return;
  ui::RunDialog(shell.host.desktop, CONFIG_BOX(), CONFIGWNDPROC, shell, values);
  // Reached after CANCEL as well, since the outcome of the dialog isn't looked at.
  RefreshChecksum(shell);
}

}  // namespace korvane::memory::brusk
