// Any replies to a whole program, from its start on, while a user gives any commands and does
// anything in their dialogs. No pass signal follows a failed operation, and no transfer or firmware
// download is cut short without a box.
#include <QAbstractButton>
#include <QAction>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

#include "fuzz/support/programs.h"
#include "fuzz/support/shared_rig.h"
#include "fuzz/support/unruly_line.h"
#include "platform/text.h"

namespace korvane::fuzz {
namespace {

using test::Window;

// A few bytes in each format.
constexpr std::string_view kFile = ":0400000001020304F2\nS107000001020304EE\n*L0 0110*\n";

template <typename Control>
std::vector<int> IdsIn(const QWidget& parent) {
  std::vector<int> ids;
  for (const Control* control : parent.findChildren<Control*>()) {
    const int id = control->objectName().toInt();
    if (id != 0) ids.push_back(id);
  }
  return ids;
}

class User final : private ui::Respondent {
 public:
  User(Input& input, test::Rig& rig)
      : input_(input),
        rig_(rig),
        line_(input, rig.programmer),
        host_{line_, rig.clock, rig.host.desktop, rig.host.speaker, rig.host.places} {
    host_.desktop.set_respondent(this);
  }

  ~User() override {
    host_.desktop.set_respondent(nullptr);
    rig_.shell.reset();
    rig_.standing_script = nullptr;
  }

  template <typename Program>
  void Use(const Program& program) {
    host_.places.module_name = program.shell.ProgramFileName;
    const auto type = PickType(input_, program.devices);
    story_ = Format("%s, %s", program.shell.ProgramFileName, type.device->TypeName);
    Do([&] { rig_.shell = InitInstance(host_, program); });
    Do([&] { rig_.ChooseDevice(type.manufacturer, type.device->TypeName); });

    rig_.standing_script = [this](Window box) { WorkDialog(box); };
    for (int commands = 0; commands < 16 && input_.has_more(); ++commands) {
      was_told_ = false;  // within a command, one box may stand for several failures
      Do([this] { GiveCommand(); });
    }
  }

 private:
  bool Ask(const ui::Message& /*message*/, ui::Choice /*choice*/) override {
    was_told_ = true;
    return true;
  }

  std::optional<Path> ChooseFile(const ui::FileRequest& /*request*/) override {
    return rig_.MakeFile("data", kFile);
  }

  // Jobs nest: a command opens a dialog, and there each click is one.
  void Do(const std::function<void()>& job) {
    CheckLastJob();
    job();
    CheckLastJob();
  }

  void CheckLastJob() {
    SCOPED_TRACE(story_);
    const Mishaps& mishaps = line_.mishaps();
    EXPECT_FALSE(mishaps.pass_after_failure);
    if (!was_told_) {
      EXPECT_EQ(mishaps.unanswered.find_first_of("DXHLl"), std::string::npos) << mishaps.unanswered;
    }
    line_.BeginJob();
  }

  // In the main window, or in an editor or a dialog that is open beside it.
  void GiveCommand() {
    std::vector<Window> windows = {rig_.main_window()};
    for (QWidget* child : rig_.main_window().widget().findChildren<QWidget*>()) {
      if (child->isWindow() && child->isVisible()) windows.emplace_back(*child);
    }
    const Window window = input_.Pick(windows);
    const QWidget* menus = window.widget().layout()->menuBar();
    std::vector<int> commands =
        menus != nullptr ? IdsIn<QAction>(*menus) : IdsIn<QAbstractButton>(window.widget());
    if (&window.widget() == &rig_.main_window().widget()) {
      std::erase(commands, kExit);
    } else if (input_.OneIn(4)) {
      return window.Type("1");
    }
    Click(window, input_.Pick(commands));
  }

  void Click(Window window, int id) {
    story_ += Format("; %d in %s", id, window.Title());
    window.Click(id);
  }

  void WorkDialog(Window box) {
    const std::vector<int> buttons = IdsIn<QAbstractButton>(box.widget());
    const std::vector<int> fields = IdsIn<QLineEdit>(box.widget());
    const std::vector<int> lists = IdsIn<QListWidget>(box.widget());
    for (int actions = 0; actions < 6 && box.IsOpen() && input_.has_more(); ++actions) {
      const int action = input_.Below(6);
      if (action == 1 && !fields.empty()) {
        box.Enter(input_.Pick(fields), Format("%X", input_.Scaled(24)));
      } else if (action == 2 && !lists.empty()) {
        const int list = input_.Pick(lists);
        if (!box.Items(list).empty()) box.Choose(list, input_.Pick(box.Items(list)));
      } else if (action == 3) {
        Do([&] { box.FireTimer(); });
      } else {
        Do([&] { Click(box, action != 4 && box.Has(ui::kOk) ? ui::kOk : input_.Pick(buttons)); });
      }
    }
  }

  Input& input_;
  test::Rig& rig_;
  UnrulyLine line_;
  Host host_;
  bool was_told_ = false;
  std::string story_;  // for the report of a failure
};

}  // namespace

void Fuzz(Input& input) {
  User user(input, FreshRig());
  WithAnyProgram(input, [&](const auto& program) { user.Use(program); });
}

}  // namespace korvane::fuzz
