// The nine communications of a character: which are open by how far she has grown, with the condition that a closed
// one shows.
#pragma once

#include <string>
#include <vector>

#include "engine/base/enums.h"

class CharaPackData;

// In the menu's order.
NAMED_ENUM(CommunicationReplay, FriendsJoin, KizunaLvUp, LevelUp, LevelLimitUp, WildRelease, PelkaRankUp, MiracleUp,
           PhotoPcketUp, KizunaLevelLimitUp);

struct CharaViewMenu {
  std::string MenuName;
  CommunicationReplay replay{};
  bool IsLock = false;
  std::string LockText;
};

std::vector<CharaViewMenu> MakeCharaViewMenu(const CharaPackData& cpd);
