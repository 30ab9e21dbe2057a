#include "sandbox/rules/arena_battles.h"

#include <algorithm>

namespace sandbox {

bool IsRunningArenaBattle(const Account& account, std::int64_t hash) {
  if (hash == 0) return false;
  if (account.training.running_hash == hash) return true;
  return std::ranges::any_of(account.pvp.seasons,
                             [hash](const PvpSeason& stand) { return stand.running_battle == hash; });
}

bool HasRunningArenaBattle(const Account& account) {
  if (account.training.running_hash != 0) return true;
  return std::ranges::any_of(account.pvp.seasons, [](const PvpSeason& stand) { return stand.running_battle != 0; });
}

void GiveUpArenaBattles(Account& account) {
  TrainingState& training = account.training;
  training.running_hash = 0;
  training.running_season = 0;
  training.running_dayofweek = 0;
  training.running_deck = 0;
  for (PvpSeason& stand : account.pvp.seasons) {
    stand.running_battle = 0;
    stand.running_opponent = 0;
    stand.running_difficulty = 0;
    stand.running_challenges = 0;
  }
}

}  // namespace sandbox
