// What the user does during a wait starts nothing until the wait is over, and then comes in order.
#include <gmock/gmock.h>

#include <QCoreApplication>

#include "platform/ui/cell_window.h"
#include "platform/ui/dialog.h"
#include "platform/ui/main_window.h"
#include "platform/ui/progress_box.h"
#include "tests/support/rig.h"
#include "tests/support/waits.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int kJump = 11;
constexpr int kClose = 12;
constexpr ui::Menu kMenus[] = {{"&Jump", kJump}};
constexpr ui::Accelerator kKeys[] = {{'R', kRead}};

std::string Noted(int command) { return "command " + std::to_string(command); }

class EventGateTest : public testing::Test {
 protected:
  EventGateTest() {
    main_.SetTitle("Main");
    main_.Show();
    cells_.OpenAsPopup({20, 4});
    Settle();
  }
  ~EventGateTest() override { desktop_.DiscardHeldInput(); }

  void Note(int command) { seen_.push_back(Noted(command)); }

  void Type(std::uint8_t character) {
    if (character == ui::kEscape) return cells_.Close();
    seen_.emplace_back(1, character);
    DuringAWait([] {});  // as in the editor, where each key costs a transfer
  }

  Lines seen_;
  ui::Desktop& desktop_ = OffscreenDesktop::Get();
  ui::MainWindow main_{
      desktop_, {.accelerators = kKeys, .close_command = kExit}, [this](int id) { Note(id); }};
  ui::CellWindow cells_{desktop_,
                        {"Cells", kMenus, kClose},
                        {.resize = [](ui::Cell) {},
                         .character = [this](std::uint8_t character) { Type(character); },
                         .command = [this](int id) { Note(id); }}};
};

TEST_F(EventGateTest, KeysAndShortcutsComeAfterTheWaitInTheirOrder) {
  const Window cells = Rig::Popup("Cells");
  DuringAWait([&] { Tap(cells, "1, 2, Alt+J, 3"); });
  Tap(cells, "Alt+J, 4");  // the wait is over, but the earlier keys have not arrived yet
  EXPECT_THAT(seen_, IsEmpty());
  Settle();
  EXPECT_THAT(seen_, ElementsAre("1", "2", "command 11", "3", "command 11", "4"));
}

TEST_F(EventGateTest, KeysBehindTheOneThatClosesTheWindowGoNowhere) {
  const Window cells = Rig::Popup("Cells");
  DuringAWait([&] { Tap(cells, "1, Esc, 2"); });
  Settle();
  EXPECT_FALSE(cells.IsOpen());
  EXPECT_THAT(seen_, ElementsAre("1"));
}

TEST_F(EventGateTest, SpaceRepeatsWhereItIsACharacter) {
  Rig::Popup("Cells").Repeat("Space");
  EXPECT_THAT(seen_, ElementsAre(" "));
}

TEST_F(EventGateTest, CommandsAndCloseRequestsWait) {
  const Window main = Rig::Popup("Main");
  DuringAWait([&] {
    Tap(main, "r");
    Rig::Popup("Cells").CloseByFrame();
    main.CloseByFrame();
  });
  EXPECT_THAT(seen_, IsEmpty());
  Settle();
  EXPECT_THAT(seen_, ElementsAre(Noted(kRead), Noted(kClose), Noted(kExit)));
}

// A compositor that cannot be told that a progress box takes no keys gives it the keyboard all the
// same. What is typed meanwhile goes to the window that the box came up over, and a box that comes
// up after it belongs to that window too.
TEST_F(EventGateTest, KeysTypedOnABoxThatTakesNoKeysGoToTheWindowBehindIt) {
  struct Case {
    bool editing;
    std::string front;
    std::string seen;
  };
  for (const auto& [editing, front, seen] :
       {Case{true, "Cells", "r"}, Case{false, "Main", Noted(kRead)}}) {
    if (!editing) cells_.Close();
    Settle();
    seen_.clear();
    ui::ProceingBox box(desktop_, "First");
    box.DrawProgressBar(1, 4);
    Settle();
    const Window shown = Rig::ProgressBoxWindows().at(0);
    GiveTheKeyboardTo(shown);
    DuringAWait([&] { Tap(shown, "r"); });
    Settle();
    EXPECT_THAT(seen_, ElementsAre(seen)) << front;

    ui::ProceingBox next(desktop_, "Next");
    next.DrawProgressBar(1, 4);
    Settle();
    EXPECT_THAT(Rig::ProgressBoxesAndOwners(),
                UnorderedElementsAre("First < " + front, "Next < " + front));
  }
}

// Some window managers hand the keyboard of a closed dialog to the main window, after the dialog's
// owner has asked for it. A window that the main window owns takes it back, once, and what is typed
// meanwhile is its own; unless the main window took the keyboard for a click on it. The main window
// keeps what a dialog of its own hands back, and what the user gives it after that.
TEST_F(EventGateTest, TheOwnerOfAClosedDialogHasTheKeyboardThoughTheMainWindowTookIt) {
  const Window main = Rig::Popup("Main");
  struct Case {
    std::string owner;
    bool click;  // on the main window, else a key typed
    std::string front;
    Lines seen;
  };
  for (const auto& [owner, click, front, seen] :
       {Case{"Cells", false, "Cells", {"r"}}, Case{"Cells", true, "Main", {}},
        Case{"Main", false, "Main", {Noted(kRead)}}}) {
    HandTheKeyboardTo(Rig::Popup(owner));
    seen_.clear();
    ui::Dialog dialog(desktop_, {"Asked", {ui::OkCancel()}});
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&dialog] { dialog.End(); }, Qt::QueuedConnection);
    dialog.Run();
    HandTheKeyboardTo(main, [&main, click = click] {
      if (click) return TapWindow(main);
      Tap(main, "r");
    });
    EXPECT_EQ(TitleWithTheKeyboard(), front) << owner << click;
    EXPECT_EQ(seen_, seen) << owner << click;

    HandTheKeyboardTo(main);
    EXPECT_EQ(TitleWithTheKeyboard(), "Main") << owner << click;
  }
}

TEST_F(EventGateTest, ADialogsTimerDoesNotRunDuringAWait) {
  ui::Dialog dialog(desktop_, {"Timed", {ui::OkCancel()}});
  int ticks = 0;
  dialog.OnTimer(std::chrono::hours(1), [&] { ++ticks; });
  dialog.Show();
  DuringAWait([] { Rig::Popup("Timed").FireTimer(); });
  EXPECT_EQ(ticks, 0);
  Rig::Popup("Timed").FireTimer();
  EXPECT_EQ(ticks, 1);
}

TEST_F(EventGateTest, ATapOfAWatchedKeyCountsOnce) {
  const Window main = Rig::Popup("Main");
  for (const auto& [name, key] :
       {std::pair("Esc", ui::WatchedKey::kEscape), std::pair("y", ui::WatchedKey::kY)}) {
    desktop_.TakeKeyPress(key);
    DuringAWait([&main, keys = name] { Tap(main, keys); });
    EXPECT_TRUE(desktop_.TakeKeyPress(key)) << name;
    Settle();
    EXPECT_FALSE(desktop_.TakeKeyPress(key)) << name;
  }
}

}  // namespace
}  // namespace korvane::test
