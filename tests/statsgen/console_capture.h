// Keeps what Vortally prints while the object lives: a capturing console
// installed for the scope.
#pragma once

#include <string>

#include "statsgen/console.h"

namespace vortest {

class ConsoleCapture {
 public:
  // Returns and forgets what was printed so far.
  std::string take() { return console_.take(); }

 private:
  vortally::CapturingConsole console_;
  vortally::ConsoleScope scope_{console_};
};

}  // namespace vortest
