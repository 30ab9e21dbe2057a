/*
 * Moves the tutorial from one step to the next: it fills the data managers with what the coming
 * step shows, saves that step on the server and asks for its scene. The rules come from
 * SceneOfStep and LocalDataOf, and this code applies them. The chosen helper is held in memory and
 * also in a preference, so that a restart can recover it. Ordinary requests are switched off for
 * much of the tutorial, and the switch is lifted briefly for each save. Resuming goes through the
 * same path, entered as if the step before had just finished.
 */
#include "data/user/tutorial_util.h"

#include "core/analytics/attribution.h"
#include "core/scene/scene_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/helper/data_manager_helper.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/photo/data_manager_photo.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/data_manager_user_info.h"
#include "data/user/tutorial_steps.h"
#include "engine/base/diagnostics.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "engine/templates/record_asset.h"
#include "engine/templates/resources.h"

namespace TutorialUtil {
namespace {

using enum Sequence;

constexpr int kGrowCharaId = 1;

// Memory of the running game only; the copy that survives a restart is the preference under
// tutorialRestartKey.
struct State {
  int selectHelperCharaId = kNoHelper;
};

// The helper players of the tutorial, by the character that each lends: content, shipped with the client.
struct TutorialHelperNames {
  struct Helper {
    int charaId = 0;
    std::string name;
    RECORD(charaId, name);
  };
  std::vector<Helper> helpers;
  RECORD(helpers);
};
REGISTER_RECORD_ASSET(TutorialHelperNames);
constexpr const char* kHelperNamesPath = "Tutorial/TutorialHelpers";

std::string HelperName(int charaId) {
  const auto table = Resources::Load<RecordAsset<TutorialHelperNames>>(kHelperNamesPath);
  if (!table) return "";
  // A missing table or an unlisted character gives an empty name, and the helper is still offered.
  const auto* known = FindWhere(table->data.helpers, [&](const auto& helper) { return helper.charaId == charaId; });
  return known ? known->name : "";
}

platform::Preferences& Prefs() { return platform::Preferences::Current(); }

std::optional<int> StoredHelper() {
  // The key is tested first so that a missing choice is not confused with a stored number.
  if (!Prefs().HasKey(tutorialRestartKey)) return std::nullopt;
  return Prefs().GetInt(tutorialRestartKey);
}

const CharaPromoteOne* FirstPromotion(int charaId) {
  const Shared<CharaStaticData> chara = DataManager::DmChara().GetCharaStaticData(charaId);
  // Both lists are checked because front() on an empty vector is undefined behaviour.
  if (!chara || chara->promoteList.empty() || chara->promoteList.front().promoteOneList.empty()) return nullptr;
  return &chara->promoteList.front().promoteOneList.front();
}

StepFacts Facts() {
  StepFacts facts{.selectHelperCharaId = SelectHelperCharaId()};
  const auto& quests = DataManager::DmQuest().QuestStaticData->oneDataMap;
  for (const int questId : kTutorialQuests) {
    // A tutorial quest that the master data lacks is left out, and its story scene then opens
    // without a scenario name.
    if (const auto quest = ValueOr(quests, questId)) {
      facts.stories[questId] = {quest->scenarioBeforeId, quest->scenarioAfterId};
    }
  }
  if (const CharaPromoteOne* promotion = FirstPromotion(kGrowCharaId)) facts.dropItemId = promotion->promoteUseItemId;
  return facts;
}

// The driver does not wait for the answer; the gate handles a failure, and a later start opens the step again.
void SaveStep(Sequence step) {
  DataManager& root = *DataManager::Instance();
  // Requests may be off from the step before, so they are let through for this one call and then
  // set to what the new step demands. Sending after the last line would run into the switch during
  // most of the tutorial.
  root.DisableServerRequestByTutorial = false;
  DataManager::DmUserInfo().RequestActionUpdateTutorialStep(step);
  root.DisableServerRequestByTutorial = KeepsRequestsOff(step);
}

void OfferHelpers(std::pair<int, int> pair) {
  DataManagerHelper::HelperList& helpers = DataManager::DmHelper().GetRentalHelperList();
  helpers.clear();
  for (const int id : {pair.first, pair.second}) {
    helpers.push_back(HelperPackData::MakeTutorialDummy(id, HelperName(id)));
  }
  // Writes the state directly and not through SetHelper, so that a default taken from the pair is
  // not stored as the player's choice.
  World::System<State>().selectHelperCharaId = ChooseHelper(pair, SelectHelperCharaId(), StoredHelper());
}

Shared<GachaPackData> MakeTutorialGacha() {
  auto pack = MakeShared<GachaPackData>();
  pack->gachaId = kTutorialGachaId;
  pack->dynamicData = {.gachaId = kTutorialGachaId, .gachaTypeData = {DynamicGachaTypeData{}}};
  GachaStaticData& gacha = *pack->staticData;
  gacha.gachaId = kTutorialGachaId;
  gacha.gachaCategory = GachaCategory::KiraKira;
  gacha.gachaName = "新手教學卡池";
  gacha.banner = "mxanxk9e4abvkbt4kIk9tDxdKW-dtLlDu8";
  gacha.labelTextureName = "mxanxk9e4yIkk9v4kIk9tDxdKCiSU7uDAN";
  // A single draw at the price of 0 stones, which matches the step's free stones being set to 0.
  gacha.typeDataList = {{.lotTime = 1, .useItemId = ItemDef::ITEM_ID_STONE_UNION, .useItemNumber = 0}};
  gacha.InfoDispIdList = {TutorialGuestCharaId};
  gacha.startDatetime = TimeManager::Now();
  gacha.endDatetime = DateTime::Of(2100, 1, 1);
  return pack;
}

}  // namespace

int SelectHelperCharaId() { return World::System<State>().selectHelperCharaId; }

void SetHelper(int helper) {
  World::System<State>().selectHelperCharaId = helper;
  // kNoHelper clears the choice in memory but leaves the preference, which ResumeStoredSequence
  // depends on.
  if (helper > 0) Prefs().SetInt(tutorialRestartKey, helper);
}

// The local data comes first, because it may settle the helper that Facts then reads for the
// scene's arguments. The scene is requested last, when data and step are in place.
void RequestNextSequence(Sequence nowSeq) {
  // Steps follow each other by number. After SCENARIO_05 (14) comes CHARA_GROW (15), which is
  // saved and passed over for HELPER_SELECT_01 (16).
  auto next = static_cast<Sequence>(ToInt(nowSeq) + 1);
  if (next == CHARA_GROW) {
    // No screen of its own: it is saved on the way, so that a resume at 15 goes on to 16 as well.
    SaveStep(CHARA_GROW);
    next = HELPER_SELECT_01;
  }
  UpdateDataManagerByDirect(next);
  const SceneRequest scene = SceneOfStep(next, Facts());
  if (next == DATA_RESET) Prefs().DeleteKey(tutorialRestartKey);
  SaveStep(next);
  PrjUtil::SendAppsFlyerLtvIdByTutorial(nowSeq);
  // After QUEST_GUIDE the next step is END: it is saved, and no scene change is asked for.
  if (scene.name != SceneName::None) SceneManager::Instance()->SetNextScene(scene.name, scene.args);
}

bool IsStoredSequenceOpen() {
  const Sequence step = DataManager::DmUserInfo().tutorialSequence;
  return step != INVALID && step != END;
}

void ResumeStoredSequence() {
  const Sequence step = DataManager::DmUserInfo().tutorialSequence;
  if (!IsStoredSequenceOpen()) {
    SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
  } else if (step == FIRST || step == DATA_RESET) {
    // Nothing of these is left to play.
    RequestNextSequence(step);
  } else {
    // With the choice in memory cleared, ChooseHelper falls back on the stored one if it is on
    // offer.
    SetHelper(kNoHelper);
    // RequestNextSequence adds the 1 again: a stored BATTLE_02 (13) is passed as 12 and opens 13.
    RequestNextSequence(static_cast<Sequence>(ToInt(step) - 1));
  }
}

void UpdateDataManagerByDirect(Sequence seq) {
  const std::optional<StepData> data = LocalDataOf(seq);
  if (!data) return;
  // Must come before the characters, since withHelper replaces the -1 in their list by the helper
  // chosen here.
  if (data->helpers) OfferHelpers(*data->helpers);
  const auto withHelper = [](int id) { return id == kHelperSlot ? SelectHelperCharaId() : id; };

  DataManagerChara& charas = DataManager::DmChara();
  if (!data->charas.empty()) {
    charas.UpdateUserDataByTutorial(
        Select(data->charas, [&](int id) { return CharaPackData::MakeInitial(withHelper(id)); }));
  }
  if (data->masterSkills) {
    charas.UpdateUserDataByTutorial(std::vector{MasterSkillPackData::MakeDummy(kTutorialMasterSkillId)});
  }
  if (data->deck) {
    DataManager::DmDeck().UpdateUserDataByTutorial(kTutorialDeckId, *data->deck, data->deckPhoto,
                                                   kTutorialMasterSkillId);
  }
  if (!data->photos.empty()) DataManager::DmPhoto().UpdateUserDataByTutorial(data->photos);
  if (data->freeStones) {
    // Set rather than added, so that making the data again on a resume ends at the same number.
    DataManager::DmItem().UpdateUserDataByDirect({{ItemDef::ITEM_ID_STONE_FREE, *data->freeStones}},
                                                 DataManagerItem::CalcType::Set);
  }
  if (data->gacha) DataManager::DmGacha().SetGachaPackDataByDirect(MakeTutorialGacha());
}

void UpdateDataManagerByCharaGrow() {
  const Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(kGrowCharaId);
  const CharaPromoteOne* promotion = FirstPromotion(kGrowCharaId);
  // Tested before anything changes, so the promotion is never shown without its cost or the cost
  // taken without it.
  if (!chara || !promotion) {
    LogLine(fmt::format("The growth guide has no character {} with a promotion to show", kGrowCharaId));
    return;
  }
  // Index 0 is the flag of the first entry, the same one whose item and gold are subtracted below.
  chara->dynamicData->promoteFlag.at(0) = true;
  DataManager::DmItem().UpdateUserDataByDirect(
      {{promotion->promoteUseItemId, promotion->promoteUseItemNum}, {ItemDef::ITEM_ID_T_COIN, promotion->costGoldNum}},
      DataManagerItem::CalcType::Subtract);
}

}  // namespace TutorialUtil
