// GachaPackData: one gacha that the server offers, joined with the player's counters.
#pragma once

#include <vector>

#include "data/gacha/gacha_static_data.h"

struct DynamicGachaTypeData {
  int gachaType = 0;
  int totalSubPlayNum = 0;  // Pulls made.
  int continuePlayNum = 0;
  int boxRemainNum = 0;
  int resetNum = 0;
  int discountPlayNum = 0;
  DateTime lastPlayDateTime;
  DateTime lastPlayTodayDateTime;
};

struct DynamicGachaData {
  // Null for a type that the server has not listed.
  const DynamicGachaTypeData* FindType(int gachaType) const;
  DynamicGachaTypeData* FindType(int gachaType);

  int gachaId = 0;
  std::vector<DynamicGachaTypeData> gachaTypeData;  // By ascending type.
};

struct DynamicGachaGroup {
  int GachaGroupId = 0;
  int ceilingCountNow = 0;
};

struct GachaPackData {
  // The substitute while the player holds any of it, else the usual cost item; 0 for an unknown type.
  int GetUseItemId(int typeId) const;

  int gachaId = 0;
  Shared<GachaStaticData> staticData = MakeShared<GachaStaticData>();
  DynamicGachaData dynamicData;
};

using GachaPackList = std::vector<Shared<GachaPackData>>;

// What the gacha screen shows of the listed gachas, in its order: none that is used up or out of the player's reach,
// and of a chain of steps or boxes only the current one.
GachaPackList UsableGachaPacks(const GachaPackList& listed);
