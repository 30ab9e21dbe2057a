/*
 * Finds, marks and clears the arena battles under way, which the account holds as hashes in its
 * training state and its PvP seasons, 0 standing for none. Whether a battle was marked as begun
 * decides if giving it up returns what it took.
 */
#include "sandbox/rules/arena_battles.h"

#include <algorithm>

namespace sandbox {

bool IsRunningArenaBattle(const Account& account, std::int64_t hash) {
  // Without this, 0 would match an idle record and pass for a battle under way.
  if (hash == 0) return false;
  if (account.training.running_hash == hash) return true;
  return std::ranges::any_of(account.pvp.seasons,
                             [hash](const PvpSeason& stand) { return stand.running_battle == hash; });
}

bool HasRunningArenaBattle(const Account& account) {
  if (account.training.running_hash != 0) return true;
  return std::ranges::any_of(account.pvp.seasons, [](const PvpSeason& stand) { return stand.running_battle != 0; });
}

void MarkArenaBattleBegun(Account& account, std::int64_t hash) {
  if (hash == 0) return;
  if (account.training.running_hash == hash) account.training.running_begun = true;
  for (PvpSeason& stand : account.pvp.seasons) {
    if (stand.running_battle == hash) stand.running_begun = true;
  }
}

void GiveUpTrainingRun(TrainingState& training) {
  // A new day has counted its plays afresh; a play of an earlier day is not owed to it.
  if (training.running_hash != 0 && !training.running_begun) {
    // Must come before the resets below, which clear what the condition reads. A count of 3 goes
    // back to 2, and 0 stays 0.
    training.today_play_num = std::max(0, training.today_play_num - 1);
  }
  training.running_hash = 0;
  training.running_season = 0;
  training.running_dayofweek = 0;
  training.running_deck = 0;
  training.running_begun = false;
}

void GiveUpPvpBattle(PvpSeason& stand) {
  // Returns the number noted for this battle: 2 challenges left and 3 noted make 5. As the fields
  // are then cleared, a second call adds nothing.
  if (stand.running_battle != 0 && !stand.running_begun) stand.challenges += stand.running_challenges;
  stand.running_battle = 0;
  stand.running_opponent = 0;
  stand.running_difficulty = 0;
  stand.running_challenges = 0;
  stand.running_begun = false;
}

void GiveUpArenaBattles(Account& account) {
  GiveUpTrainingRun(account.training);
  for (PvpSeason& stand : account.pvp.seasons) GiveUpPvpBattle(stand);
}

}  // namespace sandbox
