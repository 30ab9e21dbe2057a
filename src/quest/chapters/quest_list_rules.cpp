/*
 * Works out what the quest list shows and in which order: which map, groups and quests appear,
 * which bars open, and their sprites, lock texts and positions. The functions keep no state
 * between calls, so each result depends on the arguments alone. Filtering and sorting work on
 * copies and leave the quest data as it was.
 */
#include "quest/chapters/quest_list_rules.h"

#include <charconv>
#include <cmath>

#include "engine/base/collections.h"

namespace QuestListRules {
namespace {

constexpr int kSideStorySprite = 3;
constexpr int kHardSprite = 2;
constexpr int kNormalSprite = 1;
// The bit of each attribute, in the order in which their icons show.
constexpr int kAttributeBits[] = {1, 2, 4, 8, 16, 32};
constexpr float kBarPitch = 100;
constexpr float kListFoot = 150;
// Shared by the code that builds lock texts and the code that splits them, so both must keep using
// this one constant.
constexpr std::string_view kLockSeparator = " ＆ ";
constexpr int kBarOneEpisodes = 3;
constexpr int kBarOneFriendship = 4;

}  // namespace

// Reads the number at the start of a name and stops at the first other character, so "12_a" gives
// 12. A name that starts with no number, or with one too large for an int, gives 0.
int IdOfName(std::string_view name) {
  int id = 0;
  std::from_chars(name.data(), name.data() + name.size(), id);
  return id;
}

// The second addition lifts a negative remainder into range: -1 with divisor 10 gives 9. The
// divisor must be above zero.
int PositiveModulo(int value, int divisor) { return (value % divisor + divisor) % divisor; }

int ChooseMapId(const std::vector<int>& playableMapIds, int selectedMapId) {
  if (playableMapIds.empty()) return 0;
  return Contains(playableMapIds, selectedMapId) ? selectedMapId : playableMapIds.back();
}

// Zero still gets a text; only a negative count hides it.
std::string RestCountText(int rest) { return rest < 0 ? "" : "本日剩餘" + std::to_string(rest) + "次"; }

int BaseSpriteId(Category category, bool isHard) {
  // Side story is tested first, so its hard chapters keep the side story sprite.
  if (category == Category::SIDE_STORY) return kSideStorySprite;
  return isHard ? kHardSprite : kNormalSprite;
}

std::string_view OutlineColorId(Category category, bool isHard) {
  if (category == Category::SIDE_STORY) return "Brisa";
  return isHard ? "Hard" : "Normal";
}

int GetAttrSpriteId(int attrBit) {
  switch (attrBit) {
    case 1:
      return 4;
    case 2:
      return 2;
    case 4:
      return 0;
    case 8:
      return 5;
    case 16:
      return 3;
    case 32:
      return 1;
    default:
      return 0;
  }
}

std::vector<int> AttributeSpriteIds(int attrMask) {
  std::vector<int> sprites;
  // Icons follow the order of the bits, not of the sprite ids: mask 5 gives sprites 4 and 0. Bits
  // outside the table are ignored.
  for (const int bit : kAttributeBits) {
    if ((attrMask & bit) != 0) sprites.push_back(GetAttrSpriteId(bit));
  }
  return sprites;
}

bool IsCharaBarPlayable(const CharaBar& bar) {
  if (bar.listedQuests <= 0) return false;
  if (bar.barIndex == 0) return bar.owned && bar.artsLevel >= bar.targetCharaArtsLevel;
  return !bar.owned || bar.kizunaLevel >= bar.targetCharaKizunaLevel;
}

std::string CharaBarLockText(const CharaBar& bar) {
  if (bar.barIndex == 0) {
    return "沛卡奇蹟Lv" + std::to_string(bar.targetCharaArtsLevel) + std::string(kLockSeparator) +
           std::to_string(kBarOneEpisodes) + "話通關解鎖";
  }
  std::string text = bar.barIndex == 2 && !bar.owned ? "朋友的加入& " : "";
  // Both numbers fall as the bar index rises: bar 1 names level 3 and 2 episodes, bar 2 level 2
  // and 1 episode.
  return text + "友好值Lv" + std::to_string(kBarOneFriendship - bar.barIndex) + std::string(kLockSeparator) +
         std::to_string(kBarOneEpisodes - bar.barIndex) + "話通關解鎖";
}

std::vector<std::string> SplitLockText(std::string_view text) {
  std::vector<std::string> pieces;
  for (;;) {
    const std::size_t at = text.find(kLockSeparator);
    // Without a separator this takes the whole rest, so an empty text still yields one empty
    // piece.
    pieces.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + kLockSeparator.size());
  }
}

bool TakesEventBar(int listedQuests, bool isCoopDifficult, bool releaseCleared) {
  return listedQuests > 0 || isCoopDifficult || releaseCleared;
}

// Returns one value more than there are bars: the last is the list's total height. Only the first
// bar's own y counts, as the loop overwrites the others. With two shown bars, the first at 0 and
// open by 300, the second lands at -400; if that one is closed, the height is 400 + 150 +
// offsetPosY.
std::vector<float> StackBars(const std::vector<BarPlace>& bars, float offsetPosY) {
  std::vector<float> ys = Select(bars, [](const BarPlace& bar) { return bar.y; });
  float deepest = 0;
  for (int index = 0; index < Count(bars); ++index) {
    const float height = bars[index].shown ? bars[index].openHeight : 0;
    const float depth = std::abs(height - ys[index]);
    deepest = std::max(deepest, depth);
    if (index + 1 < Count(bars)) ys[index + 1] = bars[index].shown ? -kBarPitch - depth : depth;
  }
  ys.push_back(deepest + kListFoot + offsetPosY);
  return ys;
}

std::vector<Shared<QuestStaticQuestOne>> ListedQuests(const QuestStaticQuestGroup& group,
                                                      const QuestDynamicData& progress) {
  // A quest without an entry in the player's progress is left out.
  std::vector<Shared<QuestStaticQuestOne>> quests =
      Where(group.questOneList,
            [&](const Shared<QuestStaticQuestOne>& quest) { return progress.oneDataMap.contains(quest->questId); });
  SortBy(quests, [](const Shared<QuestStaticQuestOne>& quest) { return quest->dispPriority; });
  return quests;
}

std::vector<Shared<QuestStaticQuestGroup>> SortedGroups(const QuestStaticMap& map) {
  std::vector<Shared<QuestStaticQuestGroup>> groups = map.questGroupList;
  SortBy(groups, [](const Shared<QuestStaticQuestGroup>& group) { return group->dispPriority; });
  return groups;
}

}  // namespace QuestListRules
