/*
 * Shows the About box and the I/O set-up. QueryBanners asks the programmer for its version, and
 * RunAboutBox shows the result. In the set-up, IODEF fills the lists and tests the link once; each
 * OK stores the choice, tests again and calls reconnect if the programmer answers. The dialogs
 * work on the shell's LinkState, whose OfflineMode carries the outcome to the rest of the program.
 */
#include "framework/shell/setup_dialogs.h"

#include <vector>

#include "framework/link/bring_up.h"
#include "platform/text.h"
#include "platform/ui/dialog.h"

namespace korvane {
namespace {

ui::DialogTemplate AboutBox() {
  return {"About",
          {ui::CentredText(0, "Universal   Programmer"), ui::CentredText(kModelText),
           ui::CentredText(kDriverText), ui::ButtonRow({ui::DefaultButton(ui::kOk, "OK")})}};
}

void ABOUT(ui::Dialog& box, const Banners& banners) {
  box.SetText(kModelText, banners.model);
  box.SetText(kDriverText, banners.driver);
}

ui::DialogTemplate IODEF_Box() {
  return {"I/O Address",
          {ui::Grid({
               {ui::Label("COM :"), ui::DropDown(kPortList)},
               {ui::Label("Baudrate :"), ui::DropDown(kRateList)},
               {ui::Label("Programmer status :"), ui::Text(kStatusText, 12)},
           }),
           ui::OkCancel()}};
}

// Returns the port of each line.
std::vector<int> ListPorts(ui::Dialog& box, const LinkState& link) {
  std::vector<int> ports;
  std::vector<std::string> names;
  for (int port = 0; port < ComPortCount; ++port) {
    if (!link.ComPortPresent[port]) continue;
    ports.push_back(port);
    names.push_back(Format("COM %d", port + 1));
  }
  box.SetItems(kPortList, names);
  box.Select(kPortList, std::ranges::find(ports, link.ComPortIndex) - ports.begin());
  return ports;
}

void ListRates(ui::Dialog& box, const LinkState& link) {
  std::vector<std::string> rates;
  for (const std::uint32_t rate : protocol::BaudRateTable) rates.push_back(Format("%ld", rate));
  box.SetItems(kRateList, rates);
  box.Select(kRateList, link.BaudRateIndex);
}

// The outcome decides whether the program is on line from now on.
void TestAndShow(ui::Dialog& box, LinkState& link, const std::function<void()>& if_passed) {
  const ui::WaitCursor hourglass;
  link.OfflineMode = false;
  // The test runs with OfflineMode cleared, even if the program was off line before, and its
  // result then sets the flag.
  link.OfflineMode = !TestLink(link);
  // Runs before the status is written, so EXIST appears after the reconnection is done; the flag
  // is read again for the text.
  if (!link.OfflineMode) if_passed();
  box.SetText(kStatusText, link.OfflineMode ? "NOT EXIST" : "EXIST");
}

void IODEF(ui::Dialog& box, Shell& shell, const std::function<void()>& reconnect) {
  LinkState& link = shell.link;
  const std::vector<int> ports = ListPorts(box, link);
  ListRates(box, link);
  // The opening test has an empty callback, so merely opening the dialog reloads nothing in the
  // programmer.
  TestAndShow(box, link, [] {});

  // Takes ports by copy, as the local vector is gone by the time OK is pressed. The handler
  // doesn't end the dialog, so the new status can be read.
  box.OnCommand(ui::kOk, [&, ports] {
    const auto line = box.Selection(kPortList);
    // Without a selected line the port stays as it is. What is known of the programmer is
    // forgotten just when the port really changes, not for a new rate.
    if (line && ports[*line] != link.ComPortIndex) {
      link.ComPortIndex = ports[*line];
      ForgetProgrammer(link);
    }
    link.BaudRateIndex = static_cast<int>(box.Selection(kRateList).value_or(link.BaudRateIndex));
    TestAndShow(box, link, reconnect);
    ShowPort(shell);
  });
}

}  // namespace

// A refused query keeps the default model banner and leaves the driver line empty; an answer that
// was cut short blanks both; a complete one adds the version to the driver banner.
Banners QueryBanners(Shell& shell) {
  const DriverVersion version = QueryDriverVersion(shell.link);
  switch (version.outcome) {
    case DriverVersion::Outcome::kRefused: return {};
    case DriverVersion::Outcome::kCutShort: return {.model = ""};
    case DriverVersion::Outcome::kRead: break;
  }
  return {.driver = std::string(shell.definition.driver_banner) + version.text};
}

void RunAboutBox(ui::Desktop& desktop, const Banners& banners) {
  ui::RunDialog(desktop, AboutBox(), ABOUT, banners);
}

void RunIoSetup(Shell& shell, const std::function<void()>& reconnect) {
  ui::RunDialog(shell.host.desktop, IODEF_Box(), IODEF, shell, reconnect);
}

}  // namespace korvane
