// The weekday dojo: today's counts, a run's start and end, the recoveries, and the player's best runs.
#include "sandbox/rules/training.h"

#include "data/mst/mst_training.h"
#include "net/protocol/training.h"
#include "sandbox/rules/arena_battles.h"
#include "sandbox/rules/holdings.h"
#include "sandbox/rules/prizes.h"
#include "sandbox/state/calendar.h"
#include "sandbox/state/refusal.h"

namespace sandbox {
namespace {

// Runs the dojo from the day's counts to the reward. A start spends a play and stores the run's
// hash, season, weekday and party in the training state; the end must match that hash, season and
// weekday, and clears the hash. The best runs are kept per season and weekday in the same state,
// where the info and score handlers read them. Handlers that depend on today's counts call
// UpdateTraining before they read them.
constexpr std::int64_t kLeastHash = 100000;
constexpr int kHashesEnd = 999999999;
constexpr int kRecoveryItem = 30100;
constexpr int kFirstTrainingParty = 201;
constexpr int kLastTrainingParty = 207;
constexpr char kRewardLabel[] = "道場獎勵";

// Null when the season has no row for that weekday; the caller has to test it before use.
const MstTrainingDayofweekData* DayRow(Call& call, int seasonId, int dayofweek) {
  return FindWhere(call.server.master.Rows<MstTrainingDayofweekData>(), [&](const MstTrainingDayofweekData& row) {
    return row.seasonId == seasonId && row.dayOfWeek == dayofweek;
  });
}

// The party's members as they stand now, for the record of a best run.
Shared<Party> PartyOf(Call& call, int deckId) {
  auto party = MakeShared<Party>();
  const Decks* deck = FindWhere(call.GetAccount().party.decks, [&](const Decks& row) { return row.deck_id == deckId; });
  // An unknown party gives an empty record and not a null one.
  if (!deck) return party;
  for (const Deck& member : deck->deck) {
    // The character is copied into the record, so later growth does not alter the party shown for
    // an old run. A slot whose character is not held is left out, and the list may be shorter than
    // the deck.
    if (const Chara* chara = FindBy(call.GetHoldings().charas, &Chara::chara_id, member.chara_id)) {
      party->charaList.push_back(*chara);
    }
  }
  return party;
}

void OnTrainingInfo(Call& call, const TrainingInfoRequest&, TrainingInfoResponse& response) {
  const MstTrainingSeasonData& season = OpenTrainingSeason(call);
  const TrainingState& state = UpdateTraining(call);
  response.season_id = season.seasonId;
  response.dayofweek = WeekdayOf(call.now);
  response.today_play_num = state.today_play_num;
  response.today_recovery_num = state.today_recovery_num;
  const TrainingScore* best = BestTrainingRun(state, season.seasonId, response.dayofweek);
  response.hiscore = best ? best->hiscore : 0;
  // Set while no best run is kept at all, whatever its season or weekday, unlike the score above,
  // which is today's alone.
  response.firsttme_flag = state.best.empty() ? 1 : 0;
}
SERVE(TrainingInfo);

void OnTrainingStart(Call& call, const TrainingStartRequest& request, TrainingStartResponse& response) {
  RequireTrainingDay(call, request.season_id, request.dayofweek);
  const MstTrainingDayofweekData* day = DayRow(call, request.season_id, request.dayofweek);
  Require(day != nullptr && day->questOneId == request.quest_id, "今天沒有這個修行");
  // Only parties 201 to 207, both ends included, may enter.
  Require(request.deck_id >= kFirstTrainingParty && request.deck_id <= kLastTrainingParty, "隊伍不正確");
  TrainingState& state = UpdateTraining(call);
  // A run under way whose start never reached the player gives its play back first.
  const std::int64_t earlier = state.running_hash;
  // The earlier hash is read before this call, and the play count is tested after it. In the other
  // order, a play that is given back here could not count towards the new start.
  GiveUpTrainingRun(state);
  Require(MayPlayTraining(state.today_play_num, state.today_recovery_num), "本日剩餘次數為0");
  ++state.today_play_num;
  // 0 marks that no run is under way, so it can't serve as a hash. The new one also differs from
  // the earlier run's, so that a late end of that run cannot close this one.
  std::int64_t hash = 0;
  while (hash == 0 || hash == earlier) hash = call.server.random.Range(kLeastHash, kHashesEnd);
  state.running_hash = response.hash_id = hash;
  // The season and weekday are kept with the run because its end is checked against them and not
  // against the current day.
  state.running_season = request.season_id;
  state.running_dayofweek = request.dayofweek;
  state.running_deck = request.deck_id;
  response.training_starttime = call.now;
}
SERVE(TrainingStart);

// Ends the run that was started, once; a later weekday or season still keeps the run it was started in.
void OnTrainingEnd(Call& call, const TrainingEndRequest& request, TrainingEndResponse& response) {
  TrainingState& state = call.GetAccount().training;
  // The hash is set to 0 below, so the same end sent a second time is refused here and earns no
  // second reward.
  Require(state.running_hash != 0 && state.running_hash == request.hash_id, "修行已結束");
  Require(state.running_season == request.season_id && state.running_dayofweek == request.dayofweek, "修行已結束");
  Require(request.score >= 0, "分數不正確");
  // Taken before the state is cleared, since the record of a best run still needs the party's
  // number.
  const int deckId = state.running_deck;
  state.running_hash = 0;
  state.running_deck = 0;
  state.running_begun = false;
  const TrainingScore* best = BestTrainingRun(state, request.season_id, request.dayofweek);
  // Only a higher score replaces the record: with a best of 500, another 500 keeps the older run
  // with its time and party.
  if (!best || best->hiscore < request.score) {
    // The old record goes before the new one is added, which keeps one run for each season and
    // weekday. The erasure may also leave best pointing at the wrong element, so it must not be
    // read from here on.
    std::erase_if(state.best, [&](const TrainingScore& run) {
      return run.season_id == request.season_id && run.dayofweek == request.dayofweek;
    });
    state.best.push_back({.season_id = request.season_id,
                          .dayofweek = request.dayofweek,
                          .hiscore = request.score,
                          .playtime = call.now,
                          .party = PartyOf(call, deckId)});
  }
  // The tier follows this run's score and not the best one, so a run that sets no record can still
  // be rewarded. When no tier matches, the run is already closed and the answer carries no reward.
  const MstTrainingRewardData* tier =
      TrainingRewardTier(call.server.master.Rows<MstTrainingRewardData>(), request.season_id, request.score);
  if (!tier) return;
  response.reward_id = tier->id;
  const std::pair<int, int> items[] = {{tier->itemId01, tier->itemNum01},
                                       {tier->itemId02, tier->itemNum02},
                                       {tier->itemId03, tier->itemNum03},
                                       {tier->itemId04, tier->itemNum04},
                                       {tier->itemId05, tier->itemNum05}};
  // A tier may fill fewer than five slots; those without an item or a count are passed over.
  for (const auto& [itemId, count] : items) {
    if (itemId != 0 && count > 0) GrantPrizeOrKeep(call, itemId, count, kRewardLabel);
  }
}
SERVE(TrainingEnd);

void OnTrainingLimitRecovery(Call& call, const TrainingLimitRecoveryRequest& request,
                             TrainingLimitRecoveryResponse& response) {
  const MstTrainingSeasonData& season = RequireTrainingDay(call, request.season_id, request.dayofweek);
  TrainingState& state = UpdateTraining(call);
  // Judged on the plays, the recoveries so far and the season's maximum, before any item is taken.
  Require(MayRecoverTraining(state.today_play_num, state.today_recovery_num, season.recoveryMax),
          "現在無法回復挑戰次數");
  Require(CountOf(call.GetHoldings(), kRecoveryItem) >= season.recoveryItemNum, "道具不足");
  Charge(call, kRecoveryItem, season.recoveryItemNum);
  // Only the recoveries go up and the plays stay as they are; a start weighs the two together. A
  // quest's recovery sets its clears to 0 instead.
  response.today_recovery_num = ++state.today_recovery_num;
}
SERVE(TrainingLimitRecovery);

void OnTrainingMyScore(Call& call, const TrainingMyScoreRequest& request, TrainingMyScoreResponse& response) {
  for (const TrainingScore& run : call.GetAccount().training.best) {
    // Runs of other seasons stay in the list, so they are filtered out here; the answer holds at
    // most one run for each weekday played.
    if (run.season_id == request.season_id) response.training_score.push_back(run);
  }
}
SERVE(TrainingMyScore);

}  // namespace
}  // namespace sandbox
