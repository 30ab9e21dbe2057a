/*
 * Tests a character's growth record against one threshold per row to build the menu of her
 * communications. The rows come out in the order of CommunicationReplay, each with its condition
 * text whether it is open or closed, so a reader of the menu must look at IsLock before showing
 * LockText.
 */
#include "story/archive/communication_menu.h"

#include <fmt/format.h>

#include "data/chara/chara_pack_data.h"

std::vector<CharaViewMenu> MakeCharaViewMenu(const CharaPackData& cpd) {
  using enum CommunicationReplay;
  const CharaDynamicData empty;
  const CharaDynamicData& grown = cpd.dynamicData ? *cpd.dynamicData : empty;
  // Her starting rank, so that the rank row opens on a rise above it: with rankLow 2, rank 2 stays
  // closed, rank 3 opens, and the text names ☆3. Without static data it counts from 0.
  const int rankLow = cpd.staticData ? cpd.staticData->baseData.rankLow : 0;
  const auto entry = [](std::string name, CommunicationReplay replay, bool unlocked, std::string lockText) {
    return CharaViewMenu{std::move(name), replay, !unlocked, std::move(lockText)};
  };
  return {
      entry("加入招呼", FriendsJoin, true, "新加入"),
      entry("友好值等級升級", KizunaLvUp, grown.kizunaLevel > 1, "友好值Lv.2以上"),
      entry("升級", LevelUp, grown.level > 1, "Lv.2以上"),
      entry("等級上限解放", LevelLimitUp, grown.levelLimitId > 0, "解放Lv.上限1次以上"),
      // The text asks for two, though one opens it.
      entry("野性解放", WildRelease, grown.promoteNum > 0, "野性解放2以上"),
      entry("珀卡級提升", PelkaRankUp, grown.rank > rankLow, fmt::format("珀卡級☆{}以上", rankLow + 1)),
      entry("珀卡奇蹟提升", MiracleUp, grown.artsLevel > 1, "珀卡奇蹟Lv.2以上"),
      entry("相片口袋等級提升", PhotoPcketUp, grown.PhotoFrameTotalStep() > 1, "相片口袋等級2以上"),
      entry("友好值等級上限解放", KizunaLevelLimitUp, grown.kizunaLimitOverNum > 0, "解放友好值Lv.上限1次以上"),
  };
}
