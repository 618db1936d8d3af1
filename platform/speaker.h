// The one sound that the programs make.
#pragma once

namespace korvane {

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Beep() = 0;
};

}  // namespace korvane
