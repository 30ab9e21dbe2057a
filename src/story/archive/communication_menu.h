// The nine communications of a character: which are open by how far she has grown, with the condition that a closed
// one shows, and the size of the rank-up presentation by how large she is drawn.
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

// The rank-up presentation's sizes, by their numbers.
NAMED_ENUM(RankUpSize, SIZE_S, SIZE_M, SIZE_L);
RankUpSize RankUpSizeOf(float verticalScale);
