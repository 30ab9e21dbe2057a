/*
 * Works out what quest battles cost and yield from the master tables, and writes the result into
 * the player's holdings. Experience totals are the source of every level here: GrantClearRewards
 * adds to the totals first, then RaisePlayerRank and RaiseCharaLevels read levels back from them,
 * and neither lowers a stored level. DrawWaves picks enemy group ids, which have the form that
 * DrawDrops takes to draw the items. Stamina is settled lazily, from the time stored with it, so
 * RecoverStamina has to run before the stored value is current.
 */
#include "sandbox/rules/battles.h"

#include <limits>
#include <map>

#include "data/item/item_def.h"
#include "data/mst/mst_chara.h"
#include "data/mst/mst_general.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/prizes.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

constexpr int kNoDrop = -1;
// The kind of drop that an enemy leaves, as the client's result sorts them.
constexpr int kEnemyDrop = 1;
// Levels that each release of a friend's level cap adds.
constexpr int kLevelsPerRelease = 3;
constexpr int kWholePercent = 100;

// The highest level of the table whose threshold `exp` has passed, at most `cap`; the first level at least.
template <class Row>
int ReachedLevel(const std::vector<Row>& rows, std::int64_t Row::* threshold, std::int64_t exp, int cap) {
  // The scan keeps the maximum and does not stop at the first row that fails, so the table may be
  // in any order.
  int reached = 1;
  for (const Row& row : rows) {
    if (row.level <= cap && row.*threshold <= exp) reached = std::max(reached, row.level);
  }
  return reached;
}

}  // namespace

// A bonus friend id of 0 means that the quest has none, so it never matches. Adding 99 before the
// division rounds up: 15 bond with a ratio of 50 gives (2250 + 99) / 100 = 23.
int BondOf(const MstQuestQuestoneData& quest, int charaId) {
  if (charaId != quest.kizunabonusCharaId || quest.kizunabonusCharaId == 0) return quest.kizunaExp;
  return (quest.kizunaExp * (quest.kizunabonusRatio + kWholePercent) + kWholePercent - 1) / kWholePercent;
}

int StaminaLimit(Call& call) {
  const int rank = call.GetHoldings().player.player_rank;
  const MstLevelData* level = call.server.master.Find(&MstLevelData::level, rank);
  // A rank without a row gives a limit of 0, and then nothing recovers.
  return level ? level->staminaLimit : 0;
}

std::vector<KizunaBonus> GrantClearRewards(Call& call, const MstQuestQuestoneData& quest, int deckId, int times) {
  Grant(call, ItemDef::ITEM_ID_T_COIN, quest.goldNum * times);
  call.GetHoldings().player.player_exp += std::int64_t{quest.userExp} * times;
  // The rank is read from the stored total, so this must follow the addition above.
  RaisePlayerRank(call);
  const Decks* deck =
      FindWhere(call.GetAccount().party.decks, [&](const Decks& decks) { return decks.deck_id == deckId; });
  std::vector<KizunaBonus> bonds;
  // An unknown deck gives an empty list: the player still gets gold and experience, but no friend
  // gains anything.
  for (const Deck& member : deck ? deck->deck : std::vector<Deck>{}) {
    Chara* chara = FindWhere(call.GetHoldings().charas, [&](const Chara& c) { return c.chara_id == member.chara_id; });
    if (!chara) continue;
    const int bond = BondOf(quest, chara->chara_id);
    chara->exp += std::int64_t{quest.charaExp} * times;
    chara->kizuna_exp += std::int64_t{bond} * times;
    // Both totals must be added by now, because this call derives both levels and cuts experience
    // at the cap.
    RaiseCharaLevels(call, *chara);
    // Rounding happens once for each clear, before the multiplication: a bond of 23 over the
    // quest's 15 for two clears reports 16. Friends without the bonus are listed with 0.
    bonds.push_back({.chara_id = chara->chara_id, .bonus_point = (bond - quest.kizunaExp) * times});
  }
  return bonds;
}

int LevelCap(Call& call, const Chara& chara) {
  const MstCharaRankData* rank = call.server.master.Find(&MstCharaRankData::rank, chara.rank);
  // A limit of 50 with two releases gives 56. Without a row for the rank, the base is 1.
  return (rank ? rank->levelLimit : 1) + kLevelsPerRelease * chara.limit_over_num;
}

void RaiseCharaLevels(Call& call, Chara& chara) {
  MasterData& master = call.server.master;
  const auto& levels = master.Rows<MstCharaLevelData>();
  const int cap = LevelCap(call, chara);
  chara.level = std::max(chara.level, ReachedLevel(levels, &MstCharaLevelData::charaExp, chara.exp, cap));
  // Experience past the cap level's threshold is dropped, not saved for a later release. If the
  // table has no row for the cap, the total stays uncut.
  if (const MstCharaLevelData* top = FindWhere(levels, [&](const auto& row) { return row.level == cap; })) {
    chara.exp = std::min(chara.exp, top->charaExp);
  }
  const auto& bonds = master.Rows<MstCharaKizunaLevelData>();
  // The bond level has no cap but the table's last row, and its experience is not cut.
  chara.kizuna_level = std::max(chara.kizuna_level, ReachedLevel(bonds, &MstCharaKizunaLevelData::kizunaExp,
                                                                 chara.kizuna_exp, std::numeric_limits<int>::max()));
}

