/*
 * Works out the shared quest rules in two layers. The first functions take tables, progress,
 * campaigns and time as arguments; the wrappers towards the end fetch the player's own data from
 * DataManager, and the time from TimeManager where the caller gives none, and pass them on. Most
 * lookups walk the ids from quest to group to map to chapter, and a broken link gives an empty
 * result instead of an error. Nothing is cached here, so a call reads the tables and progress as
 * they stand at that moment.
 */
#include "data/quest/quest_util.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "data/campaign/data_manager_campaign.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/event/event_of_quest.h"
#include "data/quest/data_manager_quest.h"

namespace QuestUtil {
namespace {

using ModeRows = std::vector<DataManagerServerMst::ModeReleaseData>;

// The first row in table order wins when a mode has several. The pointer leads into the given
// list, so it must not outlive it, and it is null when the mode has no row.
const DataManagerServerMst::ModeReleaseData* FirstOfMode(const ModeRows& modes, ModeCategory mode) {
  return FindWhere(modes, [mode](const auto& row) { return row.Category == mode; });
}

const ModeRows& PlayerModes() { return DataManager::DmServerMst().ModeReleaseDataList; }
// This and PlayerProgress dereference the manager's pointer unchecked, so the quest data must
// exist before a wrapper is called.
const QuestStaticData& PlayerQuests() { return *DataManager::DmQuest().QuestStaticData; }
const QuestDynamicData& PlayerProgress() { return *DataManager::DmQuest().QuestDynamicData; }

CampaignLists PlayerCampaigns() {
  const DataManagerCampaign& campaigns = DataManager::DmCampaign();
  // The order must follow the fields of CampaignLists. itemDrop and kizuna have the same type, so
  // swapping them would still compile and exchange the drop and bond lines.
  return {campaigns.CampaignItemDropDataList(), campaigns.CampaignKizunaDataList(),
          campaigns.CampaignQuestStaminaDataList(), campaigns.CampaignStaminaRecoveryDataList()};
}

// Newest means the highest campaign id, not the latest start. The list is taken by value, so
// sorting it leaves the caller's order alone.
template <class Campaign>
std::vector<Shared<Campaign>> NewestFirst(std::vector<Shared<Campaign>> campaigns) {
  SortByDescending(campaigns, [](const Shared<Campaign>& campaign) { return campaign->campaignId; });
  return campaigns;
}

Shared<QuestStaticChapter> ChapterOf(const QuestStaticData& quests, int chapterId) {
  return ValueOr(quests.chapterDataMap, chapterId);
}

// The chapter of the map that holds the group, when the tables hold all three.
Shared<QuestStaticChapter> ChapterOfGroup(const QuestStaticData& quests, int groupId) {
  if (!quests.groupDataMap.contains(groupId)) return {};
  for (const auto& map : quests.mapDataList) {
    // The group is searched for in the maps' own lists, so the cost grows with the number of maps
    // and groups; the check above spares that scan for an unknown id.
    const bool holds = std::ranges::any_of(map->questGroupList,
                                           [groupId](const auto& group) { return group->questGroupId == groupId; });
    if (holds) return ChapterOf(quests, map->chapterId);
  }
  return {};
}

// A null chapter belongs to no category, so the result of a failed lookup can be passed in
// directly.
bool InCategory(const Shared<QuestStaticChapter>& chapter, Category category) {
  return chapter && chapter->category == category;
}

// Overlapping terms are settled by table order, not by date. The pointer leads into the node's
// list, and null means that no term is open now.
const DrawItemTermData* FirstOpenTerm(const QuestNode& node, DateTime now) {
  return FindWhere(node.drawItemTermDataList,
                   [now](const DrawItemTermData& term) { return IsWithin(now, term.StartDateTime, term.EndDateTime); });
}

// Drop and bond campaigns: the ratios of the newest open campaigns that target a chapter of the category, either
// through one of its groups or directly.
void AddRatioLines(std::vector<CampaignLine>& lines, const std::vector<Shared<CampaignQuestBonusData>>& campaigns,
                   const QuestStaticData& quests, Category category, DateTime now, std::string_view label) {
  // One count runs across all campaigns and both target kinds, so with CampaignMaxCount at 1 the
  // first match found ends up as the only line of its label.
  int count = 0;
  const auto add = [&](const CampaignQuestBonusData& campaign) {
    lines.push_back({std::string(label) + "<size=24><color=#FFEE00>" + CampaignMultiplierText(campaign.ratio) +
                         "</color></size>倍！",
                     campaign.endTime});
    ++count;
  };
  for (const auto& campaign : NewestFirst(campaigns)) {
    if (!campaign->Covers(now) || campaign->campaignTargetList.empty()) continue;
    // Group targets are tried before chapter targets within a campaign. Both passes test the count
    // before adding, since one campaign may name several groups or chapters of the category and
    // would otherwise add a line for each.
    for (const CampaignTarget& target : campaign->campaignTargetList) {
      if (target.TargetType != CampaignTargetType::QuestGroup) continue;
      if (InCategory(ChapterOfGroup(quests, target.TargetId), category) && count < CampaignMaxCount) add(*campaign);
    }
    if (count >= CampaignMaxCount) break;
    for (const CampaignTarget& target : campaign->campaignTargetList) {
      if (target.TargetType != CampaignTargetType::Chapter) continue;
      if (InCategory(ChapterOf(quests, target.TargetId), category) && count < CampaignMaxCount) add(*campaign);
    }
  }
}

bool FitsChapter(const QuestStaticChapter& chapter, Category category, int chapterId) {
  return chapter.category == category && (chapterId == 0 || chapter.chapterId == chapterId);
}

// The newest drop (or bond) campaign alone decides; an older one ends the check. Empty when the list gives no
// answer.
std::optional<bool> NewestCampaignTargetsGroup(const std::vector<Shared<CampaignQuestBonusData>>& campaigns,
                                               int groupId, DateTime now) {
  const auto sorted = NewestFirst(campaigns);
  const int newestId = sorted.empty() ? 0 : sorted.front()->campaignId;
  for (const auto& campaign : sorted) {
    // Rows that share the newest id are all tried before this gives a firm no. With campaigns 12
    // and 9, a 12 that does not match returns false on reaching 9; with 12 alone the loop runs out
    // and the result is empty, which lets the caller go on to its next source.
    if (campaign->campaignId != newestId) return false;
    const bool targets = std::ranges::any_of(campaign->campaignTargetList, [groupId](const CampaignTarget& target) {
      return target.TargetType == CampaignTargetType::QuestGroup && target.TargetId == groupId;
    });
    if (campaign->Covers(now) && targets) return true;
  }
  return std::nullopt;
}

// Follows the parent ids upwards from the quest. A missing row at any step gives null, which
// BackgroundOf takes as its sign to use the caller's category.
Shared<QuestStaticChapter> ChapterOfQuest(const QuestStaticData& quests, int questId) {
  const auto quest = ValueOr(quests.oneDataMap, questId);
  if (!quest) return {};
  const auto group = ValueOr(quests.groupDataMap, quest->questGroupId);
  if (!group) return {};
  const auto map = ValueOr(quests.mapDataMap, group->mapId);
  return map ? ChapterOf(quests, map->chapterId) : Shared<QuestStaticChapter>();
}

bool IsRunningGrowthEvent(const EventData& event) {
  return event.eventCategory == EventCategory::Growth && event.IsEnableEvent();
}

}  // namespace

ModeCategory ModeOfCategory(Category category) {
  switch (category) {
    case Category::CHARA:
      return ModeCategory::FriendsStory;
    case Category::SIDE_STORY:
      return ModeCategory::BrisaDiary;
    case Category::TRAINING:
      return ModeCategory::TrainingMode;
    case Category::MABRIN:
      return ModeCategory::Mabrin;
    case Category::ETCETERA:
      return ModeCategory::EtceteraQuest;
    case Category::STORY2:
      return ModeCategory::MainStory2;
    // GROW and EVENT both land here, among others, so they share the release quest of the
    // GrowthQuest row.
    default:
      return ModeCategory::GrowthQuest;
  }
}

// Gives 0 when the mode has no release row.
int ClearConditionQuestOneId(const ModeRows& modes, Category category) {
  const auto* row = FirstOfMode(modes, ModeOfCategory(category));
  return row ? row->QuestId : 0;
}

bool IsCleared(const QuestDynamicData& progress, int questId) {
  const auto record = progress.Find(questId);
  if (!record) return false;
  const QuestOneStatus status = record->status();
  return status == QuestOneStatus::CLEAR || status == QuestOneStatus::COMPLETE;
}

// TaviReturns is asked first and outweighs TaviInactive. With neither quest cleared the result is
// true, with only the inactive one cleared it is false, and with both cleared it is true again. A
// missing TaviInactive row can hide nothing, so it also gives true.
bool IsDispTavi(const ModeRows& modes, const QuestStaticData& quests, const QuestDynamicData& progress) {
  // A row whose quest the tables do not know counts as not cleared.
  const auto cleared = [&](const DataManagerServerMst::ModeReleaseData& row) {
    return quests.oneDataMap.contains(row.QuestId) && IsCleared(progress, row.QuestId);
  };
  if (const auto* returns = FirstOfMode(modes, ModeCategory::TaviReturns); returns && cleared(*returns)) return true;
  const auto* inactive = FirstOfMode(modes, ModeCategory::TaviInactive);
  return !inactive || !cleared(*inactive);
}

// A map that starts exactly at `now` counts. Only the start is compared, so the result does not
// turn false when the map's groups end.
bool HasStartedMap(const QuestStaticData& quests, Category category, DateTime now) {
  return std::ranges::any_of(quests.chapterDataList, [&](const Shared<QuestStaticChapter>& chapter) {
    return chapter->category == category &&
           std::ranges::any_of(chapter->mapDataList, [&](const auto& map) { return map->StartDateTime <= now; });
  });
}

std::vector<QuestStaticQuestOne::ReleaseConditions> GetEnableReleaseConditionsList(const QuestStaticData& quests,
                                                                                   int mapId) {
  const auto map = ValueOr(quests.mapDataMap, mapId);
  if (!map || map->questGroupList.empty()) return {};
  // The map's first quest is the one with the lowest id in the group with the lowest id, whatever
  // order the lists are in. The empty checks must come before each min_element, because its result
  // is dereferenced at once.
  const auto& firstGroup =
      *std::ranges::min_element(map->questGroupList, {}, [](const auto& group) { return group->questGroupId; });
  if (firstGroup->questOneList.empty()) return {};
  const auto& firstQuest =
      *std::ranges::min_element(firstGroup->questOneList, {}, [](const auto& quest) { return quest->questId; });
  std::vector<QuestStaticQuestOne::ReleaseConditions> conditions;
  for (const auto& condition : firstQuest->ReleaseConditionsList) {
    // A condition with quest id 0 names no quest and is dropped, so the result can be empty even
    // when the quest has condition rows.
    if (condition.questId != 0) conditions.push_back(condition);
  }
  return conditions;
}

// Lines come in a fixed order: drops, bond, added drops, stamina cost, recovery speed, limited
// quests. The last is the only one without an end, and GetCampaignTimeList relies on its place.
// The ratio lines are chosen by category alone; `chapterId` narrows the added drops and the
// stamina cost, and switches the recovery line on.
std::vector<CampaignLine> CampaignLinesOf(const CampaignLists& campaigns, const QuestStaticData& quests,
                                          const std::vector<int>& playableEtceteraMapIds, Category category,
                                          int chapterId, DateTime now) {
  std::vector<CampaignLine> lines;
  AddRatioLines(lines, campaigns.itemDrop, quests, category, now, "獲得道具數");
  AddRatioLines(lines, campaigns.kizuna, quests, category, now, "友好值Pt");

  int draws = 0;
  for (const auto& chapter : quests.chapterDataList) {
    if (draws >= CampaignMaxCount) break;
    if (!FitsChapter(*chapter, category, chapterId)) continue;
    // Only terms noted on the chapter itself are read here, not those of its groups, which
    // CheckCampaignQuestGroup looks at.
    if (const auto* term = FirstOpenTerm(*chapter, now)) {
      lines.push_back({"獲得道具追加！", term->EndDateTime});
      ++draws;
    }
  }

  int staminaLines = 0;
  for (const auto& campaign : NewestFirst(campaigns.questStamina)) {
    if (!campaign->Covers(now)) continue;
    for (const CampaignTarget& target : campaign->campaignTargetList) {
      // The cap is tested for each target, so a campaign that names two fitting chapters still
      // adds a single line.
      if (staminaLines >= CampaignMaxCount || target.TargetType != CampaignTargetType::Chapter) continue;
      const auto chapter = ChapterOf(quests, target.TargetId);
      if (!chapter || !FitsChapter(*chapter, category, chapterId)) continue;
      lines.push_back({"消耗體力減少！", campaign->endTime});
      ++staminaLines;
    }
  }

  if (chapterId != 0) {
    // This list is not sorted here, so the first open row is the newest only as long as
    // CampaignLists keeps its order of highest id first.
    const auto* recovery = FindWhere(campaigns.staminaRecovery, [now](const auto& c) { return c->Covers(now); });
    // A recovery time of 0 would divide by zero: such a row announces nothing.
    if (recovery && (*recovery)->staminaRecoveryTime > 0) {
      // A shorter recovery time gives a larger factor: 150 is announced as 300 / 150 = 2 times the
      // speed.
      lines.push_back(
          {"體力回復速度" + std::to_string(300 / (*recovery)->staminaRecoveryTime) + "倍!", (*recovery)->endTime});
    }
  }

  if (category == Category::ETCETERA) {
    // One group that ends less than 30 days from now is enough. On 1 March the bound is 31 March,
    // so a group ending on 20 March brings the line and one ending on 15 April does not.
    const DateTime soon = now.AddDays(30);
    const bool limited = std::ranges::any_of(playableEtceteraMapIds, [&](int mapId) {
      const auto map = ValueOr(quests.mapDataMap, mapId);
      return map &&
             std::ranges::any_of(map->questGroupList, [soon](const auto& group) { return group->endDatetime < soon; });
    });
    if (limited) lines.push_back({"限定關卡\n開放挑戰！", std::nullopt});
  }
  return lines;
}

bool CheckCampaignQuestGroup(const CampaignLists& campaigns, const QuestStaticData& quests, int groupId, DateTime now) {
  // The condition tests whether there is an answer, not whether it is yes. A firm no from the drop
  // list therefore returns false here, and neither the bond list nor the group's own drop terms
  // are read.
  if (const auto answer = NewestCampaignTargetsGroup(campaigns.itemDrop, groupId, now)) return *answer;
  if (const auto answer = NewestCampaignTargetsGroup(campaigns.kizuna, groupId, now)) return *answer;
  const auto group = ValueOr(quests.groupDataMap, groupId);
  return group && FirstOpenTerm(*group, now) != nullptr;
}

// A ratio is the bonus on top of the base, in ten-thousandths: 3000 gives (10000 + 3000) / 10000 =
// "1.3", and 0 gives "1". Whole multiples are printed without a decimal, so 20000 reads "3" and
// not "3.0".
std::string CampaignMultiplierText(int ratio) {
  const float multiplier = (Rate10000 + static_cast<float>(ratio)) / Rate10000;
  return ratio % 10000 == 0 ? fmt::format("{:.0f}", multiplier) : fmt::format("{:.1f}", multiplier);
}

int StaminaDiscount(const CampaignLists& campaigns, int chapterId, DateTime now) {
  for (const auto& campaign : NewestFirst(campaigns.questStamina)) {
    if (!campaign->Covers(now)) continue;
    const auto* target = FindWhere(campaign->campaignTargetList, [chapterId](const CampaignTarget& t) {
      return t.TargetType == CampaignTargetType::Chapter && t.TargetId == chapterId;
    });
    // A negative value is passed over in favour of an older campaign, which keeps -1 free to mean
    // that there is none. A value of 0 is a real answer and ends the search.
    if (target && campaign->value >= 0) return campaign->value;
  }
  return -1;
}

// The inner max turns StaminaDiscount's -1 into no discount, and the outer one stops the cost at
// 0: 10 with -1 stays 10, and 10 with 15 becomes 0.
int DiscountedStamina(int stamina, int discount) { return std::max(0, stamina - std::max(0, discount)); }

std::string UseItemCountText(int owned, int need) {
  if (owned < need)
    return PrjUtil::ColorRedStartTag + std::to_string(owned) + PrjUtil::ColorEndTag + "/" + std::to_string(need);
  return std::to_string(owned) + "/" + std::to_string(need);
}

std::string RestPlayCountText(int restPlayNum, int restGroupNum) {
  // A rest of 0 still gives a text, so a quest used up for the day shows its 0; only a negative
  // rest means no limit.
  if (restPlayNum < 0 || restGroupNum >= 0) return {};
  return "本日剩餘" + std::to_string(restPlayNum) + "次";
}

std::string_view ModeColorId(const QuestStaticData& quests, const std::vector<int>& playableMapIds,
                             const SelectData& selectData, bool enableChangeColor) {
  if (!enableChangeColor) return "NORMAL";
  // Side stories are settled before the hard-mode test, which has to build the list of hard
  // chapters.
  if (selectData.questCategory == Category::SIDE_STORY) return "BRISA";
  return IsHardMode(quests, playableMapIds, selectData) ? "HARD" : "NORMAL";
}

std::string_view MissionMarkSprite(bool cleared) {
  return cleared ? "questbar_missionmemori_act" : "questbar_missionmemori_nor";
}

// A hard chapter is listed once one of its own maps is playable; a playable map in the normal
// chapter is not enough. If chapter 1 names 101 as its hard chapter, a playable map of 101 adds
// 101, while one of chapter 1 adds nothing. The result follows the order of the map ids, and
// several maps of one chapter add it once.
std::vector<Shared<QuestStaticChapter>> CreateHardChapterDataList(const QuestStaticData& quests,
                                                                  const std::vector<int>& playableMapIds) {
  std::vector<Shared<QuestStaticChapter>> withHard;
  for (const auto& chapter : quests.chapterDataList) {
    if (chapter->hardChapterId != 0) withHard.push_back(chapter);
  }
  std::vector<Shared<QuestStaticChapter>> hardChapters;
  for (const int mapId : playableMapIds) {
    const auto map = ValueOr(quests.mapDataMap, mapId);
    if (!map) continue;
    const auto* normal =
        FindWhere(withHard, [&](const auto& chapter) { return chapter->hardChapterId == map->chapterId; });
    if (!normal) continue;
    const auto hard = ChapterOf(quests, (*normal)->hardChapterId);
    if (hard && !Contains(hardChapters, hard)) hardChapters.push_back(hard);
  }
  return hardChapters;
}

// Reads the tables alone, so hard chapters that the player cannot enter yet are listed too.
std::vector<Shared<QuestStaticChapter>> CreateHardChapterDataList(const QuestStaticData& quests) {
  std::vector<Shared<QuestStaticChapter>> hardChapters;
  for (const auto& chapter : quests.chapterDataList) {
    if (chapter->hardChapterId == 0) continue;
    if (const auto hard = ChapterOf(quests, chapter->hardChapterId)) hardChapters.push_back(hard);
  }
  return hardChapters;
}

bool IsHardMode(const QuestStaticData& quests, const std::vector<int>& playableMapIds, const SelectData& selectData) {
  // A selection whose chapter is not in the tables, such as the default 0 when no such row exists,
  // is answered before the list is built.
  if (!quests.chapterDataMap.contains(selectData.chapterId)) return false;
  return std::ranges::any_of(CreateHardChapterDataList(quests, playableMapIds),
                             [&](const auto& chapter) { return chapter->chapterId == selectData.chapterId; });
}

bool IsHardMode(const QuestStaticData& quests, int chapterId) {
  return std::ranges::any_of(CreateHardChapterDataList(quests),
                             [chapterId](const auto& chapter) { return chapter->chapterId == chapterId; });
}

ReleaseConditionWindowText MakeReleaseConditionWindowText(const QuestStaticData& quests,
                                                          const QuestDynamicData& progress, int mapId,
                                                          std::optional<DateTime> openTime, DateTime timeStampInScene) {
  ReleaseConditionWindowText window{"解放條件", {}};
  for (const auto& condition : GetEnableReleaseConditionsList(quests, mapId)) {
    const auto quest = ValueOr(quests.oneDataMap, condition.questId);
    const auto group = quest ? ValueOr(quests.groupDataMap, quest->questGroupId) : nullptr;
    const auto map = group ? ValueOr(quests.mapDataMap, group->mapId) : nullptr;
    // A map is found only if the quest and its group were found as well, so this one test covers
    // all three pointers used below. A condition with a broken link is left out of the window.
    if (!map) continue;
    const auto record = progress.Find(condition.questId);
    // A quest without a record counts as unmet, like one whose status is still NEW.
    window.lines.push_back({map->mapName + " " + group->titleName + " " + quest->questName + " 通關",
                            record && record->status() != QuestOneStatus::NEW});
  }
  if (openTime) window.lines.push_back({openTime->Format("M/d HH:mm") + " 之後", timeStampInScene >= *openTime});
  // The whole window is replaced, title included, so the caller gets at least one line to show.
  // This happens only without an opening time, which would have added a line of its own.
  if (window.lines.empty()) window = {"確認", {{"沒有可以挑戰的關卡。", false}}};
  return window;
}

// `slot` receives a copy, so later changes to it do not reach `list`. With a null `ev` both stay
// untouched.
void GetEnableEventReleaseEffects(std::vector<ReleaseEffects>& list, ReleaseEffects& slot, const Shared<EventData>& ev,
                                  const Shared<EventData>& heldEvent) {
  if (!ev) return;
  auto* own = FindWhere(list, [&ev](const ReleaseEffects& entry) { return entry.EventId == ev->eventId; });
  slot = own ? *own : ReleaseEffects(ev);
  if (!heldEvent || !heldEvent->IsEnableChapter()) return;
  // An entry with event id 0 is free. When the list has neither the event's entry nor a free one,
  // nothing is stored, yet `slot` still holds the new record. The list is never resized here, so
  // `own` stays valid.
  auto* taken = own ? own : FindWhere(list, [](const ReleaseEffects& entry) { return entry.EventId == 0; });
  if (taken) *taken = slot;
}

bool EnableEventGrowthExpUpFromGroupQuestId(const std::vector<Shared<EventData>>& events, int groupId) {
  const auto* first = FindWhere(events, [](const Shared<EventData>& event) { return IsRunningGrowthEvent(*event); });
  return first && Contains((*first)->GrowthQuestGroupList, groupId);
}

// Unlike the group check, this passes over running growth events that do not list the group. If
// the first lists other groups and the second lists this one, the group check says false, while
// this goes on to the second.
bool EnableEventGrowthExpUpFromQuesOneId(const std::vector<Shared<EventData>>& events, const QuestStaticData& quests,
                                         int questId) {
  const auto quest = ValueOr(quests.oneDataMap, questId);
  if (!quest) return false;
  for (const auto& event : events) {
    if (!IsRunningGrowthEvent(*event) || !Contains(event->GrowthQuestGroupList, quest->questGroupId)) continue;
    const auto group = ValueOr(quests.groupDataMap, quest->questGroupId);
    // The group must also hold the quest in its own list. The answer is final either way, and
    // later events are not tried.
    return group && Contains(group->questOneList, quest);
  }
  return false;
}

QuestBackground BackgroundOf(const QuestStaticData& quests, int questId, Category category,
                             const Shared<EventData>& event) {
  using Kind = QuestBackground::Kind;
  const QuestBackground homeOut{Kind::Object, "PanelBg_HomeOut"};
  const QuestBackground charaQuest{Kind::Object, "PanelBg_CharaQuest"};
  const auto eventBackground = [&]() -> QuestBackground {
    // A missing event, or one whose chapter is not open, falls back to the home background, so the
    // event's category and file name are read only after this check.
    if (!event || !event->IsEnableChapter()) return homeOut;
    switch (event->eventCategory) {
      case EventCategory::Scenario:
      case EventCategory::Tower:
      case EventCategory::WildRelease:
        return {Kind::ScenarioInQuest, event->bgFilename};
      case EventCategory::Coop:
        return {Kind::Texture, "selbg_event_multi"};
      default:
        return {Kind::Object, std::string(EVENT_BG)};
    }
  };
  const auto chapter = ChapterOfQuest(quests, questId);
  // The caller's category matters only when the quest cannot be traced to a chapter, for instance
  // before one is picked; otherwise the chapter's own category decides.
  if (!chapter) {
    if (category == Category::EVENT) return eventBackground();
    return category == Category::CHARA ? charaQuest : homeOut;
  }
  switch (chapter->category) {
    case Category::GROW:
      return {Kind::Object, "PanelBg_GrowQuest"};
    case Category::CHARA:
    case Category::ETCETERA:
      return charaQuest;
    case Category::SIDE_STORY:
      return {Kind::ScenarioInSideStory, std::string(BRISA_STORY_BG)};
    case Category::TRAINING:
      return {Kind::Object, "PanelBg_Training"};
    case Category::EVENT:
      return eventBackground();
    default:
      return homeOut;
  }
}

std::string MapPageTexturePath(std::string_view mapFolder, std::string_view mapPrefix, int index) {
  // Indexes 0 to 2 give page 1 and 3 to 5 give page 2; a negative index is taken as 0. With
  // "QuestMap" and "map_texture0", index 4 gives 4 / 3 + 1 = 2 and so
  // "Texture2D/QuestMap/map_texture02".
  return fmt::format("Texture2D/{0}/{1}{2}", mapFolder, mapPrefix, std::max(index, 0) / 3 + 1);
}

// With an offset of 720, a count of 2 gives 1440.
float MapPagePosY(int count) { return BG_OFFSET_POS_Y * static_cast<float>(count); }

std::vector<std::string> GetCampaignMessageList(Category category, int chapterId) {
  std::vector<std::string> messages;
  // The panels ask for their lines in every frame; only the other stories' lines need their playable maps.
  const auto etcetera = category == Category::ETCETERA ? DataManager::DmQuest().GetPlayableMapIdList(Category::ETCETERA)
                                                       : std::vector<int>{};
  for (auto& line :
       CampaignLinesOf(PlayerCampaigns(), PlayerQuests(), etcetera, category, chapterId, TimeManager::Now())) {
    messages.push_back(std::move(line.message));
  }
  return messages;
}

std::vector<std::string> GetCampaignTimeList(Category category, int chapterId) {
  std::vector<std::string> times;
  // The clock is read once, so the choice of campaigns and the time left on them refer to the same
  // moment.
  const DateTime now = TimeManager::Now();
  // The empty map list leaves out the limited-quest line, which has no end to show. As that line
  // would come last, the times still match the messages of GetCampaignMessageList by position when
  // both are asked for at the same moment.
  for (const auto& line : CampaignLinesOf(PlayerCampaigns(), PlayerQuests(), {}, category, chapterId, now)) {
    if (line.end) times.push_back(TimeManager::MakeTimeResidueText(now, *line.end, true, true));
  }
  return times;
}

bool CheckCampaignQuestGroup(int groupId) {
  return CheckCampaignQuestGroup(PlayerCampaigns(), PlayerQuests(), groupId, TimeManager::Now());
}

int StaminaDiscount(int chapterId) { return StaminaDiscount(PlayerCampaigns(), chapterId, TimeManager::Now()); }

// Only the playable maps of the selection's own category are fetched, so hard chapters of other
// categories do not appear.
std::vector<Shared<QuestStaticChapter>> CreateHardChapterDataList(const SelectData& selectData) {
  return CreateHardChapterDataList(PlayerQuests(),
                                   DataManager::DmQuest().GetPlayableMapIdList(selectData.questCategory));
}

std::vector<Shared<QuestStaticChapter>> CreateHardChapterDataList() {
  return CreateHardChapterDataList(PlayerQuests());
}

bool IsHardMode(const SelectData& selectData) {
  return IsHardMode(PlayerQuests(), DataManager::DmQuest().GetPlayableMapIdList(selectData.questCategory), selectData);
}

// Needs no playable maps: a chapter is hard here as soon as some chapter in the tables names it,
// whereas the overload on a selection also wants a playable map in it.
bool IsHardMode(int chapterId) { return IsHardMode(PlayerQuests(), chapterId); }

bool IsCleared(int questId) { return IsCleared(PlayerProgress(), questId); }

ReleaseConditionWindowText MakeReleaseConditionWindowText(int mapId, std::optional<DateTime> openTime,
                                                          DateTime timeStampInScene) {
  return MakeReleaseConditionWindowText(PlayerQuests(), PlayerProgress(), mapId, openTime, timeStampInScene);
}

void GetEnableEventReleaseEffects(std::vector<ReleaseEffects>& list, ReleaseEffects& slot,
                                  const Shared<EventData>& ev) {
  // The check must come before the lookup, which reads the event's id.
  if (!ev) return;
  GetEnableEventReleaseEffects(list, slot, ev, DataManager::DmEvent().GetEventData(ev->eventId));
}

bool EnableEventGrowthExpUpFromGroupQuestId(int groupId) {
  return EnableEventGrowthExpUpFromGroupQuestId(DataManager::DmEvent().GetEventDataList(), groupId);
}

bool EnableEventGrowthExpUpFromQuesOneId(int questId) {
  return EnableEventGrowthExpUpFromQuesOneId(DataManager::DmEvent().GetEventDataList(), PlayerQuests(), questId);
}

QuestBackground BackgroundOf(int questId, Category category, int eventId) {
  // An id of 0 or less means that the quest gives no event, and the caller's `eventId` is used in
  // its place.
  const int chapterEventId = GetEventId(questId, false);
  return BackgroundOf(PlayerQuests(), questId, category,
                      DataManager::DmEvent().GetEventData(chapterEventId > 0 ? chapterEventId : eventId));
}

int ClearConditionQuestOneId(Category category) { return ClearConditionQuestOneId(PlayerModes(), category); }

// Turns true once the category's release quest is cleared, so the caller must read true as opened.
bool ClearConditionGrayOutButton(Category category) {
  return IsCleared(PlayerProgress(), ClearConditionQuestOneId(category));
}

bool IsDispTavi() { return IsDispTavi(PlayerModes(), PlayerQuests(), PlayerProgress()); }

// The caller supplies the time here and in the next function, unlike the campaign wrappers, which
// read the clock themselves.
bool IsUnLockInformationMabrinQuest(DateTime now) { return HasStartedMap(PlayerQuests(), Category::MABRIN, now); }

bool IsUnLockInformationMainStory2(DateTime now) { return HasStartedMap(PlayerQuests(), Category::STORY2, now); }

std::vector<QuestStaticQuestOne::ReleaseConditions> GetEnableReleaseConditionsList(int mapId) {
  return GetEnableReleaseConditionsList(PlayerQuests(), mapId);
}

}  // namespace QuestUtil
