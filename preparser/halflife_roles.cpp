// The role table of mode 45 (each player's class, per log) and the team
// number that a player's team tag gives in modes 45 and 47.
#include <string_view>

#include "common/utf8.h"
#include "common/vocabulary.h"
#include "preparser/console.h"
#include "preparser/halflife_parser.h"
#include "preparser/text_cleanup.h"

namespace vorprep {

namespace {

// Index of the first entry named `name`, or -1.
std::int32_t findPlayer(const std::string& name, const HalfLifeRoles& roles) {
  for (std::int32_t i = 0; i < roles.playeridCount; ++i)
    if (roles.playerName[i] == name) return i;
  return -1;
}

void clearRoleTable(HalfLifeRoles& roles) {
  roles.playerName.clear();
  roles.playerInfo.clear();
  roles.playeridCount = 0;
}

}  // namespace

std::int32_t hl_playerRole(std::string& name, std::int32_t role, HalfLifeRoles& roles) {
  const std::size_t length = name.size();
  if (length > kMaxNameLength) {
    Print("Warning: hl_playerRole - Name is longer than %ld chars: %ld\n",
          static_cast<long>(kMaxNameLength), static_cast<long>(length));
    name.resize(vor::Utf8CutLength(name, kMaxNameLength));
    Print("         Trimmed \"%s\"\n", name.c_str());
  }
  if (length == 0) {
    if (role == -1) clearRoleTable(roles);
    return -1;
  }

  // Known players keep their entry even when the table is full.
  const std::int32_t found = findPlayer(name, roles);
  if (found >= 0) {
    if (role == -2) roles.playerName[found] = roles.pendingName;
    else if (role >= 0) roles.playerInfo[found] = role;
    return roles.playerInfo[found];
  }

  if (roles.playeridCount >= kMaxTrackedPlayers) {
    Print("Error: hl_playerRole - path->playeridCount is exceeding hardcoded limit of %ld!\n",
          static_cast<long>(kMaxTrackedPlayers - 1));
    Print("Error:                 no further role tracking done... returning 0L default.\n");
    return 0;
  }
  ++roles.playeridCount;
  if (role == -2) {
    roles.playerName.push_back(std::move(roles.pendingName));
    roles.pendingName.clear();
    roles.playerInfo.push_back(-1);
  } else {
    roles.playerName.push_back(name);
    roles.playerInfo.push_back(role);
  }
  return roles.playerInfo.back();
}

std::int32_t hl_teamNumber(const std::string& rawName, std::int32_t gameMode) {
  const vor::Vocabulary& vocabulary = vor::vocabulary(gameMode);
  for (std::size_t i = 0; i < vocabulary.teamlist.size() && i < vocabulary.teamcorr.size(); ++i)
    if (rawName.find(vocabulary.teamlist[i]) != std::string::npos) return vocabulary.teamcorr[i];
  return -1;
}

}  // namespace vorprep
