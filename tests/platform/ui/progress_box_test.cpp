// The progress box comes up when the windows are next served; a job over by then shows none.
#include "platform/ui/progress_box.h"

#include <gtest/gtest.h>

#include "platform/ui/main_window.h"
#include "tests/support/rig.h"
#include "tests/support/waits.h"

namespace korvane::test {
namespace {

TEST(ProgressBoxTest, ComesUpAtTheNextServingUnlessTheJobIsOverByThen) {
  ui::Desktop& desktop = OffscreenDesktop::Get();
  ui::MainWindow main(desktop, {.close_command = kExit}, [](int) {});
  main.SetTitle("Main");
  main.Show();
  Settle();
  const int untitled = Rig::CountPopups("");  // the box has no title bar

  {
    ui::ProceingBox quick(desktop, "Quick job");
    quick.DrawProgressBar(1, 1);
  }
  Settle();
  EXPECT_EQ(Rig::CountPopups(""), untitled);

  ui::ProceingBox slow(desktop, "Load file proceeding");
  slow.DrawProgressBar(1, 4);
  EXPECT_EQ(Rig::CountPopups(""), untitled);
  Settle();
  slow.DrawProgressBar(2, 4);
  ASSERT_EQ(Rig::CountPopups(""), untitled + 1);
  const Window box = Rig::Popup("");
  EXPECT_EQ(box.Text(ui::kProgressText), "Load file proceeding");
}

}  // namespace
}  // namespace korvane::test
