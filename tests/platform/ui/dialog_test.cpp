// Dialogs, worked from the keyboard.
#include "platform/ui/dialog.h"

#include <gmock/gmock.h>

#include "tests/support/rig.h"
#include "tests/support/waits.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;

enum Id { kGreyBox = 10, kAddress, kPattern, kMatches };

class DialogTest : public testing::Test {
 protected:
  DialogTest() {
    dialog_.SetGrey(kGreyBox);
    dialog_.SetHex(kAddress, 0x12);
    for (const int id : {ui::kOk, ui::kCancel}) {
      dialog_.OnCommand(id, [this, id] { pressed_.push_back(id); });
    }
  }

  void Run(const Rig::Script& script) {
    rig_.WithDialog([this] { dialog_.Run(); },
                    [&](Window box) {
                      script(box);
                      dialog_.End();
                    });
  }

  Rig rig_;
  std::vector<int> pressed_;
  ui::Dialog dialog_{
      rig_.host.desktop,
      {"Test",
       {ui::Row({ui::Column({ui::CheckBox(kGreyBox, "Grey"), ui::HexField(kAddress, 4),
                             ui::UpperCaseField(kPattern, 16)}),
                 ui::List(kMatches, 8, 8)}),
        ui::ButtonRow({ui::Button(ui::kOk, "OK"), ui::DefaultButton(ui::kCancel, "Cancel")})}}};
};

TEST_F(DialogTest, ShowsEveryControlAndTabsThroughThemFromTheFirstInput) {
  Run([](Window box) {
    for (const int id :
         std::vector<int>{kGreyBox, kAddress, kPattern, kMatches, ui::kOk, ui::kCancel}) {
      EXPECT_EQ(box.FocusedControl(), id);
      EXPECT_TRUE(box.IsShownWhole(id)) << id;
      box.Press("Tab");
    }
    EXPECT_EQ(box.FocusedControl(), kGreyBox);
  });
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonUnlessAnotherHasTheFocus) {
  Run([](Window box) {
    box.Press("Return");
    box.Press("Tab", 4);
    box.Press("Return");
  });
  EXPECT_THAT(pressed_, ElementsAre(ui::kCancel, ui::kOk));
}

TEST_F(DialogTest, EscapeAndTheFrameActAsCancel) {
  Run([](Window box) {
    box.Press("Esc");
    box.CloseByFrame();
  });
  EXPECT_THAT(pressed_, ElementsAre(ui::kCancel, ui::kCancel));
}

// A click on Cancel while a handler waits is taken once the handler is over, also when the last
// thing that the handler did was to show a box.
TEST_F(DialogTest, ACancelDuringAHandlerOutlivesTheBoxThatEndsIt) {
  Run([&](Window box) {
    dialog_.OnCommand(ui::kOk, [&, box] {
      DuringAWait([box] { TapButton(box, ui::kCancel); });
      rig_.host.desktop.Show({"Done"});
      pressed_.push_back(ui::kOk);
    });
    box.Click(ui::kOk);
    Settle();
    EXPECT_THAT(pressed_, ElementsAre(ui::kOk, ui::kCancel));
    EXPECT_THAT(rig_.TakeBoxes(), ElementsAre("Done"));
  });
}

TEST_F(DialogTest, FieldsFilterWhatIsTyped) {
  Run([](Window box) {
    box.Enter(kAddress, "ag -1b2c");
    box.Enter(kPattern, "5g");
  });
  EXPECT_EQ(dialog_.GetText(kAddress), "A1B2");
  EXPECT_EQ(dialog_.GetText(kPattern), "5G");
}

TEST_F(DialogTest, DownChoosesTheOnlyLineOfAList) {
  dialog_.SetItems(kMatches, Lines{"000319"});
  Run([](Window box) {
    box.Press("Tab", 3);
    EXPECT_EQ(box.Chosen(kMatches), "");
    box.Press("Down");
    EXPECT_EQ(box.Chosen(kMatches), "000319");
  });
}

// A counter line is written over from the left: what a shorter text leaves of the longer one before
// it keeps its colour, so that a reader sees where the new text ends.
TEST(TextAreaTest, WhatANewTextLeavesOfTheOldKeepsItsColour) {
  constexpr int kArea = 10;
  Rig rig;
  ui::Dialog dialog{rig.host.desktop, {"Test", {ui::TextArea(kArea, 8)}}};
  dialog.Overdraw(kArea, "blown !", {0x80, 0, 0});
  dialog.Overdraw(kArea, "003F", {0, 0, 0x80});
  rig.WithDialog([&] { dialog.Run(); },
                 [&](Window box) {
                   EXPECT_THAT(box.Area(kArea), ElementsAre("003Fn !"));
                   EXPECT_EQ(box.Rgb(kArea, 0, 3), 0x000080U);
                   EXPECT_EQ(box.Rgb(kArea, 0, 4), 0x800000U);
                   dialog.End();
                 });
}

}  // namespace
}  // namespace korvane::test
