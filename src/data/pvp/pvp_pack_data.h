// PvpPackData: one PvP season, as the pair of its master side and the player's side.
#pragma once

#include "data/pvp/pvp_dynamic_data.h"

struct PvpPackData {
  // A placeholder, for a battle whose season is not held.
  static Shared<PvpPackData> MakeDummy(int id) {
    return Share(PvpPackData{
        .seasonId = id, .staticData = PvpStaticData::MakeDummy(id), .dynamicData = PvpDynamicData::MakeDummy(id)});
  }

  Shared<PvpRankInfo> GetPvpRankInfo() const { return GetPvpRankInfoByPoint(dynamicData->userInfo.pvpPoint); }
  Shared<PvpRankInfo> GetPvpRankInfoByPoint(int point) const { return staticData->GetPvpRankInfoByPoint(point); }

  PvpStaticData::Type pvpType{};  // Stays INVALID: read the type of staticData.
  int seasonId = 0;
  Shared<PvpStaticData> staticData;
  Shared<PvpDynamicData> dynamicData;
};
