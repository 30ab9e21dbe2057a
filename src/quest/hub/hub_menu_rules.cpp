/*
 * Answers two questions for the hub's menu: which title a panel carries, and where the return
 * button leads from it. Both are lookups in constant tables that change nothing, and the return
 * depends only on the ReturnFacts handed in. ReturnOf walks the rows from the top and takes the
 * first that fits, so the order of the rows is part of the rules: broad rows stand below the
 * narrow ones they back up. For the chapter select of an event, the row defers to a second choice
 * by the event's kind.
 */
#include "quest/hub/hub_menu_rules.h"

#include <utility>

#include "data/quest/quest_util.h"
#include "engine/base/collections.h"

namespace quest_hub {

namespace {

using Category = QuestStaticChapter::Category;

// Rests on the default members of ReturnAction, so changing those changes each row that stays, and
// the fallback of ReturnOf.
constexpr ReturnAction kStay{};
constexpr ReturnAction kGoHome{ReturnKind::kHome};
constexpr ReturnAction kToMenuBackScene{ReturnKind::kMenuBackScene};
constexpr ReturnAction To(HubPanelId panel) { return {ReturnKind::kPanel, panel}; }
constexpr ReturnAction kToQuestTop = To(HubPanelId::kQuestTop);

// What the chapter select of an event's quest list goes back to, by the kind of the event, with the event's own panel
// made and without it. The switch names every kind, so that a kind without an answer does not compile.
struct EventReturns {
  ReturnAction withPanel;
  ReturnAction withoutPanel;
};
constexpr EventReturns ChapterReturnsOf(EventCategory kind) {
  switch (kind) {
    case EventCategory::Scenario:
      return {To(HubPanelId::kEventScenarioSelect), kToQuestTop};
    case EventCategory::Growth:
    case EventCategory::WildRelease:
      // These kinds go to the quest top even with their panel made, not to the panel.
      return {kToQuestTop, kStay};
    case EventCategory::Large:
      // Differs from the tower and co-op kinds only without a panel: the button then stays instead
      // of going to the quest top.
      return {To(HubPanelId::kEventPanelView), kStay};
    case EventCategory::Tower:
    case EventCategory::Coop:
      return {To(HubPanelId::kEventPanelView), kToQuestTop};
    case EventCategory::INVARID:
    case EventCategory::Mission:
    case EventCategory::SpecialPvp:
      return {kStay, kStay};
  }
  // Reached only by a value outside the enumerators. A default label in its place would silence
  // the compiler's check for a kind left out.
  return {kStay, kStay};
}

// One row of the return button's table: the panel shown (none: any panel), when the row applies, and its effect.
struct ReturnRow {
  std::optional<HubPanelId> shown;
  // Plain function pointers, so a row's lambda can capture nothing and must decide from the facts
  // alone; this also lets the table be constexpr.
  bool (*applies)(const ReturnFacts&);
  ReturnAction (*effect)(const ReturnFacts&);
};

// Turns a fixed action into a function that fits the effect column. The action is a template
// argument, which requires ReturnAction to keep all its members public and the action to be a
// constant expression.
template <ReturnAction kAction>
constexpr ReturnAction Gives(const ReturnFacts& /*facts*/) {
  return kAction;
}
constexpr bool Always(const ReturnFacts& /*facts*/) { return true; }
// False for every kind when there is no event, as an empty optional equals no value.
constexpr bool Is(const ReturnFacts& facts, EventCategory kind) { return facts.event == kind; }
constexpr bool Shows(const ReturnFacts& facts, HubPanelId panel) { return facts.shown == panel; }
constexpr bool IsOtherStoriesMaps(const ReturnFacts& facts) {
  return facts.category == Category::ETCETERA && facts.etceteraPanel && Shows(facts, HubPanelId::kEtceteraMapSelect);
}

// Needs facts.event to be set; the row above its own catches the event category without an event.
// The scenario kind is judged by its own panel flag, the others by the shared one: a tower with
// its panel made returns to that panel, without it to the quest top.
constexpr ReturnAction EventChapterReturn(const ReturnFacts& facts) {
  const EventReturns returns = ChapterReturnsOf(*facts.event);
  const bool made = *facts.event == EventCategory::Scenario ? facts.scenarioPanel : facts.eventPanel;
  return made ? returns.withPanel : returns.withoutPanel;
}

using enum HubPanelId;

// The rows, tried from the top; the first that applies decides.
constexpr ReturnRow kReturnRows[] = {
    {kQuestTop, Always, Gives<kGoHome>},
    {kMainStoryPointSelect, [](const ReturnFacts& f) { return f.mainStoryPanel; }, Gives<kToQuestTop>},
    {kChapterSelect, [](const ReturnFacts& f) { return QuestStaticChapter::IsMainStory(f.category); },
     Gives<To(kMainStoryPointSelect)>},
    {kChapterSelect,
     [](const ReturnFacts& f) { return f.charaPanel && f.category == Category::CHARA && f.hasMenuBack; },
     Gives<kToMenuBackScene>},
    {kChapterSelect, [](const ReturnFacts& f) { return f.charaPanel && f.category == Category::CHARA; },
     Gives<To(kCharaSelect)>},
    {kChapterSelect, [](const ReturnFacts& f) { return f.category == Category::EVENT && !f.event; }, Gives<kStay>},
    {kChapterSelect, [](const ReturnFacts& f) { return f.category == Category::EVENT; }, EventChapterReturn},
    {kChapterSelect, [](const ReturnFacts& f) { return f.category == Category::ETCETERA && f.etceteraPanel; },
     Gives<To(kEtceteraMapSelect)>},
    {kChapterSelect, [](const ReturnFacts& f) { return f.category == Category::ETCETERA; }, Gives<kToQuestTop>},
    {kChapterSelect, [](const ReturnFacts& f) { return f.category == Category::SIDE_STORY && f.sidePanel; },
     Gives<To(kSideStoryMapSelect)>},
    {kChapterSelect, Always, Gives<kToQuestTop>},
    {kCharaSelect, [](const ReturnFacts& f) { return f.charaPanel; }, Gives<kToQuestTop>},
    {std::nullopt,
     [](const ReturnFacts& f) { return Is(f, EventCategory::Scenario) && Shows(f, kEventScenarioSelect); },
     Gives<kToQuestTop>},
    {std::nullopt, [](const ReturnFacts& f) { return Is(f, EventCategory::Scenario); }, Gives<kStay>},
    {std::nullopt,
     [](const ReturnFacts& f) {
       // On another panel these kinds fall through to the later row for any event, which stays.
       return (Is(f, EventCategory::Large) || Is(f, EventCategory::Tower) || Is(f, EventCategory::Coop)) &&
              Shows(f, kEventPanelView);
     },
     Gives<kToQuestTop>},
    {std::nullopt, [](const ReturnFacts& f) { return f.event.has_value(); }, Gives<kStay>},
    {std::nullopt,
     [](const ReturnFacts& f) {
       // Reached only without an event, since the rows above settle every case that has one. With
       // another panel shown, the next row stays.
       return f.category == Category::SIDE_STORY && f.sidePanel && Shows(f, kSideStoryMapSelect);
     },
     Gives<kToQuestTop>},
    {std::nullopt, [](const ReturnFacts& f) { return f.category == Category::SIDE_STORY && f.sidePanel; },
     Gives<kStay>},
    {std::nullopt, [](const ReturnFacts& f) { return IsOtherStoriesMaps(f) && f.hasMenuBack; },
     Gives<kToMenuBackScene>},
    {std::nullopt, IsOtherStoriesMaps, Gives<kToQuestTop>},
};

}  // namespace

// Gives nothing for a panel outside the table, such as kEventPanelView. The returned view points
// at constant text, so it may be kept after the call.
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

// Example: a tower event with kEventPanelView shown passes over the rows for other panels, fails
// both scenario tests and gets the quest top. A growth event there fails the tower's row too and
// stays.
ReturnAction ReturnOf(const ReturnFacts& facts) {
  for (const ReturnRow& row : kReturnRows) {
    if ((!row.shown || *row.shown == facts.shown) && row.applies(facts)) return row.effect(facts);
  }
  // Reached, for instance, by the character select without its panel, with no event and the CHARA
  // category.
  return kStay;
}

}  // namespace quest_hub
