// The start of a quest's battle from the battle selector: the party rule, the entry item or the stamina, the start
// request, and the hand-off to the battle through its before-story.
#include "battle/rules/snapshot/restart_args.h"
#include "battle/selector/scene_battle_selector.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/item/data_manager_item.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_scenario_args.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/waits.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/quest/stamina_recovery_window_ctrl.h"

namespace {

// The partner, whom a NoTavi quest leaves out of the battle, with her other forms.
constexpr int kPartnerCharaId = 1;

int EventOfChapter(int chapterId) {
  for (const Shared<EventData>& event : DataManager::DmEvent().GetEventDataList()) {
    if (event->eventChapterId == chapterId) return event->eventId;
  }
  return 0;
}

}  // namespace

DataManagerQuest::BattleHelper SceneBattleSelector::ChosenHelper() const {
  DataManagerQuest::BattleHelper helper;
  if (selectHelper) {
    helper.friendId = selectHelper->friendId;
    if (const CharaPackData* chara = selector::CharaOfSet(*selectHelper, selectAttrIndex)) helper.charaId = chara->id;
    if (selectAttrIndex >= 0 && selectAttrIndex < static_cast<int>(selectHelper->HelperCharaSetList.size())) {
      helper.photoIdList = selector::HelperPhotoIds(selectHelper->HelperCharaSetList[selectAttrIndex])
                               .value_or(std::vector<std::int64_t>{});
    }
  }
  return helper;
}

void SceneBattleSelector::FillBattleArgs(const QuestStartData& start, const QuestOnePackData& qopd,
                                         const PartyEditor::EditResultData& erd) {
  SceneBattleArgs& args = *sceneBattleArg;
  args.oppUser = nullptr;
  args.difficulty = {};
  args.pvpBoard.clear();
  args.hash_id = start.hash_id;
  args.questOneId = QuestId();
  args.waveEnemiesIdList = start.waveEnemiesIdList;
  args.dropItemList = start.drew_items;
  args.startTime = start.startTime;
  args.eventId = EventOfChapter(qopd.questChapter->chapterId);
  args.selectDeckId = erd.currentDeckId;
  args.helper = erd.helperData ? erd.helperData->helper : nullptr;
  args.attrIndex = selectAttrIndex;
  args.resultNextSceneName = bsArgs->menuBackSceneName;
  args.resultNextSceneArgs = selector::ResultNextSceneArgs(*bsArgs);
  args.isQuestNoClear = !qopd.questDynamicOne || qopd.questDynamicOne->clearNum == 0;
  args.trainingTurn = 0;
}

Routine SceneBattleSelector::RequestBattleStart() {
  if (IsTutorial()) {
    RequestNextScene(SceneName::SceneBattle, sceneBattleArg);
    co_return;
  }
  // The editor enters its to-battle mode once this callback has returned; only then can the start give up.
  co_await NextFrame();
  const Shared<QuestOnePackData> qopd = DataManager::DmQuest().GetQuestOnePackData(QuestId());
  if (!qopd) {
    CancelBattleStart();
    IERequestBattleStart = {};
    co_return;
  }
  const PartyEditor::EditResultData erd = Editor().GetEditResultData();
  const QuestStaticQuestOne& quest = *qopd->questOne;

  if (quest.QuestCategory == QuestStaticQuestOne::QuestOneCategory::NoTavi &&
      !selector::PassesPartnerRule(erd.editDeck, erd.currentDeckId,
                                   [](int id) { return DataManager::DmChara().CheckSameChara(kPartnerCharaId, id); })) {
    co_await Tell("錯誤", "隊伍中請編入可以參與戰鬥的朋友");
    CancelBattleStart();
    IERequestBattleStart = {};
    co_return;
  }

  if (quest.useItemId > 0) {
    const ItemData owned = DataManager::DmItem().GetUserItemData(quest.useItemId);
    if (owned.num < quest.useItemNum) {
      const std::string name = owned.staticData ? owned.staticData->GetName() : std::string();
      co_await Tell("確認", selector::ItemShortageMessage(name, quest.useItemNum));
      CancelBattleStart();
      IERequestBattleStart = {};
      co_return;
    }
  } else if (!co_await CanvasManager::HdlStaminaRecoveryWindowCtrl().StaminaCheckAction(QuestId(), 1)) {
    // Short, whether it has been refilled or not: after a refill the player presses again.
    CancelBattleStart();
    IERequestBattleStart = {};
    co_return;
  }

  const DataManagerQuest::BattleHelper helper = ChosenHelper();
  DataManager::DmQuest().RequestActionBattleStart(QuestId(), erd.currentDeckId, helper);
  // A refused start has charged nothing; the party editor takes over again.
  if (!co_await RequestsAnswered() || !DataManager::DmQuest().LastQuestStartResponse) {
    CancelBattleStart();
    IERequestBattleStart = {};
    co_return;
  }
  const QuestStartData& start = *DataManager::DmQuest().LastQuestStartResponse;

  FillBattleArgs(start, *qopd, erd);

  const bool playedBefore = qopd->questDynamicOne && qopd->questDynamicOne->playNum > 0;
  const Shared<UserOptionData> options = DataManager::DmUserInfo().optionData;
  const bool skipsReplays = options && options->secondScenarioSkip;
  // The start has been charged: from here a quit, during the before-story too, leaves a battle for the title to resume.
  battle::SetRestart(*sceneBattleArg);
  playScenarioName = playedBefore && skipsReplays ? std::string() : quest.scenarioBeforeId;
  if (playScenarioName.empty()) {
    RequestNextScene(SceneName::SceneBattle, sceneBattleArg);
    co_return;
  }
  auto story = MakeShared<SceneScenarioArgs>();
  story->scenarioName = playScenarioName;
  story->nextSceneName = SceneName::SceneBattle;
  story->questId = QuestId();
  story->storyType = TellsStory::kBeforeQuest;
  story->nextSceneArgs = sceneBattleArg;
  requestNextScene = SceneName::SceneBattle;
  RequestScene({SceneName::SceneScenario, story});
}
