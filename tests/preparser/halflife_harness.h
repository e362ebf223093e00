// Test harness of the Half-Life family: feeds log lines of one game mode
// through the family's line preparation and ripLogline into a meta log in a
// temporary directory, and reads the meta lines back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family_harness.h"
#include "preparser/halflife_parser.h"

namespace hltest {

class HalfLifeHarness : public familytest::FamilyHarness {
 public:
  explicit HalfLifeHarness(int gameMode, bool notes = false)
      : FamilyHarness(gameMode, notes) {}
};

using familytest::Columns;
using familytest::MetaLine;

}  // namespace hltest
