// The commands that start, continue, end, resume and skip a quest.
#include "core/analytics/attribution.h"
#include "core/prj_util.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/event/data_manager_event.h"
#include "data/helper/data_manager_helper.h"
#include "data/purchase/data_manager_purchase.h"
#include "data/quest/data_manager_quest.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "data/training/data_manager_training.h"
#include "net/typed_command.h"

namespace {

constexpr int kEndTypeClear = ToInt(DataManagerQuest::BattleEndStatus::CLEAR);
// BattleEndStatus has no name for this value: a continue travels as an end command but does not
// finish the battle.
constexpr int kEndTypeContinue = 4;
// One bit for each of the three battle missions, in the layout that MissionMask builds.
constexpr int kAllMissions = 0b111;
// A story needs no party, but its start has to name one.
constexpr int kStoryDeckId = 1;

// An unknown deck yields 0 and does not hold back the command that asked for the value.
int PelkaStatus(int deckId, bool withoutTavi) {
  const auto deck = DataManager::DmDeck().GetUserDeckById(deckId);
  return deck ? deck->CalcDeckPelkaStatusWithPhoto(withoutTavi) : 0;
}

// Mission i sets bit i, so {true, false, true} becomes 1 + 4 = 5. These are the same bits that
// QuestDynamicQuestOne::UpdateByServer reads back out of the server's eval, so the order of the
// missions must stay the same on both sides.
int MissionMask(const std::vector<bool>& achieved) {
  int mask = 0;
  for (int i = 0; i < Count(achieved); ++i) mask |= int{achieved[i]} << i;
  return mask;
}

// Gives an empty handle if either the quest or its group is missing, which the callers take as the
// sign to send nothing.
Shared<QuestStaticQuestGroup> GroupOf(const QuestStaticData& tree, int questOneId) {
  const auto quest = ValueOr(tree.oneDataMap, questOneId);
  return quest ? ValueOr(tree.groupDataMap, quest->questGroupId) : nullptr;
}

template <class Cmd>
Shared<Cmd> CreateEnd(int questOneId, int endType, int missionMask, int turnNum, std::int64_t sessionId,
                      const DataManagerQuest::BattleRecord& record) {
  // Both end commands take their arguments in this one order. Nearly all are plain integers, so
  // swapping two of them would still compile and would send wrong values.
  return Cmd::Create(questOneId, endType, missionMask, turnNum, sessionId, record.arrivalWave, record.continueCnt,
                     record.okawariCnt, record.maxChainNum, record.chainCnt, record.maxDamage);
}

template <class Response>
Shared<QuestStartData> ReadStart(const Response& answer) {
  // The values are matched to the fields of QuestStartData by position, so reordering that struct
  // means reordering this list.
  return Share(QuestStartData{answer.hash_id, answer.drew_items, answer.enemies,
                              PrjUtil::ConvertTimeToDateTime(answer.start_time)});
}

template <class Response>
Shared<QuestEndData> ReadEnd(const Response& answer, bool isCharaScenario) {
  // The iterator-pair constructor of the vector turns each drew_items entry into a QuestDropData,
  // whose constructor is explicit. The character story flag comes from the caller, since the two
  // kinds of end fill it differently.
  return Share(
      QuestEndData{.QuestResult = answer.result_quest,
                   .Quests = answer.quests,
                   .IsCharaScenario = isCharaScenario,
                   .DropItemDataList = std::vector<QuestDropData>(answer.drew_items.begin(), answer.drew_items.end()),
                   .MovePresentBox = answer.item_presentbox != 0,
                   .KizunaBonus = answer.kizuna_bonuspoint});
}

}  // namespace

// Without the shell, as in a test of the data room, nobody shows the result.
void DataManagerQuest::Screens::GoNextSceneByQuestSkip(const std::vector<Protocol::DrewItem>& /*drewItems*/) {}

void DataManagerQuest::RequestActionBattleStart(int questOneId, int deckId, const BattleHelper& helper) {
  const auto group = GroupOf(*QuestStaticData, questOneId);
  if (!group) return;
  if (IsCoopQuestGroup(group->QuestGroupCategory)) {
    RequestCoopBattleStart(questOneId, deckId, helper);
    return;
  }
  // The at() cannot throw here, because GroupOf has already found this quest in the same map.
  const auto category = QuestStaticData->oneDataMap.at(questOneId)->QuestCategory;
  RequestActionNormalBattleStart(questOneId, deckId, helper, category == QuestStaticQuestOne::QuestOneCategory::NoTavi);
}

