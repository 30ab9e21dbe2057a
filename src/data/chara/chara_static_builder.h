// CharaStaticBuilder: makes a character's static data from its master row, its assets and the promotion tables.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

#include "data/chara/chara_static_data.h"
#include "data/mst/mst_chara.h"

class CharaStaticBuilder {
 public:
  // `now` decides which promotion stages are open.
  CharaStaticBuilder(const MstRows<MstCharaPromoteData>& slots, const MstRows<MstCharaPromotePresetData>& stages,
                     DateTime now);

  // Empty when the character's base parameter asset is missing.
  Shared<CharaStaticData> Build(const MstCharaData& row) const;

 private:
  void AddPromotions(CharaStaticData& chara) const;

  std::unordered_map<int, CharaPromoteOne> slots_;
  std::map<std::pair<int, int>, MstRow<MstCharaPromotePresetData>> stagesByPresetAndStep_;
  std::int64_t serverTime_;
};
