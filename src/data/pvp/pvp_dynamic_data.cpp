/*
 * Turns a season's server report into the player's state: points, deck, challenges, opponents and
 * defence results. The constructor gathers the defence battles by day and then looks up each day's
 * bonus in the master tiers, so the season's static data has to be complete by then. Opponents
 * pass through SetEnemies, both here and on a later refresh, which keeps them sorted.
 * GetSelectorEffect copies out what the lobby is to announce.
 */
#include "data/pvp/pvp_dynamic_data.h"

#include <ranges>

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/pelka_board/data_manager_pelka_board.h"
#include "data/server_mst/data_manager_server_mst.h"

namespace {

constexpr int kDefenceWon = 1;

// Special seasons have a recovery time and a limit of their own; any other type uses the normal
// pair.
Shared<StaminaInfo> MakeStamina(const Protocol::PvPInfo& info, PvpStaticData::Type type) {
  const auto& config = DataManager::DmServerMst().MstAppConfig;
  const bool isSpecial = type == PvpStaticData::Type::SPECIAL;
  return MakeShared<StaminaInfo>(
      info.limit_chal_count, PrjUtil::ConvertTimeToTicks(info.last_chal_datetime),
      TimeManager::Second2Tick(isSpecial ? config.pvpspecialRecoveryTime : config.pvpRecoveryTime),
      isSpecial ? config.pvpspecialLimit : config.pvpLimit);
}

// The days come in the order in which each first occurs.
std::vector<PvpDynamicData::DefenseResult> GatherByDay(const std::vector<Protocol::PvPDefenseResult>& battles) {
  std::vector<PvpDynamicData::DefenseResult> days;
  for (const auto& battle : battles) {
    const DateTime time = PrjUtil::ConvertTimeToDateTime(battle.battle_datetime);
    // Battles belong together when their calendar date is equal. A win at 10:00 and a loss at
    // 18:00 give one entry with 1 win, 1 loss and the time 18:00.
    auto* day = FindWhere(days, [time](const auto& held) { return held.time.Date() == time.Date(); });
    // The pointer into the vector is used only within this pass, since a later emplace_back may
    // move the entries.
    if (!day) day = &days.emplace_back();
    // Any decision other than kDefenceWon counts as a loss.
    ++(battle.decision == kDefenceWon ? day->winNum : day->loseNum);
    day->time = time;
  }
  return days;
}

}  // namespace

PvpDynamicData::EnemyInfo::EnemyInfo(const Protocol::OppUser& server)
    : oppUser(server),
      difficulty(static_cast<Difficulty>(server.difficulty)),
      friendId(server.friend_id),
      userName(server.user_name),
      userLevel(server.player_rank),
      deckInfo(server),
      pelkaBoardParamMap(PelkaBoardBonusParam::MakeMap()) {
  for (const int id : server.pelkaboard_panel_list) {
    DataManagerPelkaBoard::UpdatePelkaboardBonusParam(pelkaBoardParamMap, id);
  }
}

// A reset is flagged only if there was an earlier season and it differs from the present one: 3
// before and 4 now is a reset, 0 before or 4 before is not.
PvpDynamicData::PvpDynamicData(const Protocol::PvPInfo& info, const PvpStaticData& staticData)
    : seasonId(staticData.seasonId),
      userInfo{info.pvp_point_now, info.set_deck_id, MakeStamina(info, staticData.type)},
      isHappenReset(info.before_season_id != 0 && info.before_season_id != info.season_id),
      defenseResultList(GatherByDay(info.pvp_defense_result)),
      pvpRankBeforReset(info.pvp_rank_before),
      pvpSeasonIdBeforReset(info.before_season_id) {
  SetEnemies(info.opp_user_list);
  for (DefenseResult& day : defenseResultList) {
    // Searching from the top finds the highest tier reached. With tiers at 1, 5 and 9 wins, a day
    // of 6 wins gets the tier of 5, and a day without wins gets none.
    const auto tier = FirstWhere(std::views::reverse(staticData.pvpDefenseList),
                                 [&day](const auto& row) { return row->winNum <= day.winNum; });
    if (!tier) continue;
    isHappenDefenseBonus = true;
    day.bonusItemList = PvpRewardItems(*tier);
  }
}

void PvpDynamicData::SetEnemies(const std::vector<Protocol::OppUser>& oppUsers) {
  enemyInfoList = Select(oppUsers, [](const auto& user) { return MakeShared<EnemyInfo>(user); });
  SortEnemyInfoList();
}

void PvpDynamicData::SortEnemyInfoList() {
  SortBy(enemyInfoList, [](const auto& enemy) {
    // False sorts before true, which puts champions in front although CHAMPION is the last
    // enumerator; the others follow in enumerator order.
    return std::pair(enemy->difficulty != EnemyInfo::Difficulty::CHAMPION, enemy->difficulty);
  });
}

PvpDynamicData::SelectorEffect PvpDynamicData::GetSelectorEffect() const {
  return {seasonId, isHappenReset, pvpRankBeforReset, pvpSeasonIdBeforReset, isHappenDefenseBonus, defenseResultList};
}
