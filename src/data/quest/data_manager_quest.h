// DataManagerQuest: the quest tree, the player's progress on it, and every command about quests.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/domain_manager.h"
#include "data/quest/battle_mission.h"
#include "data/quest/quest_answers.h"
#include "data/quest/quest_one_pack_data.h"
#include "engine/base/routine.h"
#include "net/protocol/event.h"
#include "net/protocol/player.h"

class EnemyStaticData;

class DataManagerQuest : public DomainManager {
 public:
  using DrawItemData = ::DrawItemData;
  using DrawItemTermData = ::DrawItemTermData;
  using QuestDropData = ::QuestDropData;
  using QuestEndData = ::QuestEndData;
  using QuestRestartData = ::QuestRestartData;
  using QuestStartData = ::QuestStartData;
  using WaveTextInfoData = ::WaveTextInfoData;
  using EnemyMap = OrderedMap<int, Shared<EnemyStaticData>>;

  MEMBER_ENUM(BattleEndStatus, INVALID, CLEAR, DEAD, RETIRE);

  // The borrowed character of a battle; all zeros for none.
  struct BattleHelper {
    int friendId = 0;
    int charaId = 0;
    std::vector<std::int64_t> photoIdList;
  };

  // How far a battle has come, as both its end and a continue report it.
  struct BattleRecord {
    int arrivalWave = 0;
    int continueCnt = 0;
    int okawariCnt = 0;
    int maxChainNum = 0;
    int chainCnt = 0;
    int maxDamage = 0;
  };

  // What the quest screens do with an answer. See Upcall.
  struct Screens {
    virtual ~Screens() = default;
    // Moves the quest-skip window on to the result.
    virtual void GoNextSceneByQuestSkip(const std::vector<Protocol::DrewItem>& drewItems);
  };

  static constexpr int kAllChapters = -1;
  static constexpr int kNoPlayLimit = -1;

  using DomainManager::DomainManager;

  // Tables. The routine first waits for the quest parameter files, which stay loaded until Destory.
  Routine InitializeMstData(Ref<MstManager> mstManager, EnemyMap enemyMap);
  void InitializeMstDataInternal(const MstManager& mstManager, const EnemyMap& enemyMap);
  void SetMstDataByEvent();
  // Has the first quest of a special PvP event's chapter announce the event's coin among its drops.
  void AddEventCoin(int eventChapterId, int coinId);
  void Destory();

  // Queries. A quest that the tables do not hold with its group, map and chapter has no pack and is in no list of
  // maps or chapters.
  Shared<QuestOnePackData> GetQuestOnePackData(int questOneId) const;
  Shared<BattleMissionPack> GetBattleMissionPack(int questOneId);
  std::vector<WaveTextInfoData> GetWaveTextInfoDataList(int infoId) const {
    return ValueOr(WaveTextInfoDataListMap, infoId);
  }
  // Ascending.
  std::vector<int> GetPlayableQuestIdList(bool excludeNoClear) const;
  std::vector<int> GetPlayableMapIdList(int chapterId) const;
  std::vector<int> GetPlayableMapIdList(QuestStaticChapter::Category category) const;
  // In the order of their first quests.
  std::vector<int> GetPlayableChapterIdList(QuestStaticChapter::Category category) const;
  // The highest chapter reached that has a hard mode, or else the lowest of the category.
  Shared<QuestStaticChapter> GetChapterByNewestStory(QuestStaticChapter::Category category) const;
  std::vector<int> GetAllClearGroupIdList() const;
  std::vector<int> GetAllClearMapIdList() const;
  // The plays left today, or kNoPlayLimit.
  int CalcRestPlayNumByQuestOneId(int questOneId) const;
  int CalcRestPlayNumByQuestGroupId(int questGroupId) const;
  // True once the chapter's event has been seen.
  bool IsFirstAccessEventByChapterId(int chapterId) const { return finishEventChapterId_.contains(chapterId); }
  int GetContinueStoneNum() const;
  static bool IsCoopQuestGroup(QuestStaticQuestGroup::GroupCategory category);

  // Replaces QuestDynamicData: whoever holds the old one keeps the old progress.
  void UpdateUserDataByServer(const std::vector<Protocol::Quest>& quests);
  void InsertNewList(const std::vector<Protocol::NewFlg>& newFlagList);

