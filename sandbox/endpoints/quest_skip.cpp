// A quest cleared several times without a battle: a ticket and a clear's stamina for each, and each clear's drops as
// the party's photos raise them.
#include "data/mst/mst_quest.h"
#include "sandbox/rules/battles.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/photo_bonuses.h"
#include "sandbox/rules/quests.h"
#include "sandbox/rules/recoveries.h"

namespace sandbox {
namespace {

// Turns one request into several clears of a quest at once. The handler refuses a bad request
// before it takes anything, then charges stamina and tickets, and grants rewards last. The counts
// it tests come from the quest progress that UpdateQuests refreshes, so that call has to precede
// them.
constexpr int kSkipTicket = 39000;
constexpr int kLeastHash = 1;
constexpr int kHashesEnd = 1'000'000'000;

int ClearedToday(Call& call, int questId) {
  const Quest* progress = FindProgress(call, questId);
  return progress ? progress->today_clear_num : 0;
}

// The group has a daily limit of its own beside each quest's, so the clears of all its quests are
// added up. With two quests cleared 2 and 1 times today, RestPlays is given 3 against
// limitClearNum. A quest with no progress yet adds 0.
int RestOfGroup(Call& call, const MstQuestQuestgroupData& group) {
  int cleared = 0;
  for (const auto& member : call.server.master.All(&MstQuestQuestoneData::questGroupId, group.questGroupId)) {
    cleared += ClearedToday(call, member.questOneId);
  }
  return RestPlays(group.limitClearNum, cleared);
}

void OnQuestSkip(Call& call, const QuestSkipRequest& request, QuestSkipResponse& response) {
  const MstQuestQuestoneData* quest = call.server.master.Find(&MstQuestQuestoneData::questOneId, request.quest_id);
  Require(quest != nullptr, "沒有這個關卡");
  UpdateQuests(call);
  Require(FindProgress(call, request.quest_id) != nullptr, "關卡尚未開放");
  Require(!IsShutByKey(call, *quest), "需要鑰匙才能開放");
  Require(quest->skippableFlag != 0 && quest->storyOnly == 0, "這個關卡不能跳過");
  Require(FindWhere(call.GetAccount().party.decks,
                    [&](const Decks& deck) { return deck.deck_id == request.deck_id; }) != nullptr,
          "沒有這個隊伍");
  const auto& group = call.server.master.At(&MstQuestQuestgroupData::questGroupId, quest->questGroupId);
  Require(MaySkip(request.skip_num, CountOf(call.GetHoldings(), kSkipTicket),
                  RestPlays(quest->limitClearNum, ClearedToday(call, request.quest_id)), RestOfGroup(call, group)),
          "無法跳過這麼多次");

  // Stamina regained since the last update is settled before the balance is compared; without this
  // a player could be refused for stamina already earned.
  RecoverStamina(call);
  PlayerInfo& player = call.GetHoldings().player;
  // The price is taken for the whole request or not at all: at 10 stamina a clear, 3 skips need
  // 30, and a player with 29 gets none.
  const int cost = StaminaCost(call, *quest) * request.skip_num;
  Require(player.stamina >= cost, "體力不足");
  player.stamina -= cost;
  Charge(call, kSkipTicket, request.skip_num);

  GrantClearRewards(call, *quest, request.deck_id, request.skip_num);
  // A skip borrows no helper: the party's photos raise each clear's drops and earn its extra draws.
  const auto friends = FriendsOfTheBattle(call, request.deck_id, 0, 0);
  // Each clear draws its own waves and drops, so 3 skips are three separate draws and not one draw
  // tripled. The answer lists the drops as drawn, and the same item may appear in it more than
  // once.
  for (int clear = 0; clear < request.skip_num; ++clear) {
    for (const DrewItem& drop : DrawBattleDrops(call, *quest, friends, DrawWaves(call, request.quest_id))) {
      Grant(call, drop.item_id, drop.item_num);
      response.drew_items.push_back(drop);
    }
    RecordClear(call, request.quest_id, 0);
  }
  // Copied after the loop, so that the client sees the progress with all the clears recorded.
  response.quests = call.GetAccount().quest.progress;
  response.hash_id = call.server.random.Range(kLeastHash, kHashesEnd);
  response.start_time = call.now;
}
SERVE(QuestSkip);

}  // namespace
}  // namespace sandbox
