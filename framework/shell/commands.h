// The commands of the main window. A menu item, a button and a key of one id act alike.
#pragma once

namespace korvane {

enum Command {
  kAbout = 1024,
  kIoSetup = 1025,
  kLoad = 1034,
  kSave = 1035,
  kExit = 1037,
  kDevice = 1044,
  kEdit = 1046,
  kMapping = 1047,
  kLockBits = 1050,
  kRead = 1054,
  kDisplay = 1055,  // in some menus, but nothing serves it
  kBlank = 1056,
  kProgram = 1057,
  kVerify = 1058,
  kSecurity = 1059,
  kAuto = 1060,
  kErase = 1062,
  kEncryption = 1063,
};

// A row of a program's command table.
template <typename EditionShell, typename Record>
struct CommandEntry {
  int id;
  void (*run)(EditionShell& shell);
  bool (*offered)(const Record& device) = nullptr;  // none: for every type
};

}  // namespace korvane
