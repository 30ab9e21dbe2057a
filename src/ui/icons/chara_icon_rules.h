// What a character's icon says about her, worked out apart from the widgets that show it.
#pragma once

#include <string>

#include "data/sort_filter/sort_filter_define.h"

class CharaPackData;
class QuestStaticQuestGroup;
struct DetailParamSetting;

namespace CharaIconRules {

// The value by which a list is sorted. A small icon has no room to name it.
std::string SortValue(const CharaPackData& chara, SortFilterDefine::SortType sortType, bool named, bool withBoard);
std::string LevelText(const CharaPackData& chara, int level);

// Whether a running growth event raises her experience; where a quest is in view, in that quest.
bool GainsMoreExp(int charaId, int eventId, const DetailParamSetting* detail, int bonusQuest);

struct EventBonus {
  bool any = false;
  bool pickUp = false;
};
// Of the event, else of the quest's event, else of any.
EventBonus EventBonusOf(int charaId, int eventId, int bonusQuest);

struct Episode {
  // The numbers are those of the slot's sprites.
  enum class State { kComplete, kLocked, kOpen };

  State state = State::kLocked;
  bool isNew = false;
};
// `group` is the episode at that index of her own story.
Episode EpisodeOf(const CharaPackData& chara, const QuestStaticQuestGroup& group, int index);

}  // namespace CharaIconRules
