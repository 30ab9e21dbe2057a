/*
 * Pairs a player's record of a character with the static data for the same id, and answers
 * questions that need both. New packs are built from a fresh record, and MakeDummy starts from
 * MakeInitial and overwrites some of its values.
 */
#include "data/chara/chara_pack_data.h"

#include "data/chara/chara_levels.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"

CharaPackData::CharaPackData(Shared<CharaDynamicData> dynamicData)
    : id(dynamicData->id),
      dynamicData(std::move(dynamicData)),
      staticData(DataManager::DmChara().GetCharaStaticData(id)) {}

Shared<CharaPackData> CharaPackData::MakeInitial(int charaId) {
  const auto data = MakeShared<CharaDynamicData>();
  data->id = charaId;
  data->level = 1;
  data->kizunaLevel = 1;
  data->artsLevel = 1;
  const auto chara = data->StaticData();
  data->rank = chara ? chara->baseData.rankLow : 1;
  // The cap depends on the rank, so the rank has to be set first.
  data->limitLevel = data->limitLevelRankMax();
  data->SetPhotoFrameTotalStep(1);
  return MakeShared<CharaPackData>(data);
}

Shared<CharaPackData> CharaPackData::MakeDummy(int charaId) {
  const auto pack = MakeInitial(charaId);
  CharaDynamicData& data = *pack->dynamicData;
  data.level = 10;
  data.exp = 123;
  data.kizunaLevel = 2;
  data.kizunaExp = 34;
  data.promoteFlag[0] = true;
  data.artsLevel = 3;
  return pack;
}

int CharaPackData::CalcLimitLevel(int charaId, int levelRank, int lvLimId) {
  const auto chara = DataManager::DmChara().GetCharaStaticData(charaId);
  const auto row = chara ? CharaLevels::RankRow(chara->baseData, levelRank) : nullptr;
  if (!row) return 0;
  const auto release = DataManager::DmChara().GetLevelLimitData(lvLimId);
  // A release raises the cap only from LevelLimitOverRank on: a row limit of 80 with an increase
  // of 5 gives 85 there, but a lower rank keeps its row's limit.
  const bool released = release && levelRank >= CharaParamDefine::LevelLimitOverRank;
  return row->levelLimit + (released ? release->IncreaseMaxLevel() : 0);
}

int CharaPackData::equipClothImageId() const {
  return DataManager::DmChara().ColothId2ImageId(dynamicData->equipClothesId);
}

bool CharaPackData::equipLongSkirt() const {
  return DataManager::DmChara().ClothLongSkirt(dynamicData->equipClothesId);
}

CharaClothStatic::PlayMotionType CharaPackData::equipPlayMotion() const {
  return DataManager::DmChara().ClothPlayMotion(dynamicData->equipClothesId);
}

bool CharaPackData::IsHaveSpAbility() const {
  return staticData && staticData->spAbilityData && staticData->baseData.spAbilityRelPp > 0;
}

bool CharaPackData::IsEnableSpAbility() const {
  // IsHaveSpAbility() comes first because it is false for an invalid pack, whose dynamicData must
  // not be dereferenced.
  return IsHaveSpAbility() && dynamicData->PhotoFrameTotalStep() >= staticData->baseData.spAbilityRelPp;
}

const CharaPromotePreset* CharaPackData::CurrentPromoteStage() const {
  // The number of completed stages is also the index of the next: after 2 stages, the third is at
  // index 2. staticData must be present.
  const int stage = dynamicData->promoteNum;
  return stage < staticData->maxPromoteNum ? &staticData->promoteList.at(stage) : nullptr;
}