void DataManagerQuest::RequestActionNormalBattleStart(int questOneId, int deckId, const BattleHelper& helper,
                                                      bool withoutTavi) {
  // Until the answer arrives SessionId() returns 0, so a continue or an end has to wait for the
  // start callback to carry the right session.
  LastQuestStartResponse = nullptr;
  DataManager::ServerRequest(QuestStartCmd::Create(questOneId, deckId, helper.friendId, helper.charaId,
                                                   PelkaStatus(deckId, withoutTavi), helper.photoIdList),
                             {this, &DataManagerQuest::CbQuestStartCmd});
}

void DataManagerQuest::RequestCoopBattleStart(int questOneId, int deckId, const BattleHelper& helper) {
  LastQuestStartResponse = nullptr;
  // Without co-op information both the time and the event id go out as 0, and the start is still
  // sent.
  const auto coop = DataManager::DmEvent().LastCoopInfo;
  DataManager::ServerRequest(
      CoopStartCmd::Create(questOneId, deckId, helper.friendId, helper.charaId, PelkaStatus(deckId, false),
                           helper.photoIdList, coop ? coop->InfoGetTime : 0, coop ? coop->EventId : 0),
      {this, &DataManagerQuest::CbCoopStartCmd});
}

void DataManagerQuest::RequestActionStoryOnlyQuestStart(int questOneId) {
  // An empty helper means all zeros and no photos. The story shares the callback of a normal
  // start, so it also becomes the last played quest where its category remembers one.
  RequestActionNormalBattleStart(questOneId, kStoryDeckId, {}, false);
}

void DataManagerQuest::CbQuestStartCmd(const QuestStartCmd& cmd) {
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
  LastQuestStartResponse = ReadStart(*cmd.GetResponse());
  // Sends a second command from within the callback, so a quest is remembered only after its start
  // was answered. The co-op callback has no such step.
  RequestActionUpdateLastPlayQuestByOne(cmd.GetRequest().quest_id);
}

void DataManagerQuest::CbCoopStartCmd(const CoopStartCmd& cmd) {
  DataManager::UpdateUserAssetByAssets(cmd.GetResponse()->assets);
  LastQuestStartResponse = ReadStart(*cmd.GetResponse());
}

void DataManagerQuest::RequestActionBattleEnd(int questOneId, BattleEndStatus endStatus,
                                              const std::vector<bool>& battleMissionResult, int finishTurnNum,
                                              const BattleRecord& record) {
  const auto group = GroupOf(*QuestStaticData, questOneId);
  if (!group) return;
  // This has to make the same choice as RequestActionBattleStart, so that a battle ends with the
  // same kind of command it began with.
  if (IsCoopQuestGroup(group->QuestGroupCategory)) {
    RequestCoopBattleEnd(questOneId, endStatus, battleMissionResult, finishTurnNum, record);
  } else {
    RequestActionNormalBattleEnd(questOneId, endStatus, battleMissionResult, finishTurnNum, record);
  }
}

void DataManagerQuest::RequestActionNormalBattleEnd(int questOneId, BattleEndStatus endStatus,
                                                    const std::vector<bool>& battleMissionResult, int finishTurnNum,
                                                    const BattleRecord& record) {
  LastQuestEndResponse = nullptr;
  // The session id is read from the last start, or from the last restart check, which puts the
  // checked id in the same place.
  DataManager::ServerRequest(CreateEnd<QuestEndCmd>(questOneId, ToInt(endStatus), MissionMask(battleMissionResult),
                                                    finishTurnNum, SessionId(), record),
                             {this, &DataManagerQuest::CbQuestEndCmd});
}

void DataManagerQuest::RequestCoopBattleEnd(int questOneId, BattleEndStatus endStatus,
                                            const std::vector<bool>& battleMissionResult, int finishTurnNum,
                                            const BattleRecord& record) {
  LastQuestEndResponse = nullptr;
  DataManager::ServerRequest(CreateEnd<CoopEndCmd>(questOneId, ToInt(endStatus), MissionMask(battleMissionResult),
                                                   finishTurnNum, SessionId(), record),
                             {this, &DataManagerQuest::CbCoopEndCmd});
}

void DataManagerQuest::RequestActionBattleContinue(int questOneId, const BattleRecord& record) {
  // Missions and turns are sent as 0 because the battle is still going on. The answer takes the
  // usual end path, so assets and progress are updated and LastQuestEndResponse is overwritten
  // once it arrives.
  DataManager::ServerRequest(CreateEnd<QuestEndCmd>(questOneId, kEndTypeContinue, 0, 0, SessionId(), record),
                             {this, &DataManagerQuest::CbQuestEndCmd});
}

void DataManagerQuest::RequestActionStoryOnlyQuestEnd(int questOneId) {
  // A story has no battle to measure, so it reports a clear with all three missions achieved, zero
  // turns and an empty record.
  DataManager::ServerRequest(CreateEnd<QuestEndCmd>(questOneId, kEndTypeClear, kAllMissions, 0, SessionId(), {}),
                             {this, &DataManagerQuest::CbQuestEndCmd});
}