void RaisePlayerRank(Call& call) {
  PlayerInfo& player = call.GetHoldings().player;
  const int rank = ReachedLevel(call.server.master.Rows<MstLevelData>(), &MstLevelData::playerExp, player.player_exp,
                                std::numeric_limits<int>::max());
  player.player_rank = std::max(player.player_rank, rank);
}

const MstQuestChapterData& ChapterOf(Call& call, const MstQuestQuestoneData& quest) {
  const auto& group = call.server.master.At(&MstQuestQuestgroupData::questGroupId, quest.questGroupId);
  const int chapterId = call.server.master.At(&MstQuestMapData::mapId, group.mapId).chapterId;
  return call.server.master.At(&MstQuestChapterData::chapterId, chapterId);
}

PlayerInfo RecoveredStamina(PlayerInfo player, int limit, std::int64_t periodPerPoint, std::int64_t now) {
  if (player.stamina >= limit || periodPerPoint <= 0 || now <= player.stamina_updated_at) {
    // While stamina is full the clock moves along, so time spent at the limit does not count as
    // recovery once stamina is spent. The maximum keeps the stored time from going backwards.
    if (player.stamina >= limit) player.stamina_updated_at = std::max(player.stamina_updated_at, now);
    return player;
  }
  const std::int64_t points = (now - player.stamina_updated_at) / periodPerPoint;
  // The sum is made in 64 bits, so a long absence is compared with the limit before anything is
  // narrowed to int.
  if (player.stamina + points >= limit) {
    player.stamina = limit;
    player.stamina_updated_at = now;
  } else {
    player.stamina += static_cast<int>(points);
    // Only the time of whole points is consumed. With a period of 300000 and 750000 elapsed, two
    // points are added and the time moves by 600000, leaving 150000 towards the next point.
    player.stamina_updated_at += points * periodPerPoint;
  }
  return player;
}

void RecoverStamina(Call& call) {
  const MstAppConfig& config = call.server.master.Rows<MstAppConfig>().at(0);
  PlayerInfo& player = call.GetHoldings().player;
  // The stored times are milliseconds, the period seconds.
  constexpr std::int64_t kMillisecondsPerSecond = 1000;
  player = RecoveredStamina(player, StaminaLimit(call), config.staminaRecoveryTime * kMillisecondsPerSecond, call.now);
}

int CampaignDiscount(const std::vector<MstQuestCampaignStaminaData>& campaigns, int chapterId, std::int64_t now) {
  const MstQuestCampaignStaminaData* running = nullptr;
  for (const auto& campaign : campaigns) {
    if (campaign.chapterId != chapterId || !IsOpen(campaign, now)) continue;
    // Overlapping campaigns do not add up. The highest id wins whatever the order of the rows.
    if (!running || campaign.campaignId > running->campaignId) running = &campaign;
  }
  return running ? running->value : 0;
}

int StaminaCost(Call& call, const MstQuestQuestoneData& quest) {
  const int discount = CampaignDiscount(call.server.master.Rows<MstQuestCampaignStaminaData>(),
                                        ChapterOf(call, quest).chapterId, call.now);
  return std::max(0, quest.stamina - discount);
}

std::vector<int> DrawWaves(Call& call, int questId) {
  // The map's sorted keys give the wave order, even if the table's rows are mixed.
  std::map<int, std::vector<MstQuestWaveData>> waves;
  for (const auto& wave : call.server.master.All(&MstQuestWaveData::questOneId, questId)) {
    waves[wave.waveId].push_back(wave);
  }
  std::vector<int> drawn;
  for (const auto& [waveId, rows] : waves) drawn.push_back(DrawWeighted(call, rows, &MstQuestWaveData::rate).enemiesId);
  return drawn;
}

std::vector<DrewItem> DrawDrops(Call& call, const std::vector<int>& enemiesIds) {
  std::vector<DrewItem> drops;
  for (const int enemiesId : enemiesIds) {
    const auto& group = call.server.master.At(&MstQuestEnemiesData::enemiesId, enemiesId);
    for (const int enemyId : {group.enemyId00, group.enemyId01, group.enemyId02, group.enemyId03, group.enemyId04}) {
      // An id of 0 is an empty place in the group. An enemy that stands in two places draws twice.
      if (enemyId == 0) continue;
      const int drawId = call.server.master.At(&MstQuestEnemyData::enemyId, enemyId).drawId;
      const auto lineup = call.server.master.All(&MstQuestDrawItemData::drawId, drawId);
      if (lineup.empty()) continue;
      const MstQuestDrawItemData& drawn = DrawWeighted(call, lineup, &MstQuestDrawItemData::rate);
      // A row without a drop still takes its share of the weight: with 70 on item -1 and 30 on an
      // item, the enemy drops in 30 of 100 draws.
      if (drawn.itemId == kNoDrop || drawn.itemNum <= 0) continue;
      drops.push_back(
          {.enemy_id = enemyId, .item_id = drawn.itemId, .item_num = drawn.itemNum, .drop_type = kEnemyDrop});
    }
  }
  return drops;
}

// The ratio is held to 0 to 100, so no more than the charge comes back. Half of 15 gives 7.
int ReturnedStamina(int charged, int ratio) { return charged * std::clamp(ratio, 0, 100) / 100; }

}  // namespace sandbox
