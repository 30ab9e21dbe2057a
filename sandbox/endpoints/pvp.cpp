// PvP: the seasons that the player stands in, their opponents and challenges, and the battles against other parties.
#include "net/protocol/pvp.h"

#include "data/mst/mst_general.h"
#include "data/mst/mst_pvp.h"
#include "sandbox/frame/call.h"
#include "sandbox/rules/arena_battles.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/missions.h"
#include "sandbox/rules/prizes.h"
#include "sandbox/rules/pvp.h"
#include "sandbox/state/calendar.h"

namespace sandbox {
namespace {

// Starts at 1 because 0 in running_battle stands for no battle.
constexpr int kLeastHash = 1;
constexpr int kHashesEnd = 1'000'000'000;
constexpr int kSpecial = 2;
constexpr int kWon = 1;

// An unknown season and a closed one get the same refusal, so callers can use the row without a
// check.
const MstPvpSeasonData& OpenSeason(Call& call, int seasonId) {
  const MstPvpSeasonData* season = call.server.master.Find(&MstPvpSeasonData::seasonId, seasonId);
  Require(season != nullptr && IsOpen(*season, call.now), "賽季已結束");
  return *season;
}

// The season's challenges brought up to now.
Challenges& Regain(Call& call, const MstPvpSeasonData& season, PvpSeason& stand, Challenges& held) {
  const MstAppConfig& config = call.server.master.At(&MstAppConfig::id, 1);
  const bool special = season.typeId == kSpecial;
  // The configured time is multiplied by 1000, in 64 bits: 7200 becomes 7,200,000.
  const std::int64_t interval = 1000LL * (special ? config.pvpspecialRecoveryTime : config.pvpRecoveryTime);
  held = ChallengesAt({stand.challenges, stand.challenged_at}, call.now, interval,
                      special ? config.pvpspecialLimit : config.pvpLimit);
  // Count and time are stored together, since the next recovery is worked out from the pair.
  // `held` is a copy: when a caller then spends challenges from `stand`, `held` still shows the
  // stock before that.
  stand.challenges = held.count;
  stand.challenged_at = held.at;
  return held;
}

int MostChallenges(Call& call, const MstPvpSeasonData& season) {
  const MstAppConfig& config = call.server.master.At(&MstAppConfig::id, 1);
  return season.typeId == kSpecial ? config.pvpspecialLimit : config.pvpLimit;
}

// The re_flg that settles a season.
constexpr int kSettle = 0;

void OnPvP(Call& call, const PvPRequest& request, PvPResponse& response) {
  for (const MstPvpSeasonData& season : call.server.master.Rows<MstPvpSeasonData>()) {
    if (!IsOpen(season, call.now)) continue;
    PvpSeason& stand = PvpSeasonOf(call, season);
    Challenges held;
    Regain(call, season, stand, held);
    const int rank = PvpRankOf(call.server.master.All(&MstPvpRankData::pvpId, season.pvpId), stand.points);
    // Before and now start out equal. When the season is to be settled, SettleSeason is given this
    // same entry.
    response.pvp_info_list.push_back({.pvp_type = season.typeId,
                                      .season_id = season.seasonId,
                                      .pvp_id = season.pvpId,
                                      .pvp_point_before = stand.points,
                                      .pvp_rank_before = rank,
                                      .pvp_point_now = stand.points,
                                      .pvp_rank_now = rank,
                                      .set_deck_id = stand.deck_id,
                                      .limit_chal_count = held.count,
                                      .last_chal_datetime = held.at,
                                      .opp_user_list = stand.offered});
    // Settles only the season that the request names, and only if the loop reaches it as an open
    // one.
    if (request.re_flg == kSettle && request.defense_season_id == season.seasonId) {
      SettleSeason(call, season, stand, response.pvp_info_list.back());
    }
  }
  call.ReportChanges(response.assets);
}
SERVE(PvP);

// A refresh takes one challenge.
void OnPvPOppUpdateList(Call& call, const PvPOppUpdateListRequest& request, PvPOppUpdateListResponse& response) {
  const MstPvpSeasonData& season = OpenSeason(call, request.season_id);
  PvpSeason& stand = PvpSeasonOf(call, season);
  Challenges held;
  Regain(call, season, stand, held);
  Require(held.count >= 1, "剩餘挑戰次數不足");
  // A full stock has no recovery under way, so its clock starts with this spending. A stock that
  // is already short keeps its time, or each refresh would throw away the waiting done so far.
  // With a limit of 5, going from 5 to 4 sets the time and going from 4 to 3 leaves it.
  if (held.count >= MostChallenges(call, season)) stand.challenged_at = call.now;
  --stand.challenges;
  stand.offered = DrawOpponents(call, season);
  response.opp_user_list = stand.offered;
  // Read from `stand`, because `held` still has the count before the refresh was paid.
  response.limit_chal_count = stand.challenges;
  response.last_chal_datetime = stand.challenged_at;
}
SERVE(PvPOppUpdateList);

// One recovery item for each missing challenge.
void OnPvPChalRecovery(Call& call, const PvPChalRecoveryRequest& request, PvPChalRecoveryResponse& response) {
  const MstPvpSeasonData& season = OpenSeason(call, request.season_id);
  PvpSeason& stand = PvpSeasonOf(call, season);
  Challenges held;
  Regain(call, season, stand, held);
  // With a limit of 5 and 2 left, 3 items are charged. A stock at or above the limit gives zero or
  // less and is refused below.
  const int missing = MostChallenges(call, season) - held.count;
  Require(missing > 0, "挑戰次數已滿");
  Charge(call, kPvpRecoveryItem, missing);
  stand.challenges += missing;
  stand.challenged_at = call.now;
  response.limit_chal_count = stand.challenges;
  response.last_chal_datetime = stand.challenged_at;
}
SERVE(PvPChalRecovery);

void OnPvPDeckSelect(Call& call, const PvPDeckSelectRequest& request, PvPDeckSelectResponse& response) {
  const MstPvpSeasonData& season = OpenSeason(call, request.season_id);
  // The deck must be one of the account's own. Only its id is stored with the season.
  Require(FindWhere(call.GetAccount().party.decks, [&](const Decks& d) { return d.deck_id == request.deck_id; }),
          "找不到隊伍");
  PvpSeasonOf(call, season).deck_id = request.deck_id;
  response.result = 1;
}
SERVE(PvPDeckSelect);

// Only an opponent on offer, for one challenge or three, when they are in stock.
void OnPvPStart(Call& call, const PvPStartRequest& request, PvPStartResponse& response) {
  const MstPvpSeasonData& season = OpenSeason(call, request.season_id);
  PvpSeason& stand = PvpSeasonOf(call, season);
  // Points into stand.offered, so that list must not be replaced before the opponent's fields are
  // copied below.
  const OppUser* opponent =
      FindWhere(stand.offered, [&](const OppUser& o) { return o.friend_id == request.opp_friend_id; });
  Require(opponent != nullptr, "找不到對戰對手");
  Require(request.pvp_use_stamina == 1 || request.pvp_use_stamina == 3, "挑戰次數有誤");
  // A battle under way whose start never reached the player gives its challenges back first.
  const std::int64_t earlier = stand.running_battle;
  // Comes before Regain and the stock check, so that the challenges given back can pay for this
  // battle.
  GiveUpPvpBattle(stand);
  Challenges held;
  Regain(call, season, stand, held);
  Require(held.count >= request.pvp_use_stamina, "剩餘挑戰次數不足");
  if (held.count >= MostChallenges(call, season)) stand.challenged_at = call.now;
  stand.challenges -= request.pvp_use_stamina;
  std::int64_t hash = 0;
  // The new hash must differ from the abandoned battle's, or a late end of that one would settle
  // this battle. It must also differ from the last ended battle's, or PvPEnd would answer with the
  // stored result instead of settling.
  while (hash == 0 || hash == earlier || hash == stand.ended_battle) {
    hash = call.server.random.Range(kLeastHash, kHashesEnd);
  }
  response.hash_id = stand.running_battle = hash;
  // Opponent, difficulty and stake are copied into the season because PvPEnd settles from them,
  // and a refresh may replace the offered list in the meantime.
  stand.running_opponent = opponent->friend_id;
  stand.running_difficulty = opponent->difficulty;
  stand.running_challenges = request.pvp_use_stamina;
}
SERVE(PvPStart);

// The ranks that the points reached for the first time bring their rewards.
void GrantRankRewards(Call& call, const MstPvpSeasonData& season, PvpSeason& stand) {
  for (const MstPvpRankData& rank : call.server.master.All(&MstPvpRankData::pvpId, season.pvpId)) {
    // A rank already in rewarded_ranks is passed over, so falling below it and climbing back
    // brings nothing. A jump over several ranks rewards each of them: with thresholds of 100 and
    // 200, going from 50 to 250 brings both.
    if (rank.pvpPointMin > stand.points || Contains(stand.rewarded_ranks, rank.pvpRankId)) continue;
    stand.rewarded_ranks.push_back(rank.pvpRankId);
    for (const auto& [item, count] : {std::pair{rank.itemId00, rank.itemNum00},
                                      {rank.itemId01, rank.itemNum01},
                                      {rank.itemId02, rank.itemNum02},
                                      {rank.itemId03, rank.itemNum03},
                                      {rank.itemId04, rank.itemNum04}}) {
      if (item != 0 && count > 0) GrantPrizeOrKeep(call, item, count, "比力氣等級獎勵");
    }
  }
}

// Settles the battle that PvPStart began, once; the same end again gets the same answer.
void OnPvPEnd(Call& call, const PvPEndRequest& request, PvPEndResponse& response) {
  // Does not ask whether the season is still open, so a battle begun in time can be settled after
  // the close.
  const MstPvpSeasonData* season = call.server.master.Find(&MstPvpSeasonData::seasonId, request.season_id);
  Require(season != nullptr, "賽季已結束");
  PvpSeason& stand = PvpSeasonOf(call, *season);
  // Looked at before the running battle, which is already cleared when the same end comes again.
  // The stored answer returns without a second count or reward.
  if (request.hash_id != 0 && request.hash_id == stand.ended_battle) {
    response = stand.ended_answer;
    return;
  }
  // The test for 0 is needed because running_battle is 0 when no battle is under way; a request
  // with hash 0 would otherwise match.
  Require(request.hash_id != 0 && request.hash_id == stand.running_battle, "對戰已結束");
  const MstPvpData& pvp = call.server.master.At(&MstPvpData::pvpId, season->pvpId);
  const bool won = request.battle_result == kWon;
  const bool champion = stand.running_difficulty == ToInt(PvpDifficulty::kChampion);
  ++stand.battles;
  if (won) {
    ++stand.wins;
    ++stand.winning;
    stand.losing = 0;
    // The streak was raised just above, so the bonus is worked out with this win included. A loss
    // takes no points.
    stand.points += PvpPointsOf(
        pvp, call.server.master.Rows<MstPvpWinningBonusData>(), call.server.master.Rows<MstPvpTurnBonusData>(),
        call.server.master.Rows<MstPvpOppBonusData>(), stand.winning, request.turn_num, stand.running_difficulty);
  } else {
    stand.winning = 0;
    ++stand.losing;
  }
  const int coins = PvpCoins(pvp, won, champion, stand.running_challenges, 0, 0);
  if (pvp.rewardItemId != 0 && coins > 0) GrantPrizeOrKeep(call, pvp.rewardItemId, coins, "比力氣獎牌");
  const bool special = season->typeId == kSpecial;
  // A special season gives its streak reward once.
  if (won && pvp.consecutiveWinsBonusId != 0 && stand.winning > 1 && !(special && stand.streak_rewarded)) {
    // Reached from the second win in a row. The mark is set in every season but consulted only in
    // a special one; elsewhere each further win of the streak is rewarded again.
    stand.streak_rewarded = true;
    GrantPrizeOrKeep(call, pvp.consecutiveWinsBonusId, pvp.consecutiveWinsBonusNum, "連勝獎勵");
    response.pvp_result.bonus_info = MakeShared<SpecialPvPBonusInfo>(
        SpecialPvPBonusInfo{pvp.consecutiveWinsBonusId, pvp.consecutiveWinsBonusNum, 1});
  } else if (!won && pvp.cheerBonusId != 0 && stand.losing > 1) {
    // The counterpart for losses, from the second in a row. The last value in the bonus info tells
    // the two apart: 1 for a streak of wins, 2 for losses.
    GrantPrizeOrKeep(call, pvp.cheerBonusId, pvp.cheerBonusNum, "加油獎勵");
    response.pvp_result.bonus_info =
        MakeShared<SpecialPvPBonusInfo>(SpecialPvPBonusInfo{pvp.cheerBonusId, pvp.cheerBonusNum, 2});
  }
  // Runs after the points are added, so a rank reached by this win is rewarded in the same answer.
  GrantRankRewards(call, *season, stand);
  if (special) response.pvpspecialReleaseIdList = ReleaseSpecials(call, stand);
  // The defender of a real player's party hears of it at her next visit.
  const OppUser* opponent =
      FindWhere(stand.offered, [&](const OppUser& o) { return o.friend_id == stand.running_opponent; });
  // If a refresh has replaced the offered list and the opponent is gone from it, no defence is
  // recorded. The result is turned round with !won because it is kept from the defender's side.
  if (opponent != nullptr && opponent->npc_flag == 0) RecordDefence(call, opponent->friend_id, *season, !won);
  CountForMissions(call, MissionGoal::kPvpBattle);
  response.pvp_result.pvp_rank = PvpRankOf(call.server.master.All(&MstPvpRankData::pvpId, season->pvpId), stand.points);
  response.pvp_result.pvp_point = stand.points;
  Challenges held;
  // Brought up to now again, as challenges may have recovered during the battle.
  Regain(call, *season, stand, held);
  response.pvp_result.limit_chal_count = held.count;
  response.pvp_result.last_chal_datetime = held.at;
  response.pvp_result.winning_num = stand.winning;
  response.pvp_result.use_pvp_stamina = stand.running_challenges;
  // The hash moves from running to ended: the same end then finds the stored answer, and the
  // battle cannot be settled twice.
  stand.ended_battle = stand.running_battle;
  stand.running_battle = 0;
  stand.running_opponent = 0;
  stand.running_begun = false;
  call.ReportChanges(response.assets);
  // Stored last, after ReportChanges has filled the assets, so a repeated end gets the complete
  // answer.
  stand.ended_answer = response;
}
SERVE(PvPEnd);

}  // namespace
}  // namespace sandbox
