#include "fuzz/support/shared_rig.h"

#include <QApplication>

namespace korvane::fuzz {

test::Rig& FreshRig() {
  // Never destroyed: libFuzzer ends in exit(), where Qt's own statics would have gone first.
  [[maybe_unused]] static const auto& desktop = *new test::OffscreenDesktop;
  static auto& rig = *new test::Rig(sim::Memory::k128K);
  static const sim::Programmer kSwitchedOn = rig.programmer;
  rig.shell.reset();
  QApplication::processEvents();  // or what the last input left in the queues piles up
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  rig.programmer = kSwitchedOn;
  rig.Forget();
  return rig;
}

}  // namespace korvane::fuzz
