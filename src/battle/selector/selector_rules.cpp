/*
 * Works out what the battle selector shows and allows, as free functions that keep no state
 * between calls. TabList is the centre: it filters helpers through CharaOfSet, gathers each one's
 * SortFacts, and orders them with SortList and then the tie key. Its caller supplies the keys from
 * DrawTieKeys and a bonus rule such as QuestDropBonus, which sums over CountedPhotos. Only
 * QuestDropBonus reads the global photo data and the clock; the other functions work from their
 * arguments and constant tables.
 */
#include "battle/selector/selector_rules.h"

#include <algorithm>

#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "engine/base/collections.h"

namespace selector {

// The pointer is borrowed from the helper's own handle, so it must not be kept longer than the
// helper holds that character.
const CharaPackData* CharaOfSet(const HelperPackData& helper, int index) {
  if (index < 0 || index >= static_cast<int>(helper.HelperCharaSetList.size())) return nullptr;
  const Shared<CharaPackData>& chara = helper.HelperCharaSetList[index].helpChara;
  return chara && !chara->IsInvalid() ? chara.Get() : nullptr;
}

bool IsShownOnTab(const HelperPackData& helper, int index) { return CharaOfSet(helper, index) != nullptr; }

int FollowValue(const HelperPackData& helper) {
  return (helper.isReceiveFollow ? kFollowsMe : 0) + (helper.isSendFollow ? kFollowedByMe : 0);
}

bool IsQuestHelper(const HelperPackData& helper, const QuestStaticQuestOne& quest) {
  return std::ranges::find(quest.DummyHelperList, helper.friendId) != quest.DummyHelperList.end();
}

// Each fact matters only when all earlier ones are equal. A helper with bonus 10 and level 1 comes
// before the quest's own helper with bonus 0 and level 90.
int SortList(const SortFacts& a, const SortFacts& b) {
  if (a.dropBonus != b.dropBonus) return a.dropBonus > b.dropBonus ? -1 : 1;
  if (a.questHelper != b.questHelper) return a.questHelper ? -1 : 1;
  if (a.follow != b.follow) return a.follow > b.follow ? -1 : 1;
  if (a.level != b.level) return a.level > b.level ? -1 : 1;
  return 0;
}

std::unordered_map<int, int> DrawTieKeys(const std::vector<Shared<HelperPackData>>& helpers, RandomSource& random) {
  constexpr int kKeys = 1 << 30;
  std::unordered_map<int, int> keys;
  // try_emplace keeps the first key if a friend id occurs twice. The range of 2^30 values makes
  // equal keys for two helpers unlikely.
  for (const Shared<HelperPackData>& helper : helpers) keys.try_emplace(helper->friendId, random.Range(0, kKeys));
  return keys;
}

bool PhotoCounts(const HelperPackData::HelperCharaSet& set, std::size_t k) {
  if (k >= set.helpPhotoList.size() || !set.helpPhotoList[k] || !set.helpChara || !set.helpChara->dynamicData)
    return false;
  const Shared<PhotoPackData>& photo = set.helpPhotoList[k];
  // Pockets and photos are matched by position: photo k belongs to pocket k, and a photo beyond
  // the last pocket does not count.
  const auto& pockets = set.helpChara->dynamicData->PhotoPocket();
  if (k >= pockets.size() || !pockets[k].Flag || !photo->staticData) return false;
  const PhotoStaticBase& base = photo->staticData->baseData;
  // Ordinary photos pass at once. A bond photo needs the character's static data to compare ids,
  // so without that data it does not count.
  return !base.kizunaPhotoFlg ||
         (set.helpChara->staticData && base.id == set.helpChara->staticData->baseData.kizunaPhotoId);
}

DataManagerPhoto::PhotoList CountedPhotos(const HelperPackData::HelperCharaSet& set) {
  DataManagerPhoto::PhotoList counted;
  for (std::size_t k = 0; k < set.helpPhotoList.size(); ++k) {
    // The empty handle holds the place: if the second of three photos does not count, the result
    // is first, empty, third. Leaving it out would move the third photo into the second pocket.
    counted.push_back(PhotoCounts(set, k) ? set.helpPhotoList[k] : Shared<PhotoPackData>());
  }
  return counted;
}

DropBonusOf QuestDropBonus(const QuestStaticQuestOne& quest) {
  // The drop items are captured when the function is made and the quest is not, so the function
  // does not refer back to the quest. The photos and the time are read on each call, so the result
  // can change as bonuses start or end.
  return [drops = quest.DropItemList()](const HelperPackData& helper, int index) {
    if (index < 0 || index >= static_cast<int>(helper.HelperCharaSetList.size())) return 0;
    const HelperPackData::HelperCharaSet& set = helper.HelperCharaSetList.at(index);
    int sum = 0;
    for (const auto& result :
         DataManager::DmPhoto().CalcPhotoBonus(CountedPhotos(set), TimeManager::Now(), set.helpChara)) {
      // Adds up every matching result. Ratios of 20 and 30 on dropped items and 10 on an item the
      // quest does not drop give 50.
      if (drops.contains(result.targetItemId)) sum += result.ratio;
    }
    return sum;
  };
}

std::vector<Shared<HelperPackData>> TabList(const std::vector<Shared<HelperPackData>>& helpers, int index,
                                            const QuestStaticQuestOne* quest, const DropBonusOf& dropBonus,
                                            const std::unordered_map<int, int>& tieKeys) {
  struct Entry {
    Shared<HelperPackData> helper;
    SortFacts facts;
  };
  std::vector<Entry> entries;
  for (const Shared<HelperPackData>& helper : helpers) {
    // Null handles are skipped here, so the code below can dereference the helper.
    if (!helper || !IsShownOnTab(*helper, index)) continue;
    Entry entry{.helper = helper};
    // Without a quest the facts keep their defaults and no sort runs, so the helpers stay in the
    // order they came in.
    if (quest) {
      // Cannot be null: IsShownOnTab has just made the same lookup with the same index.
      const CharaPackData* chara = CharaOfSet(*helper, index);
      // The bonus is worked out once per helper here and not in the comparison, which would repeat
      // the photo calculation many times during the sort.
      entry.facts = {.dropBonus = dropBonus ? dropBonus(*helper, index) : 0,
                     .questHelper = IsQuestHelper(*helper, *quest),
                     .follow = FollowValue(*helper),
                     .level = chara->dynamicData ? chara->dynamicData->level : 0,
                     .tieKey = ValueOr(tieKeys, helper->friendId)};
    }
    entries.push_back(std::move(entry));
  }
  if (quest) {
    StableSort(entries, [](const Entry& a, const Entry& b) {
      const int order = SortList(a.facts, b.facts);
      // The smaller key goes first. If the keys are equal too, the stable sort keeps the input
      // order.
      return order != 0 ? order < 0 : a.facts.tieKey < b.facts.tieKey;
    });
  }
  return Select(entries, &Entry::helper);
}

std::optional<int> FriendMark(const HelperPackData& helper) {
  // Has to come first, as a mutual follow would also satisfy either of the single tests below.
  if (helper.isSendFollow && helper.isReceiveFollow) return 1;
  if (helper.isReceiveFollow) return 2;
  if (helper.isSendFollow) return 3;
  return std::nullopt;
}

std::vector<DispItem> BuildDispItems(const std::vector<PhotoDropItemData>& photoDrops,
                                     const MstRows<MstQuestDrawItemData>& drawItems, const std::vector<int>& questDrops,
                                     const std::vector<int>& enemyDrops) {
  OrderedMap<int, std::vector<int>> photosByItem;
  for (const PhotoDropItemData& drop : photoDrops) {
    if (drop.PhotoId <= 0) continue;
    for (const auto& row : drawItems) {
      // Joins a photo to the items of its bonus draw by draw id, passing over rows without a valid
      // item or amount.
      if (row->drawId != drop.BonusDrawId || row->itemId < 1 || row->itemNum < 1) continue;
      std::vector<int>& photos = photosByItem[row->itemId];
      // Several rows of a draw can name the same item, so a photo is added only once. If photos 7
      // and 9 both raise item 100, the result is one entry for 100 with photos 7 and 9.
      if (std::ranges::find(photos, drop.PhotoId) == photos.end()) photos.push_back(drop.PhotoId);
    }
  }
  std::vector<DispItem> items;
  for (const auto& [item, photos] : photosByItem) items.push_back({.id = item, .gentei = false, .photo = photos});
  for (const int item : questDrops) items.push_back({.id = item, .gentei = true});
  for (const int item : enemyDrops) items.push_back({.id = item, .gentei = false});
  return items;
}

// There is at least one row, even for no items: 0 to 2 items give 1 row, 3 to 5 give 2.
int DropRowCount(int count) { return count / ITEM_INFO_DROP_H + 1; }

TabMark MarkOfTab(int tab, CharaDef::AttributeMask enemies) {
  // Tab 0 stands for all attributes and has no row in the table, so it gets neither mark; tab 1
  // reads row 0.
  if (tab < 1 || tab > static_cast<int>(attrMatch.size())) return {};
  const AttributeMatch& row = attrMatch.at(tab - 1);
  const auto shares = [enemies](CharaDef::AttributeMask mask) { return (ToInt(enemies) & ToInt(mask)) != 0; };
  // The two tests are independent. If the strong mask is 1, the weak mask is 2 and the enemies'
  // mask is 3, both marks are set.
  return {.good = shares(row.strongAgainst), .bad = shares(row.weakAgainst)};
}

bool PassesPartnerRule(const std::vector<Shared<UserDeckData>>& editDeck, int currentDeckId,
                       const std::function<bool(int charaId)>& isPartner) {
  const auto party = std::ranges::find_if(
      editDeck, [currentDeckId](const Shared<UserDeckData>& deck) { return deck && deck->id == currentDeckId; });
  if (party == editDeck.end()) return true;
  // Slots of partner, -1 and 0 fail, while partner and 12 pass if 12 is no partner. A party with
  // no slots at all fails too.
  return std::ranges::any_of((*party)->charaIdList,
                             [&isPartner](int id) { return id != -1 && id != 0 && !isPartner(id); });
}

std::string ItemShortageMessage(const std::string& itemName, int need) {
  return itemName + "不足\n\n需求數　" + std::to_string(need);
}

std::optional<std::vector<std::int64_t>> HelperPhotoIds(const HelperPackData::HelperCharaSet& set) {
  if (set.helpPhotoList.empty()) return std::nullopt;
  return Select(set.helpPhotoList,
                [](const Shared<PhotoPackData>& photo) -> std::int64_t { return photo ? photo->dataId() : 0; });
}

Shared<SceneArgs> ResultNextSceneArgs(const SceneBattleSelectorArgs& args) {
  // Null means either that there is no way back or that it is ruled out, so the caller cannot tell
  // the two apart from the result.
  if (!args.menuBackSceneArgs || args.menuBackSceneArgs.As<SceneBattleSelectorArgs>()) return nullptr;
  if (args.recordCameSceneName == SceneName::SceneQuest || args.recordCameSceneName == SceneName::SceneCharaEdit) {
    return nullptr;
  }
  return args.menuBackSceneArgs;
}

std::optional<Caution> CautionFor(QuestStaticQuestOne::QuestOneCategory category) {
  using enum QuestStaticQuestOne::QuestOneCategory;
  switch (category) {
    case NoPlayer:
      return Caution{"隊長無法參加本次戰鬥",
                     "　・戰鬥將自動進行\n　・朋友將隨機行動\n　・無法指定目標\n　・無法使用隊長技能\n"
                     "　・無法再來一碗\n　・無法指定待機技能使用時機"};
    case NoTavi:
      return Caution{"嵐伴無法參加本次戰鬥",
                     "　・編入隊伍中的嵐伴無法參加戰鬥\n　・戰鬥開始時，所有人會進入「逞強」狀態"};
    // Listed by name instead of a default, so that a compiler with switch warnings on can point
    // out a category added later.
    case Invalid:
      break;
  }
  return std::nullopt;
}

std::string_view MusicFor(QuestStaticChapter::Category chapter, std::optional<EventCategory> eventCategory,
                          std::string_view largeEventMusic) {
  using enum QuestStaticChapter::Category;
  // The chapter is tested before the event, so an event category passed along with a main story or
  // training chapter has no effect.
  if (QuestStaticChapter::IsMainStory(chapter)) return "prd_bgm0009";
  if (chapter == TRAINING) return "prd_bgm0063";
  if (chapter != EVENT || !eventCategory) return kHubMusic;
  switch (*eventCategory) {
    case EventCategory::Large:
      // The result is a view of the caller's text, not a copy, so that text has to outlive the
      // returned name.
      return largeEventMusic.empty() ? "prd_bgm0055" : largeEventMusic;
    case EventCategory::Tower:
      return "prd_bgm0032";
    case EventCategory::Coop:
      return "prd_bgm0068";
    case EventCategory::WildRelease:
      return "prd_bgm0077";
    default:
      return kHubMusic;
  }
}

bool ShowsHubMap(QuestStaticChapter::Category chapter, std::optional<EventCategory> eventCategory) {
  return QuestStaticChapter::IsMainStory(chapter) ||
         (chapter == QuestStaticChapter::Category::EVENT && eventCategory == EventCategory::Large);
}

}  // namespace selector
