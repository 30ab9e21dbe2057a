/*
 * Converts a party between the server's record and per-slot lists, and computes its totals from
 * the player's current data. The character, photo and wait-skill lists run in parallel, so one
 * slot index must be valid in all of them. UpdateByServer gives them their full length, which
 * CreateByServer relies on when it writes the record back.
 */
#include "data/deck/user_deck_data.h"

#include "data/chara/data_manager_chara.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/photo/data_manager_photo.h"
#include "net/protocol/deck.h"

namespace {

constexpr int kLastNormalId = 100;
constexpr int kLastPvpId = 200;
constexpr int kLastTrainingId = 300;
constexpr int kPartnerCharaId = 1;

// The player's character in a slot, when it counts toward the totals.
Shared<CharaPackData> CountedChara(int charaId, bool withoutTavi) {
  const DataManagerChara& charas = DataManager::DmChara();
  if (withoutTavi && charas.CheckSameChara(charaId, kPartnerCharaId)) return nullptr;
  const auto chara = charas.GetUserCharaData(charaId);
  return chara && chara->staticData ? chara : nullptr;
}

}  // namespace

// The limits are inclusive: 100 is NORMAL, 101 is PVP, 300 is TRAINING and 301 is INVALID. Ids of
// 0 and below count as NORMAL.
UserDeckData::Category UserDeckData::Id2Category(int id) {
  if (id <= kLastNormalId) return Category::NORMAL;
  if (id <= kLastPvpId) return Category::PVP;
  return id <= kLastTrainingId ? Category::TRAINING : Category::INVALID;
}

int UserDeckData::GetHelperIndex() const { return IndexOf(charaIdList, DECK_HELPER_CHARA_ID); }

// Pass a real photo id: 0 would match the first empty frame. A photo in the helper's slot gives
// -1.
int UserDeckData::IsEquipPhoto(std::int64_t photoDataId) const {
  const int slot =
      IndexWhere(equipPhotoList, [photoDataId](const auto& photos) { return Contains(photos, photoDataId); });
  return slot < 0 ? DECK_EMPTY_CHARA_ID : charaIdList.at(slot);
}

int UserDeckData::CalcDeckPelkaStatusWithPhoto(bool withoutTavi) const {
  int total = 0;
  for (int slot = 0; slot < Count(charaIdList); ++slot) {
    const auto chara = CountedChara(charaIdList[slot], withoutTavi);
    if (!chara) continue;
    const auto photos =
        Select(equipPhotoList.at(slot), [](std::int64_t id) { return DataManager::DmPhoto().GetUserPhotoData(id); });
    total += PrjUtil::CalcBattleParamByChara(*chara->dynamicData, photos).totalParam();
  }
  return total;
}

int UserDeckData::CalcTotalPlasmPoint(bool withoutTavi) const {
  int total = 0;
  for (const int charaId : charaIdList) {
    if (const auto chara = CountedChara(charaId, withoutTavi)) total += chara->staticData->baseData.plasmPoint;
  }
  return total;
}

void UserDeckData::UpdateByServer(const Protocol::Decks& serverData) {
  id = serverData.deck_id;
  name = serverData.deck_name;
  masterSkillId = serverData.master_skil_id;
  // Reset before the entries are read, so slots missing from the record don't keep the former
  // party's data.
  charaIdList.assign(MAX_FRAME_NUM, DECK_EMPTY_CHARA_ID);
  waitSkillList.assign(MAX_FRAME_NUM, true);
  equipPhotoList.assign(MAX_FRAME_NUM, {});
  for (const Protocol::Deck& entry : serverData.deck) {
    // The server counts slots from 1, so 1 to 5 become 0 to 4. Entries outside that range are
    // skipped.
    const int slot = entry.deck_idx - 1;
    if (!HasIndex(charaIdList, slot)) continue;
    charaIdList[slot] = entry.chara_id;
    waitSkillList[slot] = entry.wait_skill == 1;
    equipPhotoList[slot] = {entry.photo_id1, entry.photo_id2, entry.photo_id3, entry.photo_id4};
  }
  pvpTacticsTypeId = serverData.tactics_param1;
  pvpTacticsTermsTypeId = serverData.tactics_param2;
  pvpTacticsTermsValueId = serverData.tactics_param3;
}

Protocol::Decks UserDeckData::CreateByServer() const {
  // The status is computed anew at each call, with the partner included, so it follows the
  // characters' and photos' present state.
  Protocol::Decks record{.deck_id = id,
                         .deck_name = name,
                         .master_skil_id = masterSkillId,
                         .pelkastatus = CalcDeckPelkaStatusWithPhoto(false),
                         .tactics_param1 = pvpTacticsTypeId,
                         .tactics_param2 = pvpTacticsTermsTypeId,
                         .tactics_param3 = pvpTacticsTermsValueId};
  for (int slot = 0; slot < MAX_FRAME_NUM; ++slot) {
    std::vector<std::int64_t> photos = equipPhotoList.at(slot);
    // Fills missing pockets with 0, so a slot without a photo list is sent as four zeros and the
    // indexing below stays in range.
    photos.resize(CharaDynamicData::kPhotoPocketCount);
    record.deck.push_back(
        {slot + 1, charaIdList.at(slot), photos[0], photos[1], photos[2], photos[3], waitSkillList.at(slot) ? 1 : 0});
  }
  return record;
}
