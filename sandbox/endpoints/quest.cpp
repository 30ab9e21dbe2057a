// Quest progress, the quests that are only a story, and what becomes of a battle that was interrupted.
#include "data/item/item_def.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_quest.h"
#include "engine/base/codecs.h"
#include "sandbox/rules/arena_battles.h"
#include "sandbox/rules/battles.h"
#include "sandbox/rules/helpers.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/photo_bonuses.h"
#include "sandbox/rules/quests.h"

namespace sandbox {
namespace {

constexpr int kGiveUp = 0;
constexpr int kOtherBattleError = 1;
constexpr int kEndTypeClear = 1;
constexpr int kEndTypeLose = 2;
constexpr int kEndTypeRetire = 3;
constexpr int kEndTypeContinue = 4;
constexpr int kEveryMission = 0b111;
constexpr int kBeforeStory = 1;
constexpr int kAfterStory = 2;
// The story archive's replay of a quest's story.
constexpr int kReplay = 0;
constexpr int kLeastHash = 1;
constexpr int kHashesEnd = 1'000'000'000;

const MstQuestQuestoneData& QuestRow(Call& call, int questId) {
  const MstQuestQuestoneData* row = call.server.master.Find(&MstQuestQuestoneData::questOneId, questId);
  Require(row != nullptr, "沒有這個關卡");
  return *row;
}

void StartStory(Call& call, const QuestStartRequest& request, QuestStartResponse& response) {
  QuestState& state = call.GetAccount().quest;
  state.started_story = request.quest_id;
  state.started_story_hash = response.hash_id = call.server.random.Range(kLeastHash, kHashesEnd);
  response.start_time = call.now;
}

void CloseBattle(QuestState& state) {
  state.running_battle = 0;
  state.running_quest = 0;
  state.running_deck = 0;
  state.running_drops.clear();
  state.running_stamina = 0;
  state.running_friend = 0;
  state.running_continues = 0;
  state.running_begun = false;
  state.running_start = {};
  state.running_answer = {};
  state.running_party.clear();
}

// Ends the battle under way unpaid. One that was never begun, whose start's answer never reached the player, gives
// back the stamina or the quest's item that its start took, so that the battle played instead costs once.
void GiveUpBattle(Call& call) {
  QuestState& state = call.GetAccount().quest;
  if (state.running_battle != 0 && !state.running_begun) {
    const MstQuestQuestoneData* quest = call.server.master.Find(&MstQuestQuestoneData::questOneId, state.running_quest);
    if (quest && quest->useItemId != 0) {
      Grant(call, quest->useItemId, quest->useItemNum);
    } else if (state.running_stamina > 0) {
      RecoverStamina(call);
      call.GetHoldings().player.stamina += state.running_stamina;
    }
    std::erase_if(state.lost_battles, [&](const LostBattle& lost) { return lost.quest_id == state.running_quest; });
    state.lost_battles.push_back({state.running_quest, state.running_answer});
  }
  CloseBattle(state);
}

// What the battle's drops are drawn for: its friends with their photos.
std::string PartyDigest(const std::vector<PocketedFriend>& friends) {
  std::string text;
  for (const PocketedFriend& member : friends) text += ToJson(member.chara) + ToJson(member.photos);
  return Md5Hex(text);
}

// The stamina, or the quest's own item instead, is taken once here; the battle keeps what it took for a loss to
// give back.
void StartBattle(Call& call, const MstQuestQuestoneData& quest, const QuestStartRequest& request,
                 QuestStartResponse& response) {
  Require(!IsDailyLimitSpent(call, quest), "今天的挑戰次數已用完");
  QuestState& state = call.GetAccount().quest;
  const std::int64_t earlier = state.running_battle;
  GiveUpBattle(call);
  RecoverStamina(call);
  state.running_stamina = 0;
  if (quest.useItemId != 0) {
    Charge(call, quest.useItemId, quest.useItemNum);
  } else {
    PlayerInfo& player = call.GetHoldings().player;
    const int cost = StaminaCost(call, quest);
    Require(player.stamina >= cost, "體力不足");
    player.stamina -= cost;
    state.running_stamina = cost;
  }
  const auto friends = FriendsOfTheBattle(call, request.deck_id, request.friend_id, request.helper_chara_id);
  const std::string party = PartyDigest(friends);
  const auto lost = std::ranges::find(state.lost_battles, request.quest_id, &LostBattle::quest_id);
  if (lost != state.lost_battles.end()) {
    // The player never saw that battle: a new draw, for this party or another, would let a lost answer choose the
    // drops.
    response.hash_id = lost->answer.hash_id;
    response.enemies = lost->answer.enemies;
    response.drew_items = lost->answer.drew_items;
    state.lost_battles.erase(lost);
  } else {
    std::int64_t hash = 0;
    while (hash == 0 || hash == earlier) hash = call.server.random.Range(kLeastHash, kHashesEnd);
    response.hash_id = hash;
    response.enemies = DrawWaves(call, request.quest_id);
    response.drew_items = DrawBattleDrops(call, quest, friends, response.enemies);
  }
  state.running_battle = response.hash_id;
  response.start_time = call.now;
  state.running_quest = request.quest_id;
  state.running_deck = request.deck_id;
  state.running_drops = response.drew_items;
  state.running_friend = request.friend_id;
  state.running_continues = 0;
  state.running_start = request;
  state.running_start._tm_ = 0;
  state.running_start.account.clear();
  state.running_answer = {.hash_id = response.hash_id, .drew_items = response.drew_items, .enemies = response.enemies};
  state.running_party = party;
}

// Gold, experience and bond for the clear of a battle, the drops that were drawn at its start, and the friend points of
// its helper.
void GrantClear(Call& call, const MstQuestQuestoneData& quest, QuestEndResponse& response) {
  QuestState& state = call.GetAccount().quest;
  response.kizuna_bonuspoint = GrantClearRewards(call, quest, state.running_deck, 1);
  for (const DrewItem& drop : state.running_drops) Grant(call, drop.item_id, drop.item_num);
  response.drew_items = state.running_drops;
  // The borrowed helper's friend points; a quest's own helpers are no players and lend for nothing.
  if (state.running_friend >= kFirstPoolFriendId) {
    Grant(call, ItemDef::ITEM_ID_FRIEND_POINT, FriendPointsOf(call, state.running_friend));
  }
}

// The same end of the battle that ended last, sent anew (its answer was lost and the game asks again after a
// restart): the answer it was given.
bool IsRepeatedEnd(const QuestState& state, const QuestEndRequest& request) {
  return state.ended_battle != 0 && request.hash_id == state.ended_battle && request.quest_id == state.ended_quest &&
         request.end_type == state.ended_type;
}

// Keeps the answer of the end that closed the battle, with the records that it changed.
void KeepEndAnswer(Call& call, const QuestEndRequest& request, const QuestEndResponse& response) {
  QuestState& state = call.GetAccount().quest;
  state.ended_battle = request.hash_id;
  state.ended_quest = request.quest_id;
  state.ended_type = request.end_type;
  state.ended_answer = response;
  call.ReportChanges(state.ended_answer.assets);
}

void EndBattle(Call& call, const MstQuestQuestoneData& quest, const QuestEndRequest& request,
               QuestEndResponse& response) {
  QuestState& state = call.GetAccount().quest;
  if (state.running_battle == 0 && IsRepeatedEnd(state, request)) {
    const std::int64_t serverTime = response.server_time;
    response = state.ended_answer;
    response.server_time = serverTime;
    return;
  }
  Require(
      state.running_battle != 0 && request.hash_id == state.running_battle && request.quest_id == state.running_quest,
      "關卡尚未開始");
  response.result_quest = request.end_type;
  switch (request.end_type) {
    case kEndTypeContinue:
      Require(quest.continueImpossible == 0, "這個關卡不能接關");
      // A battle that resumes after a restart goes back to the turn before its continue, and sends the same continue
      // again, under the same count: it is paid for once.
      state.running_begun = true;
      if (request.continue_cnt > state.running_continues) {
        Charge(call, ItemDef::ITEM_ID_STONE_UNION, call.server.master.Rows<MstAppConfig>().at(0).continueStone);
        state.running_continues = request.continue_cnt;
      }
      return;
    case kEndTypeClear:
      response.item_presentbox = RecordPlayedClear(call, request.quest_id, request.eval & kEveryMission);
      GrantClear(call, quest, response);
      break;
    case kEndTypeLose:
    case kEndTypeRetire: {
      const MstQuestChapterData& chapter = ChapterOf(call, quest);
      const int ratio =
          request.end_type == kEndTypeLose ? chapter.loseReturnStaminaratio : chapter.retireReturnStaminaratio;
      RecoverStamina(call);
      call.GetHoldings().player.stamina += ReturnedStamina(state.running_stamina, ratio);
      break;
    }
    default:
      Refuse("結束種類不正確");
  }
  CloseBattle(state);
  UpdateQuests(call);
  response.quests = state.progress;
  KeepEndAnswer(call, request, response);
}

void OnQuest(Call& call, const QuestRequest&, QuestResponse& response) {
  UpdateQuests(call);
  response.quests = call.GetAccount().quest.progress;
}
SERVE(Quest);

void OnQuestStart(Call& call, const QuestStartRequest& request, QuestStartResponse& response) {
  // The game names the helper's photos, one for each of her pockets at most; the battle keeps the start as it came.
  if (Count(request.photo_id_List) > kPhotoPockets) RefuseMalformed();
  const MstQuestQuestoneData& quest = QuestRow(call, request.quest_id);
  UpdateQuests(call);
  Require(FindProgress(call, request.quest_id) != nullptr, "關卡尚未開放");
  Require(!IsShutByKey(call, quest), "需要鑰匙才能開放");
  if (quest.storyOnly != 0) return StartStory(call, request, response);
  StartBattle(call, quest, request, response);
}
SERVE(QuestStart);

// Only the end of the story last started counts, and only once: its rewards can never come twice.
void EndStory(Call& call, const QuestEndRequest& request, QuestEndResponse& response) {
  QuestState& state = call.GetAccount().quest;
  Require(request.end_type == kEndTypeClear, "故事關卡只能通關");
  Require(state.started_story_hash != 0 && request.hash_id == state.started_story_hash &&
              request.quest_id == state.started_story,
          "關卡尚未開始");
  state.started_story = 0;
  state.started_story_hash = 0;
  response.item_presentbox = RecordPlayedClear(call, request.quest_id, request.eval & kEveryMission);
  response.result_quest = kEndTypeClear;
  response.quests = call.GetAccount().quest.progress;
}

void OnQuestEnd(Call& call, const QuestEndRequest& request, QuestEndResponse& response) {
  const MstQuestQuestoneData& quest = QuestRow(call, request.quest_id);
  if (quest.storyOnly != 0) return EndStory(call, request, response);
  EndBattle(call, quest, request, response);
}
SERVE(QuestEnd);

// Told for the record only; nothing changes. The story archive's replays tell of theirs as of neither story.
void OnStorySkip(Call& call, const StorySkipRequest& request, StorySkipResponse&) {
  Require(call.server.master.Find(&MstQuestQuestoneData::questOneId, request.quest_id) != nullptr, "沒有這個關卡");
  Require(request.story_type == kBeforeStory || request.story_type == kAfterStory || request.story_type == kReplay,
          "故事種類不正確");
}
SERVE(StorySkip);

// The dojo's run and PvP's battles run beside the quest's, and the stored battle may be any of them.
// A check that names the battle under way tells that the player has had its start.
void OnQuestReStartCheck(Call& call, const QuestReStartCheckRequest& request, QuestReStartCheckResponse& response) {
  Account& account = call.GetAccount();
  const std::int64_t running = account.quest.running_battle;
  if (running != 0 && request.hash_id == running) account.quest.running_begun = true;
  MarkArenaBattleBegun(account, request.hash_id);
  const bool arena = HasRunningArenaBattle(account);
  response.questing = running != 0 || arena;
  const bool stored = (running != 0 && request.hash_id == running) || IsRunningArenaBattle(account, request.hash_id);
  if (response.questing && !stored) response.error_type = kOtherBattleError;
}
SERVE(QuestReStartCheck);

void OnQuestReStart(Call& call, const QuestReStartRequest& request, QuestReStartResponse&) {
  Account& account = call.GetAccount();
  Require(request.restart_type == kGiveUp || account.quest.running_battle != 0 || HasRunningArenaBattle(account),
          "沒有進行中的戰鬥");
  if (request.restart_type != kGiveUp) return;
  GiveUpBattle(call);
  GiveUpArenaBattles(account);
}
SERVE(QuestReStart);

// A map of a large event that keys open: the keys are spent on its key quest once, which opens every quest of the map.
void OnQuestOpen(Call& call, const QuestOpenRequest& request, QuestOpenResponse& response) {
  const MstQuestQuestoneData& quest = QuestRow(call, request.quest_id);
  Require(quest.openKeyItemId != 0 && quest.openKeyItemNum > 0, "這個關卡不需要鑰匙");
  UpdateQuests(call);
  Quest* progress = FindProgress(call, request.quest_id);
  Require(progress != nullptr, "關卡尚未開放");
  Require(progress->open_key_flag == 0, "已經開放了");
  Charge(call, quest.openKeyItemId, quest.openKeyItemNum);
  progress->open_key_flag = 1;
  response.oepn_quest = *progress;
}
SERVE(QuestOpen);

}  // namespace

void StartQuestBattle(Call& call, const QuestStartRequest& request, QuestStartResponse& response) {
  OnQuestStart(call, request, response);
}

void EndQuestBattle(Call& call, const QuestEndRequest& request, QuestEndResponse& response) {
  OnQuestEnd(call, request, response);
}

}  // namespace sandbox
