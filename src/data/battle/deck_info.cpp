/*
 * Brings saved decks, server records and authored parties into one form: parallel lists of
 * characters, photos and wait flags. Each constructor adds its slots through AddSlot, which
 * extends all three lists together, so one index addresses the same slot in each. Empty slots are
 * added as empty handles instead of being skipped, because a slot's position has meaning, for
 * instance for the helper. Where the source has tactics, they are resolved after the slots.
 */
#include "data/battle/deck_info.h"

#include <algorithm>

#include "data/accessory/owned_accessory.h"
#include "data/battle/debug_party.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/helper/helper_pack_data.h"
#include "data/photo/data_manager_photo.h"
#include "engine/base/random.h"
#include "net/protocol/pvp.h"
#include "net/protocol/training.h"

namespace {

using CharaOwner = CharaDynamicData::CharaOwnerType;
using PhotoOwner = PhotoDynamicData::PhotoOwnerType;

// The unique id of what nobody holds. A photo with the id 0 would count as empty.
constexpr std::int64_t kNoUniqueId = -1;

// From a slot of a ScenarioParty or of a DebugParty.
template <class Slot>
Shared<CharaPackData> MakeAuthoredChara(const Slot& slot, int kizunaLevel, CharaOwner owner) {
  const auto data = MakeShared<CharaDynamicData>();
  data->OwnerType = owner;
  data->id = slot.id;
  data->rank = slot.rank;
  data->limitLevel = data->limitLevelRankMax();
  // Capped by the limit stored just above: an authored level of 99 under a limit of 80 becomes 80.
  data->level = std::min(slot.level, data->limitLevel);
  data->kizunaLevel = kizunaLevel;
  data->promoteNum = slot.yasei;
  data->artsLevel = slot.miracleLevel;
  // The flag is expressed as a number of cleared scenarios, either the constant or 0.
  data->clearScenarioNum = slot.miracleMax ? CharaDynamicData::ArtsMaxEnableClearScenarioNum : 0;
  data->SetPhotoFrameTotalStep(Count(slot.photo));
  return MakeShared<CharaPackData>(data);
}

// The result is as long as the input. An unusable frame becomes an empty handle, so the photos
// after it keep their frame numbers.
DeckInfo::PhotoList MakeAuthoredPhotos(const std::vector<ScenarioParty::Photo>& frames, PhotoOwner owner) {
  return Select(frames, [owner](const ScenarioParty::Photo& frame) -> Shared<PhotoPackData> {
    if (frame.id < 1) return nullptr;
    const auto photo = Share(PhotoPackData(
        {.OwnerType = owner, .dataId = kNoUniqueId, .levelRank = frame.limit, .lockFlag = true, .photoId = frame.id}));
    if (!photo->staticData) return nullptr;
    // The level is set only now because its cap is asked of the finished pack, after the check
    // that the photo has static data.
    photo->dynamicData.level = std::min(frame.level, photo->limitLevel());
    return photo;
  });
}

Shared<CharaPackData> MakeServerChara(const Protocol::Chara& record) {
  if (record.chara_id == CharaDef::INVALID_CHARA_ID) return nullptr;
  const auto data = MakeShared<CharaDynamicData>();
  data->UpdateByServer(record);
  return MakeShared<CharaPackData>(data);
}

Shared<PhotoPackData> MakeServerPhoto(const Protocol::Photo& record) {
  if (record.item_id == ItemDef::ITEM_ID_INVALID) return nullptr;
  PhotoDynamicData data;
  data.UpdateByServer(record);
  return MakeShared<PhotoPackData>(data);
}

// Photo frames and pockets share their index. A frame beyond the pocket list counts as closed, and
// so does every frame of an empty slot.
bool IsPocketOpen(const Shared<CharaPackData>& chara, int frame) {
  if (!chara || chara->IsInvalid()) return false;
  const auto& pockets = chara->dynamicData->PhotoPocket();
  return HasIndex(pockets, frame) && pockets[frame].Flag;
}

// With no helper, or an index out of range, the set is empty, which leaves the helper slot without
// character and photos.
HelperPackData::HelperCharaSet LentSet(const Shared<HelperPackData>& helper, int attrIndex) {
  if (!helper || !HasIndex(helper->HelperCharaSetList, attrIndex)) return {};
  return helper->HelperCharaSetList[attrIndex];
}

}  // namespace

DeckInfo::DeckInfo(int selectDeckId, const Shared<HelperPackData>& helper, int attrIndex)
    : DeckInfo(selectDeckId, LentSet(helper, attrIndex).helpChara, LentSet(helper, attrIndex).helpPhotoList) {}

