#include "quest/hub/hub_menu_rules.h"

#include <utility>

#include "data/quest/quest_util.h"
#include "engine/base/collections.h"

namespace quest_hub {

namespace {

using Category = QuestStaticChapter::Category;

constexpr ReturnAction kNothing{};
constexpr ReturnAction kHome{ReturnKind::kHome};
constexpr ReturnAction kMenuBack{ReturnKind::kMenuBackScene};
constexpr ReturnAction Panel(HubPanelId panel) { return {ReturnKind::kPanel, panel}; }
constexpr ReturnAction kQuestTop = Panel(HubPanelId::kQuestTop);

// From the chapter select of an event's quest list.
ReturnAction EventChapterReturn(const ReturnFacts& facts) {
  if (!facts.event) return kNothing;
  switch (*facts.event) {
    case EventCategory::Scenario:
      return facts.scenarioPanel ? Panel(HubPanelId::kEventScenarioSelect) : kQuestTop;
    case EventCategory::Tower:
    case EventCategory::Coop:
      // Their panels are not made by this hub, so the quest top stands in for them.
      return kQuestTop;
    default:
      // Growth, large and wild-release events go back only to a panel of their own; missions have none.
      return kNothing;
  }
}

ReturnAction ChapterSelectReturn(const ReturnFacts& facts) {
  if (QuestStaticChapter::IsMainStory(facts.category)) return Panel(HubPanelId::kMainStoryPointSelect);
  if (facts.charaPanel && facts.category == Category::CHARA) {
    return facts.hasMenuBack ? kMenuBack : Panel(HubPanelId::kCharaSelect);
  }
  if (facts.category == Category::EVENT) return EventChapterReturn(facts);
  if (facts.category == Category::ETCETERA)
    return facts.etceteraPanel ? Panel(HubPanelId::kEtceteraMapSelect) : kQuestTop;
  if (facts.category == Category::SIDE_STORY && facts.sidePanel) return Panel(HubPanelId::kSideStoryMapSelect);
  return kQuestTop;
}

ReturnAction OtherPanelReturn(const ReturnFacts& facts) {
  if (facts.event) {
    if (*facts.event == EventCategory::Scenario) {
      return facts.shown == HubPanelId::kEventScenarioSelect ? kQuestTop : kNothing;
    }
    // The other kinds show panels of their own, which this hub does not make.
    return kNothing;
  }
  if (facts.category == Category::SIDE_STORY && facts.sidePanel) {
    return facts.shown == HubPanelId::kSideStoryMapSelect ? kQuestTop : kNothing;
  }
  if (facts.category == Category::ETCETERA && facts.etceteraPanel && facts.shown == HubPanelId::kEtceteraMapSelect) {
    return facts.hasMenuBack ? kMenuBack : kQuestTop;
  }
  return kNothing;
}

}  // namespace

std::optional<std::string_view> MenuTitleOf(HubPanelId panel) {
  static constexpr std::pair<HubPanelId, std::string_view> kTitles[] = {
      {HubPanelId::kChapterSelect, "選擇關卡"},
      {HubPanelId::kMainStoryPointSelect, "選擇地圖上地點"},
      {HubPanelId::kQuestTop, "選擇關卡模式"},
      {HubPanelId::kCharaSelect, "朋友選擇"},
      {HubPanelId::kEventScenarioSelect, "活動"},
      {HubPanelId::kSideStoryMapSelect, "選擇章節"},
      {HubPanelId::kEtceteraMapSelect, QuestUtil::TitleEtcetera},
  };
  const auto* row = FindWhere(kTitles, [panel](const auto& title) { return title.first == panel; });
  return row ? std::optional(row->second) : std::nullopt;
}

ReturnAction ReturnOf(const ReturnFacts& facts) {
  switch (facts.shown) {
    case HubPanelId::kQuestTop:
      return kHome;
    case HubPanelId::kMainStoryPointSelect:
      if (facts.mainStoryPanel) return kQuestTop;
      return OtherPanelReturn(facts);
    case HubPanelId::kChapterSelect:
      return ChapterSelectReturn(facts);
    case HubPanelId::kCharaSelect:
      if (facts.charaPanel) return kQuestTop;
      return OtherPanelReturn(facts);
    default:
      return OtherPanelReturn(facts);
  }
}

}  // namespace quest_hub
