// Keeps what is printed on this thread while the object lives: a capturing
// console installed for the scope.
#pragma once

#include <string>

#include "common/console.h"

namespace vortest {

class ConsoleCapture {
 public:
  // Returns and forgets what was printed so far.
  std::string take() { return console_.take(); }

 private:
  vor::CapturingConsole console_;
  vor::ConsoleScope scope_{console_};
};

}  // namespace vortest