DeckInfo::DeckInfo(int selectDeckId, const Shared<CharaPackData>& helpChara, const PhotoList& helpPhotoList)
    : aiType(CharaDef::AiType::STUPID) {
  const DataManagerChara& charas = DataManager::DmChara();
  const UserDeckData& deck = *DataManager::DmDeck().GetUserDeckById(selectDeckId);
  for (int slot = 0; slot < Count(deck.charaIdList); ++slot) {
    const bool isHelper = deck.charaIdList[slot] == UserDeckData::DECK_HELPER_CHARA_ID;
    // Stays at -1 when the deck has no helper slot.
    if (isHelper) deckHelperIndex = slot;
    const auto chara = isHelper ? helpChara : charas.GetUserCharaData(deck.charaIdList[slot]);
    const auto& photoIds = deck.equipPhotoList.at(slot);
    PhotoList photos =
        isHelper ? helpPhotoList
                 : Select(photoIds, [](std::int64_t id) { return DataManager::DmPhoto().GetUserPhotoData(id); });
    // Fits the list to the deck's frame count. If a helper lends two photos and the deck has four
    // frames, frames 2 and 3 become empty; surplus photos are cut off.
    photos.resize(photoIds.size());
    for (int frame = 0; frame < Count(photos); ++frame) {
      // Drops photos in closed pockets from this local list only; the saved deck keeps its ids.
      // For an empty slot this clears every frame.
      if (!IsPocketOpen(chara, frame)) photos[frame] = nullptr;
    }
    AddSlot(chara, std::move(photos), deck.waitSkillList.at(slot));
  }
  masterSkill = charas.GetUserMasterSkillData(deck.masterSkillId);
  SetTactics(charas, deck.pvpTacticsTypeId, deck.pvpTacticsTermsTypeId, deck.pvpTacticsTermsValueId);
}

DeckInfo::DeckInfo(const Protocol::OppUser& oppUser) : isNpc(oppUser.npc_flag == 1) {
  SetupByCharaList(oppUser.opp_chara_list);
  if (isNpc) {
    // An NPC's own parameters are ignored. A threshold number of 0 is out of range, so SetTactics
    // draws one.
    SetTactics(DataManager::DmChara(), 0, 0, 0);
  } else {
    SetTactics(DataManager::DmChara(), oppUser.tactics_param1, oppUser.tactics_param2, oppUser.tactics_param3);
  }
}

DeckInfo::DeckInfo(const Protocol::Party& party) { SetupByCharaList(party.charaList); }

DeckInfo::DeckInfo(const Shared<ScenarioParty>& party) {
  if (!party) return;
  for (const ScenarioParty::Friends& slot : party->friends) {
    if (slot.id < 1) {
      AddSlot(nullptr, {});
      continue;
    }
    const auto chara = MakeAuthoredChara(slot, slot.kizunaLevel, CharaOwner::Undefined);
    chara->dynamicData->equipClothesId = slot.clothItem;
    AddSlot(chara, MakeAuthoredPhotos(slot.photo, PhotoOwner::Undefined));
  }
}

DeckInfo::DeckInfo(const DebugParty& party) : deckHelperIndex(DebugParty::kHelperSlot), aiType(party.aiType) {
  for (const DebugParty::Friends& slot : party.friends) {
    if (slot.id < 1) {
      AddSlot(nullptr, {});
      continue;
    }
    // One slot is added per pass, so the number added so far is the current slot's index. At the
    // fifth entry it is 4, which equals kHelperSlot.
    const bool isHelper = Count(deckData) == deckHelperIndex;
    const auto chara = MakeAuthoredChara(slot, slot.kizuna, isHelper ? CharaOwner::Helper : CharaOwner::User);
    if (slot.accessory.id > 0) {
      // Built as if it were a server record, so that the usual constructor looks up the master
      // entry and works out the parameters for the level.
      chara->dynamicData->accessory = MakeShared<OwnedAccessory>(Protocol::Accessory{.accessory_id = kNoUniqueId,
                                                                                     .item_id = slot.accessory.id,
                                                                                     .level = slot.accessory.level,
                                                                                     .owner_id = slot.id});
      chara->dynamicData->dispAccessoryEffect = true;
    }
    AddSlot(chara, MakeAuthoredPhotos(slot.photo, isHelper ? PhotoOwner::Helper : PhotoOwner::User));
  }
  masterSkill = Share(MasterSkillPackData({.id = party.masterSkill, .level = party.masterSkillLevel}));
  SetTactics(DataManager::DmChara(), party.trainingHp, party.trainingAtk, party.trainingDef);
}

void DeckInfo::SetupByCharaList(const std::vector<Protocol::Chara>& serverCharaList) {
  for (const Protocol::Chara& record : serverCharaList) {
    PhotoList photos = Select(record.photo_list, MakeServerPhoto);
    // Pads or cuts every character's photos to the same number of frames, whatever the record
    // carried.
    photos.resize(CharaDynamicData::kPhotoPocketCount);
    AddSlot(MakeServerChara(record), std::move(photos));
  }
}

void DeckInfo::SetTactics(const CharaTables& dmChara, int typeId, int termsTypeId, int termsValueId) {
  tacticsSkill = dmChara.GetTacticsSkillStaticData(typeId);
  const auto condition = dmChara.GetTacticsParamData(static_cast<TacticsParam::Tactics::Type>(termsTypeId));
  // Taken from the condition returned, not from the argument, so that the type and the thresholds
  // belong together.
  tacticsType = condition.type;
  // With thresholds 10, 20 and 30, number 2 selects 20, while 0 or 4 falls outside and leads to a
  // random pick.
  if (HasIndex(condition.param, termsValueId - 1)) {
    tacticsValue = condition.param[termsValueId - 1];
  } else {
    tacticsValue = condition.param.empty() ? -1 : GameRandom().Pick(condition.param);
  }
}

int DeckInfo::CalcTotalPlasmPoint() const {
  int total = 0;
  for (const auto& chara : deckData) {
    // Empty slots and characters without static data add nothing.
    if (chara && chara->staticData) total += chara->staticData->baseData.plasmPoint;
  }
  return total;
}

void DeckInfo::AddSlot(Shared<CharaPackData> chara, PhotoList photos, bool waits) {
  deckData.push_back(std::move(chara));
  equipPhotoList.push_back(std::move(photos));
  waitAction.push_back(waits);
}