void DataManagerQuest::CbQuestEndCmd(const QuestEndCmd& cmd) {
  const auto answer = cmd.GetResponse();
  DataManager::UpdateUserAssetByAssets(answer->assets);
  LastQuestEndResponse = ReadEnd(*answer, answer->chara_scenario != 0);
  // The quest and end type are taken from the request, which lets QuestEndUpdate tell a clear from
  // a continue or a defeat that came through this same callback.
  QuestEndUpdate(answer->quests, cmd.GetRequest().quest_id, cmd.GetRequest().end_type);
}

void DataManagerQuest::CbCoopEndCmd(const CoopEndCmd& cmd) {
  const auto answer = cmd.GetResponse();
  DataManager::UpdateUserAssetByAssets(answer->assets);
  // For a co-op end IsCharaScenario is fixed to false.
  LastQuestEndResponse = ReadEnd(*answer, false);
  QuestEndUpdate(answer->quests, cmd.GetRequest().quest_id, cmd.GetRequest().end_type);
}

void DataManagerQuest::QuestEndUpdate(const std::vector<Protocol::Quest>& quests, int questId, int endType) {
  DataManager::DmHelper().ClearRentalHelperNextResetTime();
  // The merge has to come before the lookup below, which needs the clear count as it stands after
  // this quest.
  for (const auto& quest : quests) QuestDynamicData->Merge(quest);
  DataManager::DmPurchase().UpdateBadgeDispLimitedTime(quests, questId);

  const auto progress = QuestDynamicData->Find(questId);
  // A count of exactly 1 after a clear marks the first clear: going from 0 to 1 passes, while a
  // replay that raises it to 2 returns here. A continue or a defeat stops at the end type,
  // whatever the count.
  if (endType != kEndTypeClear || !progress || progress->clearNum != 1) return;
  // Only quests listed as releasing a mode are reported to analytics; for the others the search
  // gives null.
  const auto* release = FindWhere(DataManager::DmServerMst().ModeReleaseDataList,
                                  [questId](const auto& mode) { return mode.QuestId == questId; });
  if (release) PrjUtil::SendAppsFlyerLtvIdByQuestClear(release->Category);
}

void DataManagerQuest::RequestActionBattleRestartCheck(std::int64_t hash_id) {
  LastQuestRestartResponse = nullptr;
  DataManager::ServerRequest(QuestReStartCheckCmd::Create(hash_id), {this, &DataManagerQuest::CbQuestRestartCheckCmd});
}

void DataManagerQuest::CbQuestRestartCheckCmd(const QuestReStartCheckCmd& cmd) {
  LastQuestRestartResponse = Share(QuestRestartData{cmd.GetResponse()->error_type, cmd.GetResponse()->questing});
  // The resumed battle has to continue and end under the session id that was checked.
  LastQuestStartResponse =
      Share(QuestStartData{.hash_id = cmd.GetRequest().hash_id, .startTime = PrjUtil::ConvertTimeToDateTime(0)});
  // The training manager gets the same id, without a look at which kind of battle it belongs to.
  DataManager::DmTraining().UpdateLastTrainingStartResponse(cmd.GetRequest().hash_id);
}

void DataManagerQuest::RequestActionBattleRestart(int restart_type) {
  // No callback is registered, so the answer changes nothing in this class.
  DataManager::ServerRequest(QuestReStartCmd::Create(restart_type));
}

void DataManagerQuest::RequestActionQuestSkip(int quest_id, int deck_id, int friend_id, int skip_num, int pelkastatus) {
  // Unlike the battle starts, a skip takes the pelka status from the caller instead of working it
  // out from the deck.
  DataManager::ServerRequest(QuestSkipCmd::Create(quest_id, deck_id, friend_id, skip_num, pelkastatus),
                             {this, &DataManagerQuest::CbQuestSkipCmd});
}

void DataManagerQuest::CbQuestSkipCmd(const QuestSkipCmd& cmd) {
  const auto answer = cmd.GetResponse();
  DataManager::UpdateUserAssetByAssets(answer->assets);
  // The screen is called before the progress is merged, so at this moment QuestDynamicData still
  // holds the counts from before the skip. It gets the drops directly, because a skip does not
  // fill LastQuestEndResponse.
  Upcall<Screens>::Get().GoNextSceneByQuestSkip(answer->drew_items);
  // A skip request has no end type of its own and counts as a clear.
  QuestEndUpdate(answer->quests, cmd.GetRequest().quest_id, kEndTypeClear);
}
