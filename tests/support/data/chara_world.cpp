/*
 * Fills the master tables and parameter assets with a small set of characters, their levels and
 * growth steps, clothes, photos and items. The constructor adds all of it, and a test then gives
 * the player characters with Own and items with Hold, both through the data manager's asset
 * update. The tables are tied together by ids alone: a character row names its presets and tables
 * by number, and the later steps add the rows with those numbers. Change an id on one side and the
 * other must follow.
 */
#include "tests/support/data/chara_world.h"

#include "data/mst/mst_records.h"

CharaWorld::CharaWorld() {
  AddCharas();
  AddLevels();
  AddGrowthSteps();
  AddBelongings();
}

// Sends the character as an update of one and reads it back by id, so the caller gets the data
// manager's record and not the one it passed in.
Shared<CharaPackData> CharaWorld::Own(const Protocol::Chara& chara) {
  DataManager::UpdateUserAssetByAssets({.update_chara_list = std::vector{chara}});
  return Charas().GetUserCharaData(chara.chara_id);
}

void CharaWorld::Hold(const std::vector<ItemInput>& items) {
  const auto record = [](const ItemInput& item) { return Protocol::Item{item.itemId, item.num}; };
  DataManager::UpdateUserAssetByAssets({.update_item_list = Select(items, record)});
}

void CharaWorld::AddCharas() {
  // The values go by position, and every character that has an asset shares them.
  const CharaStaticAlphaBase base{{1000, 3000, 50, 5000, 200, 600, 50, 1000, 100, 300, 50, 500, 100, 3}, 7};
  std::vector<MstCharaData> rows;
  for (const int id : {kHero, kPartner, kPartnerVariant, kOtherPartnerVariant, kWithoutAsset, kHeroGroupMate}) {
    // Both variants point to kPartner as their original; the rest carry 0.
    const bool isVariant = id == kPartnerVariant || id == kOtherPartnerVariant;
    // The ranks 3 to 6 are the ones AddLevels gives rows for. The hero alone has a model name, a
    // bond photo and attribute 3. The clothes preset is the character's own id, which is how the
    // clothes rows below find their wearer.
    rows.push_back({.id = id,
                    .originalId = isVariant ? kPartner : 0,
                    .rankLow = 3,
                    .rankHigh = 6,
                    .attribute = id == kHero ? 3 : 1,
                    .promotePresetId = 1,
                    .expTableId = 1,
                    .ppId = 1,
                    .ppItemId = kPocketItem,
                    .kizunaPhotoId = id == kHero ? kHeroBondPhoto : 0,
                    .artsId = 1,
                    .rankId = 1,
                    .rankItemId = kRankItem,
                    .clothesPresetId = id,
                    .kizunaLevelId = 1,
                    .modelFileName = id == kHero ? "0045" : ""});
    // kWithoutAsset has a row but no asset, which gives tests that case. The id is padded to four
    // digits, so 45 would end in 0045.
    if (id != kWithoutAsset) AddParameter(fmt::format("AlphaBase/ParamAlphaBase_{:04}", id), base);
  }
  AddRows(rows);
  AddRows<MstCharaGroupData>({{kHero, kHeroGroupMate}});
}

// From level L to the next takes 100 L; each of the seven bond levels takes 10.
void CharaWorld::AddLevels() {
  std::vector<MstCharaLevelData> levels;
  // Each row holds the total needed to reach the level, not the step: 0 for level 1, 100 for level
  // 2, 300 for level 3.
  for (int level = 1; level <= 99; ++level) levels.push_back({1, level, 50L * level * (level - 1)});
  AddRows(levels);
  std::vector<MstCharaKizunaLevelData> bonds;
  // Totals again: level 1 stands at 0 and level 7 at 60.
  for (int level = 1; level <= 7; ++level) bonds.push_back({1, level, 10L * (level - 1)});
  AddRows(bonds);
  AddRows<MstCharaRankData>({{1, 3, "", 100, 100, 100, 40, 0, 0},
                             {1, 4, "", 120, 110, 100, 50, 30, 1000},
                             {1, 5, "", 130, 130, 130, 60, 50, 2000},
                             {1, 6, "", 140, 140, 140, 70, 80, 3000}});
  AddRows<MstCharaLimitlevelData>({{1, 17301, 1, 500}, {2, 17301, 2, 500}});
}