  // Battles. The first of each three chooses between the other two, and sends nothing for an unknown quest.
  void RequestActionBattleStart(int questOneId, int deckId, const BattleHelper& helper);
  void RequestActionNormalBattleStart(int questOneId, int deckId, const BattleHelper& helper, bool withoutTavi);
  void RequestCoopBattleStart(int questOneId, int deckId, const BattleHelper& helper);
  void RequestActionBattleEnd(int questOneId, BattleEndStatus endStatus, const std::vector<bool>& battleMissionResult,
                              int finishTurnNum, const BattleRecord& record);
  void RequestActionNormalBattleEnd(int questOneId, BattleEndStatus endStatus,
                                    const std::vector<bool>& battleMissionResult, int finishTurnNum,
                                    const BattleRecord& record);
  void RequestCoopBattleEnd(int questOneId, BattleEndStatus endStatus, const std::vector<bool>& battleMissionResult,
                            int finishTurnNum, const BattleRecord& record);
  void RequestActionBattleContinue(int questOneId, const BattleRecord& record);
  void RequestActionStoryOnlyQuestStart(int questOneId);
  void RequestActionStoryOnlyQuestEnd(int questOneId);
  void RequestActionBattleRestartCheck(std::int64_t hash_id);
  void RequestActionBattleRestart(int restart_type);
  void RequestActionQuestSkip(int quest_id, int deck_id, int friend_id, int skip_num, int pelkastatus);

  // The other commands. Those that name a group or map send nothing when it has no fitting quest.
  void RequestGetUserQuestInfo();
  void RequestActionUpdateFinishChapterEvent(int chapterId);
  void RequestStorySkip(int questId, int storyType);
  void RequestActionQuestLimitRecoveryByQuestOne(int questOneId);
  void RequestActionQuestLimitRecoveryByQuestGroup(int questGroupId);
  void RequestOpenQuestByItem(int mapId);
  void RequestActionUpdateLastPlayQuestByOne(int questOneId);
  void RequestActionUpdateLastPlayQuestByMap(int questMapId);

  // Never empty handles; both hold nothing until the tables are built.
  Shared<::QuestStaticData> QuestStaticData = MakeShared<::QuestStaticData>();
  Shared<::QuestDynamicData> QuestDynamicData = MakeShared<::QuestDynamicData>();
  std::unordered_map<int, std::vector<WaveTextInfoData>> WaveTextInfoDataListMap;

  // A request empties its answer, so one that is still empty afterwards has failed. A continue and the end of a
  // story-only quest leave the last end in place.
  Shared<QuestStartData> LastQuestStartResponse;
  Shared<QuestEndData> LastQuestEndResponse;
  Shared<QuestRestartData> LastQuestRestartResponse;

 private:
  std::vector<Shared<QuestOnePackData>> PlayablePacks() const;
  bool IsAllClear(const QuestStaticQuestGroup& group) const;
  int TodayClearNum(int questOneId) const;
  void RefreshClearFlags(BattleMissionPack& pack) const;
  std::int64_t SessionId() const { return LastQuestStartResponse ? LastQuestStartResponse->hash_id : 0; }
  void AddFinishedChapterEvents(const std::vector<Protocol::NewFlg>& flags);
  void QuestEndUpdate(const std::vector<Protocol::Quest>& quests, int questId, int endType);

  void CbQuestCmd(const QuestCmd& cmd);
  void CbQuestStartCmd(const QuestStartCmd& cmd);
  void CbCoopStartCmd(const CoopStartCmd& cmd);
  void CbQuestEndCmd(const QuestEndCmd& cmd);
  void CbCoopEndCmd(const CoopEndCmd& cmd);
  void CbQuestRestartCheckCmd(const QuestReStartCheckCmd& cmd);
  void CbQuestSkipCmd(const QuestSkipCmd& cmd);
  void CbQuestLimitRecovery(const QuestLimitRecoveryCmd& cmd);
  void CbQuestOpen(const QuestOpenCmd& cmd);
  void CbOptionSetCmd(const OptionSetCmd& cmd);
  void CbNewFlgUpdateCmd(const NewFlgUpdateCmd& cmd);

  std::unordered_map<int, Shared<BattleMissionPack>> battleMissionPacks_;
  std::vector<std::string> loadAssetQuestparamList_;
  std::unordered_set<int> finishEventChapterId_;
};
