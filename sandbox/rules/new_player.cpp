#include "sandbox/rules/new_player.h"

namespace sandbox {

void SetUpNewPlayer(Call& call, PlayerKind kind) {
  Account& account = call.GetAccount();
  PlayerInfo& player = account.holdings.player;
  player.player_name = "旅人";
  player.player_type = 1;
  player.player_rank = 1;
  player.stamina_updated_at = call.now;
  player.created_at = call.now;
  player.tutorial_step = kind == PlayerKind::New ? kFirstTutorialStep : kLastTutorialStep;
  if (kind != PlayerKind::New) account.profile.tutorial_finished_at = call.now;
  account.party.decks.push_back({.deck_id = 1, .deck_name = "隊伍1"});
}

}  // namespace sandbox
