/*
 * Narrows down who may answer a battle voice line, reading the battle state without changing it.
 * The speaker's side gives the partners and their condition decides who can speak. The pairs are
 * then filtered by those answers and by who acts later in the chain.
 */
#include "battle/view/voice/voice_rules.h"

#include <algorithm>

#include "battle/rules/buffs/buffs.h"

namespace battle {

std::vector<const Friends*> PartnersOf(const Battle& b, const Chara& chr) {
  const std::vector<Friends*>* side = chr.type == CharaDef::Type::INVALID   ? &b.versus
                                      : chr.type == CharaDef::Type::FRIENDS ? &b.player
                                                                            : nullptr;
  if (!side) return {};
  return {side->begin(), side->end()};
}

// The comparison is strict: with an escapeHp of 10, a partner at 10 stays silent and one at 11 may
// answer.
bool CanAnswer(const Chara& partner) {
  return partner.nowHp > partner.escapeHp && !IsStun(partner, false) && !IsSleep(partner, false);
}

std::vector<int> ComingChainIds(const Battle& b, const Chara& chr) {
  const bool party = chr.type == CharaDef::Type::FRIENDS;
  if (!party && chr.type != CharaDef::Type::INVALID) return {};
  const std::vector<Shared<FriendsCommand>>& commands = party ? b.plyCmd : b.vssCmd;
  const int current = party ? b.plyCmdCtr : b.vssCmdCtr;
  std::vector<int> coming;
  // A counter below -1 still starts the walk at the first command.
  for (int k = std::max(0, current + 1); k < static_cast<int>(commands.size()); ++k) {
    const FriendsCommand& cmd = *commands.at(static_cast<std::size_t>(k));
    if (cmd.chain < 1) break;
    if (cmd.chara) coming.push_back(cmd.chara->charaId);
  }
  return coming;
}

std::vector<std::size_t> DrawablePairs(std::span<const int> secondIds, std::span<const int> answering,
                                       std::span<const int> coming) {
  const auto among = [](std::span<const int> ids, int id) { return std::ranges::find(ids, id) != ids.end(); };
  std::vector<std::size_t> valid;
  for (std::size_t k = 0; k < secondIds.size(); ++k) {
    if (among(answering, secondIds[k])) valid.push_back(k);
  }
  std::vector<std::size_t> chained;
  std::ranges::copy_if(valid, std::back_inserter(chained), [&](std::size_t k) { return among(coming, secondIds[k]); });
  // For secondIds {5, 7, 9} and answering {7, 9}, valid is {1, 2}; coming {9} narrows it to {2},
  // while coming {5} leaves {1, 2}.
  return chained.empty() ? valid : chained;
}

}  // namespace battle
