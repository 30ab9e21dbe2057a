/*
 * Works out the coins of a finished battle and the figures that explain its points. Request,
 * answer and master tables are combined here, while the points themselves are taken from the
 * server and not recalculated from the factors.
 */
#include "data/pvp/pvp_end_result.h"

#include <ranges>

namespace {

float Factor(int percent) { return static_cast<float>(percent) / 100; }

}  // namespace

// Call it on a new object: the special reward is written only if the answer brings one, and would
// otherwise keep its old value.
void PvPEndResult::Read(const PvpStaticData& season, const Protocol::PvPEndRequest& request,
                        const Protocol::PvPEndResponse& answer, PvpDynamicData::EnemyInfo::Difficulty difficulty) {
  const Protocol::PvPResult& result = answer.pvp_result;
  const MstPvpData& base = *season.baseData;
  nowPvpPoint = result.pvp_point;
  KizunaBonus = answer.kizuna_bonuspoint;

  // Every kind of coin is earned once for each challenge spent.
  const int championCoin = difficulty == PvpDynamicData::EnemyInfo::Difficulty::CHAMPION ? base.addCoinNum : 0;
  const int battleCoin = request.battle_result == kWon ? base.winAcquireCoin + championCoin : base.loseAcquireCoin;
  campaignAddCoin = result.c_incr_coin * result.use_pvp_stamina;
  bonusAddCoin = result.photobonus_num * result.use_pvp_stamina;
  // With 100 coins for the win, 20 from the campaign, 5 from the bonus and 3 challenges spent,
  // this is 300 + 60 + 15 = 375.
  getPvpCoin = battleCoin * result.use_pvp_stamina + campaignAddCoin + bonusAddCoin;

  if (const auto& bonus = result.bonus_info; bonus && bonus->reason_type > ToInt(PvpSpecialRewardType::INVALID)) {
    specialRewardType = static_cast<PvpSpecialRewardType>(bonus->reason_type);
    specialRewardItem = ItemData(bonus->rewarditem_id, bonus->rewarditem_num);
  }

  const auto streak = FirstWhere(std::views::reverse(season.winningBonusList),
                                 [&result](const auto& row) { return row->winningNum <= result.winning_num; });
  const auto turns = FirstWhere(std::views::reverse(season.turnBonusList),
                                [&request](const auto& row) { return row->turnNum <= request.turn_num; });
  const auto opponent =
      FirstWhere(season.oppBonusList, [difficulty](const auto& row) { return row->strength == ToInt(difficulty); });
  calcPointByBase = base.winAcquirePoint;
  calcPointByWinning = streak ? streak->winAcquirePoint : 0;
  calcPointByTurn = turns ? Factor(turns->pointOdds) : 0;
  // Odds of 150 become 1.5. A missing opponent row leaves the points unchanged with 1, while a
  // missing turn row gives 0.
  calcPointByDifficulty = opponent ? Factor(opponent->pointOdds) : 1;
}
