// The effects that act on a fighter as the information window and the status balloon list them, and how one such
// entry reads in a row: its title, description, icon and remaining count. Plain functions over the shown state of the
// battle, never the pending state of a turn being worked out.
#pragma once

#include <string>
#include <vector>

#include "battle/rules/state/battle.h"

namespace battle {

// The buff tab's list for a party member: its own buffs, last first; the standing abilities of anyone that reach it
// now; its card-type damage bonuses; its plasm uses left in this turn. Asking whether an ability triggers now counts
// it as triggered, as the rules do.
std::vector<InfoBuff> InfoBuffsOf(Battle& b, Friends& ply);

// The names of the groups of raised and of lowered ailment resistances, four ailments a group.
struct ResistGroups {
  std::vector<std::string> up;
  std::vector<std::string> down;
};
// One joined name for each full group of `resistSumNumMax` names; none when every kind changed or none did.
void ResistReName(const std::vector<std::string>& resistName, std::size_t kinds,
                  std::vector<std::string>& resistReName);
// The groups of the fighter's raised and lowered resistances.
ResistGroups ResistSummary(Battle& b, Chara& chr);

// What a row shows of one entry.
struct BuffRowLook {
  std::string title;
  std::string description;
  int icon = -1;
  int arrow = -1;
  bool resist = false;
  int iconCount = 0;
  bool giveup = false;
  // "剩餘\n<size=28>" count "</size>\n" unit, or empty.
  std::string turnText;
  // A description longer than this many UTF-16 units takes the small size.
  static constexpr std::size_t kLongDescription = 40;
  bool smallText = false;
};
// `groups` names the resistance groups of a grouped entry, and `groupRank` is its place among the grouped entries of
// its direction in the list that it comes from, so that the n-th grouped row names the n-th group.
BuffRowLook InfoBuffLook(const InfoBuff& inf, const ResistGroups& groups = {}, int groupRank = 0);

// The place of the grouped resistance entry at `index` among the grouped entries of its direction before it.
int GroupRankOf(const std::vector<InfoBuff>& list, std::size_t index);

// The blank row of an index outside the list.
InfoBuff EmptyInfoBuff();

}  // namespace battle
