// Runs a piece of Vorprep with a console of the test's own installed, so a
// test reads what was printed, and whether and how the run ended, directly.
#pragma once

#include <string>
#include <utility>

#include "preparser/console.h"
#include "support/console_capture.h"

namespace vorprep_test {

struct Captured {
  std::string text;  // everything printed
  int endCode = -1;  // exit code of EndRun; -1 when the run did not end
};

template <class Body>
Captured CaptureRun(Body&& body) {
  vortest::ConsoleCapture console;
  Captured captured;
  try {
    std::forward<Body>(body)();
  } catch (const vorprep::RunEnded& ended) {
    captured.endCode = ended.code;
  }
  captured.text = console.take();
  return captured;
}

}  // namespace vorprep_test