// Promotion slot n gives 10 n hp and n atk, for two of item 14000 + n and 100 n coins. The third stage is not open yet.
void CharaWorld::AddGrowthSteps() {
  std::vector<MstCharaPromoteData> slots;
  for (int n = 1; n <= 6; ++n) {
    // Slot 3, for example, gives 30 hp and 3 atk for two of item 14003 and 300 coins. Slot 1 alone
    // adds avoid, and slot 2 alone a beat damage ratio.
    slots.push_back({.promoteId = n,
                     .promoteHp = 10 * n,
                     .promoteAtk = n,
                     .promoteAvoid = n == 1 ? 5 : 0,
                     .promoteBeatDamageRatio = n == 2 ? 8 : 0,
                     .promoteUseItemId00 = 14000 + n,
                     .promoteUseItemNum00 = 2,
                     .promoteCostItemNum = 100 * n});
  }
  AddRows(slots);
  // The stages stand in the order 1, 0, 2, 4, so a reader cannot take a row's position for its
  // stage, and there is no stage 3. All use the same six slots. The opening time of stage 2 is
  // worked out when the world is built.
  AddRows<MstCharaPromotePresetData>({{1, 1, 1, 2, 3, 4, 5, 6},
                                      {1, 0, 1, 2, 3, 4, 5, 6},
                                      {1, 2, 1, 2, 3, 4, 5, 6, ServerTimeInDays(1)},
                                      {1, 4, 1, 2, 3, 4, 5, 6}});
  AddRows<MstCharaPpData>({{1, 0, 0, 100, 100, 100},
                           {1, 1, 20, 100, 100, 100},
                           {1, 2, 30, 100, 100, 100},
                           {1, 3, 40, 100, 100, 100},
                           {1, 4, 50, 105, 110, 100}});
  // Only item slots 00 and 07 are filled, so a reader that stopped at the first empty slot would
  // miss item 14002. That item is also the one promotion slot 2 asks for.
  AddRows<MstCharaArtsData>({{.artsId = 1,
                              .artsLevel = 2,
                              .strengItemId00 = 12001,
                              .strengItemNum00 = 3,
                              .strengItemId07 = 14002,
                              .strengItemNum07 = 4,
                              .useCostCoinNum = 700}});
}

// Every photo has the same growth, given at three points: hp is 99 at level 1, 150 at the middle
// level 10 and 198 at the top. Just the photo that the hero's row names carries the bond flag.
ORVFW::Mst::MstPhotoData CharaWorld::PhotoCard(int id, PhotoDef::Type type) {
  return MstPhotoData{.id = id,
                      .rarity = 1,
                      .type = ToInt(type),
                      .hpParamLv1 = 99,
                      .hpParamLvMiddle = 150,
                      .hpLvMiddleNum = 10,
                      .hpParamLvMax = 198,
                      .atkParamLv1 = 50,
                      .atkParamLvMiddle = 70,
                      .atkLvMiddleNum = 10,
                      .atkParamLvMax = 100,
                      .defParamLv1 = 20,
                      .defParamLvMiddle = 30,
                      .defLvMiddleNum = 10,
                      .defParamLvMax = 40,
                      .kizunaPhotoFlg = id == kHeroBondPhoto ? 1 : 0};
}

void CharaWorld::AddBelongings() {
  // The second piece belongs to kWithoutAsset and leaves its rank and bonuses at their defaults.
  AddRows<MstCharaClothesData>({{.id = kClothes,
                                 .clothesPresetId = kHero,
                                 .imgId = 9,
                                 .getRank = 4,
                                 .hpBonus = 100,
                                 .atkBonus = 10,
                                 .longskirt = 1},
                                {.id = kClothes + 1, .clothesPresetId = kWithoutAsset}});
  AddRows<MstPhotoData>({PhotoCard(kPhoto), PhotoCard(kHeroBondPhoto)});
  // Rarity 1 is the one PhotoCard gives, so both photos find their level limits here.
  AddRows<MstPhotoRarityData>({{.rarity = 1, .levelLimit = 12, .levelOverLimit03 = 20}});
  // Three items but two skill assets: 80002 has none, and 80003 has one with maxLevel left at its
  // default.
  AddRows<MstItemCommon>({{.id = 80001}, {.id = 80002}, {.id = 80003}});
  AddParameter("MasterSkill/ParamMasterSkill_80001", MasterStaticSkill{.id = 80001, .maxLevel = 50});
  AddParameter("MasterSkill/ParamMasterSkill_80003", MasterStaticSkill{.id = 80003});
}
