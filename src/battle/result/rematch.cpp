/*
 * Offers to play the quest again from its result and carries that out. OnEnableScene settles the
 * offer and the price, CheckRematch turns a press into s.rematch = -1, and the quest board then
 * calls Start, which runs RunRematch as a flow. The flow checks the price, picks a helper, asks
 * for a battle start and hands the answer to EnterBattle, which sets the next scene. The steps
 * share ResultState: rematch is 0 for no offer, 1 for an open one and -1 for a press.
 */
#include "battle/result/rematch.h"

#include <fmt/format.h>

#include "battle/result/result_rules.h"
#include "battle/rules/snapshot/restart_args.h"
#include "battle/selector/selector_rules.h"
#include "core/scene/scene_manager.h"
#include "core/time/time_manager.h"
#include "data/campaign/data_manager_campaign.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/helper/data_manager_helper.h"
#include "data/item/data_manager_item.h"
#include "data/monthly_pack/data_manager_monthly_pack.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_scenario_args.h"
#include "data/user/data_manager_user_info.h"
#include "data/user/stamina_info.h"
#include "engine/base/random.h"
#include "engine/base/waits.h"
#include "ui/shell/canvas_manager.h"
#include "ui/windows/quest/stamina_recovery_window_ctrl.h"

namespace battle::result {
namespace {

// Drops the time of day, so the pass's end and today are compared as calendar days: 23:59 and
// 00:01 of the next day are 1 apart.
int DayOf(DateTime time) { return (time.Date() - DateTime::Min()).Days(); }

// The first helper set's character, when it is there and valid.
bool Usable(const Shared<HelperPackData>& helper) {
  if (!helper || helper->HelperCharaSetList.empty()) return false;
  const Shared<CharaPackData>& chara = helper->HelperCharaSetList.front().helpChara;
  return chara && !chara->IsInvalid();
}

bool SkipsSeenStories() {
  const auto& options = DataManager::DmUserInfo().optionData;
  return options && options->secondScenarioSkip;
}

}  // namespace

Rematch::Rematch(ResultScreen& screen) : screen_(screen) {
  screen_.gui->RematchBtn->AddOnClickListener(Callback<>(this, &Rematch::CheckRematch));
}

void Rematch::OnEnableScene() {
  if (!screen_.Shows()) return;
  ResultState& s = screen_.s;
  SceneBattleResultArgs& args = screen_.Args();
  const int questId = args.battleArgs.questOneId;
  DataManagerQuest& quests = DataManager::DmQuest();
  const auto pack = quests.GetQuestOnePackData(questId);
  const UserPackData& pass = DataManager::DmMonthlyPack().nowPackData;
  const auto passData = pass.MonthlypackData();
  bool coopDifficult = false;
  if (pack && pack->questGroup &&
      pack->questGroup->QuestGroupCategory == QuestStaticQuestGroup::GroupCategory::CoopDifficult) {
    for (const auto& event : DataManager::DmEvent().GetEventDataList()) {
      if (event->eventId == args.battleArgs.eventId && event->eventCategory == EventCategory::Coop)
        coopDifficult = true;
    }
  }
  const bool offered =
      pack && OffersRematch({.debug = args.debug,
                             .restart = args.restart,
                             .trainingOrPvp = screen_.Training() || screen_.Pvp(),
                             .tutorial = args.battleArgs.tutorialSequence != TutorialUtil::Sequence::INVALID,
                             .restPlays = quests.CalcRestPlayNumByQuestOneId(questId),
                             .hasPass = passData != nullptr,
                             .passGrantsRetry = passData && passData->BattleRetryFlag,
                             .passEndDay = DayOf(pass.EndDatetime),
                             .today = DayOf(TimeManager::Now()),
                             .coopDifficult = coopDifficult});
  s.rematch = offered ? 1 : 0;
  // -1 marks a price in stamina, 0 or more the owned number of a price item. The reset comes
  // before the return for an unknown quest, so no price of an earlier result remains.
  s.rematchOwn = -1;
  s.rematchNeed = 0;
  s.rematchItem.clear();
  GUI& gui = *screen_.gui;
  if (!pack) return;
  const QuestStaticQuestOne& quest = *pack->questOne;
  s.rematchNeed = quest.stamina;
  const bool itemPrice = quest.useItemId >= 1;
  if (itemPrice) {
    s.rematchNeed = quest.useItemNum;
    // Kept at 0 or above, since a negative count would read as the stamina marker.
    s.rematchOwn = std::max(0, DataManager::DmItem().GetUserItemData(quest.useItemId).num);
    const auto item = DataManager::DmItem().GetItemStaticBase(quest.useItemId);
    s.rematchItem = item ? item->GetName() : std::string();
    if (item) gui.RematchItemIcon->SetRawImage(item->GetIconName());
  } else {
    for (const auto& campaign : DataManager::DmCampaign().PresentCampaignQuestStaminaDataList()) {
      // The first campaign with a value of 0 or more that names this quest's chapter sets the
      // price; later ones are not added to it.
      if (campaign->value < 0) continue;
      const bool chapter = std::ranges::any_of(campaign->campaignTargetList, [&](const CampaignTarget& target) {
        return target.TargetType == CampaignTargetType::Chapter && target.TargetId == pack->questChapter->chapterId;
      });
      if (!chapter) continue;
      s.rematchNeed = RematchNeed(quest.stamina, campaign->value, true);
      break;
    }
  }
  gui.RematchItemIcon->GetNode().SetActive(itemPrice);
  gui.RematchStamina->SetActive(!itemPrice);
}

void Rematch::ShowPrice() const {
  const ResultState& s = screen_.s;
  int own = s.rematchOwn;
  // Stamina is worked out for the present moment in each call and not stored, as it recovers while
  // the board is open.
  if (own < 0) {
    const auto& stamina = DataManager::DmUserInfo().staminaInfo;
    own = stamina ? stamina->GetInfoByNow(TimeManager::Now()).stackNum : 0;
  }
  screen_.gui->RematchPrice->SetText(PriceText(own, s.rematchNeed));
}

void Rematch::CheckRematch() {
  ResultState& s = screen_.s;
  // The press is only noted here. A second press finds -1 and is refused by rematch <= 0, as is a
  // press without an offer.
  if (Running() || s.requestNextScene || s.rematch <= 0 || s.page <= 1 || !screen_.gui->Rematch->GetNode().IsActive()) {
    return;
  }
  s.rematch = -1;
}

void Rematch::Start() { screen_.s.requestRematch = screen_.flows.Start(RunRematch()); }

void Rematch::EnterBattle(const SceneBattleResultArgs& args, const QuestOnePackData* pack, const HelperPackData& helper,
                          const QuestStartData& started) {
  const int questId = args.battleArgs.questOneId;
  auto next = MakeShared<SceneBattleArgs>();
  next->difficulty = {};
  next->hash_id = started.hash_id;
  next->waveEnemiesIdList = started.waveEnemiesIdList;
  next->dropItemList = started.drew_items;
  next->startTime = started.startTime;
  next->questOneId = questId;
  next->eventId = 0;
  if (pack) {
    // The event is looked up by the quest's chapter and the first match wins; the id stays 0 when
    // there is none.
    for (const auto& event : DataManager::DmEvent().GetEventDataList()) {
      if (event->eventChapterId != pack->questChapter->chapterId) continue;
      next->eventId = event->eventId;
      break;
    }
  }
  next->selectDeckId = args.battleArgs.selectDeckId;
  next->helper = helper.helper;
  next->attrIndex = 0;
  next->resultNextSceneName = args.battleArgs.resultNextSceneName;
  next->resultNextSceneArgs = args.battleArgs.resultNextSceneArgs;
  next->isQuestNoClear = !(pack && pack->questDynamicOne && pack->questDynamicOne->clearNum > 0);
  SetRestart(*next);

  // The way is built from its end: the battle, the story before it, then the story after the
  // finished battle, each pointing at what was built so far. With both stories the player sees the
  // after story, the before story, then the battle.
  SceneName target = SceneName::SceneBattle;
  Shared<SceneArgs> targetArgs = next;
  const bool played = pack && pack->questDynamicOne && pack->questDynamicOne->playNum > 0;
  if (pack && RematchBeforeStoryApplies(played, SkipsSeenStories()) && !pack->questOne->scenarioBeforeId.empty()) {
    auto story = MakeShared<SceneScenarioArgs>();
    story->scenarioName = pack->questOne->scenarioBeforeId;
    story->questId = questId;
    story->storyType = TellsStory::kBeforeQuest;
    story->nextSceneName = SceneName::SceneBattle;
    story->nextSceneArgs = next;
    target = SceneName::SceneScenario;
    targetArgs = story;
  }
  // Asks whether the battle just finished was a first clear, from its own args; isQuestNoClear
  // above reads the present clear count for the next battle.
  const bool firstClear = !pack || !pack->questDynamicOne || args.battleArgs.isQuestNoClear;
  if (pack && AfterStoryApplies(false, firstClear, SkipsSeenStories()) && !pack->questOne->scenarioAfterId.empty()) {
    auto story = MakeShared<SceneScenarioArgs>();
    story->scenarioName = pack->questOne->scenarioAfterId;
    story->questId = questId;
    story->storyType = TellsStory::kAfterQuest;
    story->nextSceneName = target;
    story->nextSceneArgs = targetArgs;
    target = SceneName::SceneScenario;
    targetArgs = story;
  }
  SceneManager::Instance()->SetNextScene(target, targetArgs);
}

Routine Rematch::RunRematch() {
  ResultState& s = screen_.s;
  // Keeps the args alive through the waits below, even if the screen's state comes to point at
  // another result.
  const Shared<SceneBattleResultArgs> kept = s.resultArgs;
  const SceneBattleResultArgs& args = *kept;
  const int questId = args.battleArgs.questOneId;
  DataManagerQuest& quests = DataManager::DmQuest();
  const auto pack = quests.GetQuestOnePackData(questId);
  if (s.rematchOwn >= 0) {
    if (s.rematchOwn < s.rematchNeed) {
      CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
      window.Setup("確認", fmt::format("{}不足\n\n所需數量　{}", s.rematchItem, s.rematchNeed), PresetType::CLOSE,
                   false);
      window.ForceOpen();
      co_await NextFrame();
      co_await Until([&window] { return window.FinishedClose(); });
      // With 2 items owned and 3 needed, the player is sent on to the follow offer of page 3 and
      // the rematch offer is gone.
      s.page = 3;
      screen_.TouchInFront(true);
      screen_.gui->Rematch->GetNode().SetActive(false);
      co_return;
    }
  } else if (!co_await CanvasManager::HdlStaminaRecoveryWindowCtrl().StaminaCheckAction(questId, 1)) {
    // The stamina did not suffice when it was tested: a recovery made meanwhile needs another press.
    s.rematch = 1;
    co_return;
  }
  co_await NextFrame();

  // From here there is no way back to the offer: page 4 lies past the follow offer, and the
  // outcomes below either leave the result or enter a battle.
  s.page = 4;
  // A refused list leaves none: the helper manager empties it before it asks.
  DataManagerHelper& helpers = DataManager::DmHelper();
  helpers.RequestGetRentalHelper(questId);
  co_await RequestsAnswered();
  std::vector<Shared<HelperPackData>> list = helpers.GetRentalHelperList();
  // After this each entry has a first set with a valid character, which the front() and helpChara
  // reads below rely on.
  std::erase_if(list, [](const Shared<HelperPackData>& helper) { return !Usable(helper); });
  if (list.empty()) {
    s.requestNextScene = true;
    co_return;
  }
  if (pack) {
    // The helper list's order on its first tab, drop bonus first.
    list = selector::TabList(list, 0, &*pack->questOne, selector::QuestDropBonus(*pack->questOne),
                             selector::DrawTieKeys(list, GameRandom()));
  }
  // Tested again because TabList returns a list of its own, which may be empty.
  if (list.empty()) {
    s.requestNextScene = true;
    co_return;
  }
  // Owning the helper keeps set, a reference into it, alive across the wait for the answer.
  const Shared<HelperPackData> helper = list.front();
  const HelperPackData::HelperCharaSet& set = helper->HelperCharaSetList.front();
  DataManagerQuest::BattleHelper chosen{.friendId = helper->friendId, .charaId = set.helpChara->id};
  // An empty photo slot is sent as 0, so the others keep their places: photos {A, none, B} give
  // three ids with 0 in the middle.
  for (const Shared<PhotoPackData>& photo : set.helpPhotoList)
    chosen.photoIdList.push_back(photo ? photo->dataId() : 0);
  quests.RequestActionBattleStart(questId, args.battleArgs.selectDeckId, chosen);
  const bool answered = co_await RequestsAnswered();
  const auto started = quests.LastQuestStartResponse;
  if (!answered || !started) {
    // Without this start's answer there is no battle to build: the result leaves as it would have.
    s.requestNextScene = true;
    co_return;
  }

  // pack may be null here, which EnterBattle tests for; the helper and the answer have been
  // checked above.
  EnterBattle(args, pack.Get(), *helper, *started);
}

}  // namespace battle::result
