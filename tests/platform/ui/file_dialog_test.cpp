// The Load and Save dialogs, worked from the keyboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "platform/ui/desktop.h"
#include "tests/support/rig.h"
#include "tests/support/waits.h"

namespace korvane::test {
namespace {

using Purpose = ui::FileRequest::Purpose;

struct Typed {
  const char* what;
  Purpose purpose;
  const char* path;  // a whole path is typed from the dialog's folder down
  bool whole;
  bool active;  // whether Qt takes the dialog for the window with the keyboard
};

void PrintTo(const Typed& typed, std::ostream* out) { *out << typed.what; }

class FileDialogTest : public testing::TestWithParam<Typed> {};

// On the way to a file two folders down the path names folders and files that are there. Under X11,
// once a list of completions has closed, Qt may not know for a while that the dialog has the
// keyboard while its keys go on coming in.
TEST_P(FileDialogTest, TakesThePathThatWasTyped) {
  Rig rig;
  const Path shown = rig.host.places.current_directory;
  std::filesystem::create_directories(shown / "typed" / "deeper");
  rig.MakeFile("typed/deeper/image.bin", "x");
  rig.MakeFile("typed/deeper/image", "x");  // on the way to "image.bin"
  rig.MakeFile("image.bin", "x");
  const Path wanted = shown / GetParam().path;
  const std::string typed = GetParam().whole ? wanted.string() : GetParam().path;

  rig.WorkFileDialog([&](Window box) {
    if (GetParam().active) {
      GiveTheKeyboardTo(box);
    } else {
      LoseTrackOfTheKeyboard();
    }
    box.Type(typed);
    box.Press("Return");
  });
  const ui::FileFilter filters[] = {{"All files", "*.*"}};
  const std::optional<Path> chosen = rig.host.desktop.ChooseFile({.purpose = GetParam().purpose,
                                                                  .title = "Load File",
                                                                  .filters = filters,
                                                                  .directory = shown});
  EXPECT_EQ(chosen, wanted);
}

INSTANTIATE_TEST_SUITE_P(
    , FileDialogTest,
    testing::Values(Typed{"WholePathToOpen", Purpose::kOpen, "typed/deeper/image.bin", true, false},
                    Typed{"WholePathToSave", Purpose::kSave, "typed/deeper/new.out", true, false},
                    Typed{"NameToOpen", Purpose::kOpen, "image.bin", false, false},
                    Typed{"WholePathToOpenWhileActive", Purpose::kOpen, "typed/deeper/image.bin",
                          true, true},
                    Typed{"NameToSaveWhileActive", Purpose::kSave, "new.out", false, true}),
    [](const testing::TestParamInfo<Typed>& info) { return std::string(info.param.what); });

// What is chosen in the list after a name was typed goes before that name, a folder too.
TEST(FileListTest, AFolderChosenThereOpensBeforeTheNameTyped) {
  struct Case {
    Purpose purpose;
    const char* name;  // typed first
    bool choose;       // the file of that name in the folder, once it has opened
  };
  for (const Case& typed :
       {Case{Purpose::kOpen, "image.bin", true}, Case{Purpose::kSave, "new.out", false}}) {
    Rig rig;
    const Path shown = rig.host.places.current_directory;
    std::filesystem::create_directory(shown / "typed");
    rig.MakeFile("typed/image.bin", "x");
    rig.MakeFile("image.bin", "x");

    rig.WorkFileDialog([&](Window box) {
      box.Type(typed.name);
      box.ChooseInFileList("typed");
      box.ClickAcceptButton();
      if (typed.choose) box.ChooseInFileList(typed.name);
      box.ClickAcceptButton();
    });
    const ui::FileFilter filters[] = {{"All files", "*.*"}};
    EXPECT_EQ(
        rig.host.desktop.ChooseFile(
            {.purpose = typed.purpose, .title = "File", .filters = filters, .directory = shown}),
        shown / "typed" / typed.name)
        << typed.name;
  }
}

}  // namespace
}  // namespace korvane::test
