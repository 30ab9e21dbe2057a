// The rules of the battle selector: which helpers a tab shows and in what order, the quest's obtainable
// items, the marks of a helper's row and of the attribute tabs, and the checks before a battle starts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/battle/attr_match.h"
#include "data/deck/user_deck_data.h"
#include "data/event/event_data.h"
#include "data/helper/helper_pack_data.h"
#include "data/mst/mst_quest.h"
#include "data/photo/data_manager_photo.h"
#include "data/photo/photo_drop_item_data.h"
#include "data/quest/quest_one_pack_data.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "engine/base/random.h"

namespace selector {

// One obtainable item of a quest, as the drop block lists it.
struct DispItem {
  int id = 0;
  // A limited drop of this quest.
  bool gentei = false;
  // The photos whose bonus raises this item's drop; empty for none.
  std::vector<int> photo;

  bool operator==(const DispItem&) const = default;
};

// Item icons per row of the drop block.
inline constexpr int ITEM_INFO_DROP_H = 3;
// The follow values, "I follow" counting twice as much as "follows me".
inline constexpr int kFollowedByMe = 2;
inline constexpr int kFollowsMe = 1;

// The helper's character of set `index`, or null when that set is missing, empty or invalid.
const CharaPackData* CharaOfSet(const HelperPackData& helper, int index);
// The tab's list keeps only helpers with a character in set `index`.
bool IsShownOnTab(const HelperPackData& helper, int index);
// Mutual 3, followed by me 2, following me 1, none 0.
int FollowValue(const HelperPackData& helper);
// The quest's own helper, whom the quest fixes.
bool IsQuestHelper(const HelperPackData& helper, const QuestStaticQuestOne& quest);

// What orders two helpers on a tab, worked out once per helper.
struct SortFacts {
  // The summed drop-bonus ratio of the set's photos, for items that the quest drops.
  int dropBonus = 0;
  bool questHelper = false;
  int follow = 0;
  int level = 0;
  // Decides between helpers that are equal in all of the above; one draw per helper keeps the order consistent.
  int tieKey = 0;
};

// Negative: a first; positive: b first; 0 for helpers that only the tie key could tell apart.
int SortList(const SortFacts& a, const SortFacts& b);

// The drop bonus of a helper's set: a function of the set, handed in so that the rule stays apart from the photo data.
using DropBonusOf = std::function<int(const HelperPackData& helper, int index)>;

// Whether photo k of a helper's set counts: in an open pocket, and no bond photo of another character.
bool PhotoCounts(const HelperPackData::HelperCharaSet& set, std::size_t k);
// The counted photos, each in its pocket, with an empty handle in the place of one that does not count.
DataManagerPhoto::PhotoList CountedPhotos(const HelperPackData::HelperCharaSet& set);
// The drop bonus that the helper list and the rematch order by: the summed ratio of the counted photos' bonuses, as
// they run now, on the items that the quest drops.
DropBonusOf QuestDropBonus(const QuestStaticQuestOne& quest);

// The helpers of tab `index`, sorted for the quest when there is one (stable, with one random key per helper).
std::vector<Shared<HelperPackData>> TabList(const std::vector<Shared<HelperPackData>>& helpers, int index,
                                            const QuestStaticQuestOne* quest, const DropBonusOf& dropBonus,
                                            const std::unordered_map<int, int>& tieKeys);
// One key per helper, by friend id.
std::unordered_map<int, int> DrawTieKeys(const std::vector<Shared<HelperPackData>>& helpers, RandomSource& random);

// Mark_Friend's sprite: 1 mutual, 2 only the helper follows the player, 3 only the player follows; nothing for none.
std::optional<int> FriendMark(const HelperPackData& helper);

// The obtainable items: the photo bonus items (one entry per item, with the photos that raise it), then the quest's
// limited draws, then the enemies' drops. Duplicates between the passes stay.
std::vector<DispItem> BuildDispItems(const std::vector<PhotoDropItemData>& photoDrops,
                                     const MstRows<MstQuestDrawItemData>& drawItems, const std::vector<int>& questDrops,
                                     const std::vector<int>& enemyDrops);
// count / 3 + 1: a count that fills its rows leaves an empty last row.
int DropRowCount(int count);

// Whether attribute tab `tab` (1 to 6) is good or bad against the enemies.
struct TabMark {
  bool good = false;
  bool bad = false;
};
TabMark MarkOfTab(int tab, CharaDef::AttributeMask enemies);

// The NoTavi party rule: the party being edited holds someone besides the partner (slots -1 and 0 do not count). A
// party that is not among the copies passes.
bool PassesPartnerRule(const std::vector<Shared<UserDeckData>>& editDeck, int currentDeckId,
                       const std::function<bool(int charaId)>& isPartner);
// "<name>不足\n\n需求數　<need>".
std::string ItemShortageMessage(const std::string& itemName, int need);
// The photo ids sent with the start: none for no photos, 0 for an empty pocket.
std::optional<std::vector<std::int64_t>> HelperPhotoIds(const HelperPackData::HelperCharaSet& set);

// Where the result goes after the battle: the selector's way back, except to itself and to the two screens that
// rebuild themselves (the quest hub and the character screens).
Shared<SceneArgs> ResultNextSceneArgs(const SceneBattleSelectorArgs& args);

// The caution window of a quest that restricts the party; nothing for others.
struct Caution {
  std::string title;
  std::string message;
};
std::optional<Caution> CautionFor(QuestStaticQuestOne::QuestOneCategory category);

// The music of the selector for the quest's chapter: the hub's own, or that of the story line or event it belongs
// to. `eventCategory` is that of the quest's event, or none; a large event plays `largeEventMusic`, its own, when it
// has one.
inline constexpr std::string_view kHubMusic = "prd_bgm0007";
std::string_view MusicFor(QuestStaticChapter::Category chapter, std::optional<EventCategory> eventCategory,
                          std::string_view largeEventMusic = {});

// Whether the quest hub's map view is shown again on entry: after a visit to the character screens, for the lines
// whose map stays behind the selector.
bool ShowsHubMap(QuestStaticChapter::Category chapter, std::optional<EventCategory> eventCategory);

}  // namespace selector
