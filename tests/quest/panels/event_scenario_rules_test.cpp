/*
 * Checks the rules that pick an event page's asset, lock its modes and word its period. A lock is
 * built from the quest tree and the event's row; the lock text, the condition lines and the open
 * check then read that lock, with the quest records and the time the hub was entered passed in
 * beside it. The dates in the expected strings follow from the fixture's noon, which falls on
 * 6/10.
 */
#include "data/event/event_scenario_rules.h"

#include "data/mst/mst_event.h"
#include "tests/quest/panels/panel_fixture.h"

namespace {

class EventScenarioRulesTest : public PanelTest {
 protected:
  EventData event{ORVFW::Mst::MstEventData{.eventId = 1, .eventChapterId = 23, .hardopenQuestid = 23111}};
  // The hard map opens a day from now; the extra map opened yesterday.
  DateTime hardStart = Noon().AddDays(1);
};

TEST_F(EventScenarioRulesTest, EachLayoutHasItsAssetAndAnyOtherTakesTheFirst) {
  const std::vector<std::pair<int, std::string_view>> cases = {
      {1, "Gui/Event/GUI_Event_Scenario01"}, {2, "Gui/Event/GUI_Event_Scenario02"},
      {3, "Gui/Event/GUI_Event_Scenario03"}, {4, "Gui/Event/GUI_Event_Scenario04"},
      {0, "Gui/Event/GUI_Event_Scenario01"}, {9, "Gui/Event/GUI_Event_Scenario01"}};
  for (const auto& [type, path] : cases) EXPECT_EQ(EventScenarioRules::AssetPathOf(type), path) << type;
}

TEST_F(EventScenarioRulesTest, AModesLockNamesItsQuestAndItsStart) {
  // The two halves of a lock come from different places: the quest, 23111, from the event's row,
  // and the start from the map at the mode's place in chapter 23. The hard index lands on map 232,
  // whose group starts a day after noon on 6/10, hence 6/11 12:00.
  const auto hard = EventScenarioRules::ModeLockOf(Tree(), event, EventScenarioRules::HardIndex);
  EXPECT_EQ(hard.openQuestId, 23111);
  EXPECT_EQ(hard.start, hardStart);
  EXPECT_EQ(EventScenarioRules::LockText(hard), "森林第一話通關\n6/11 12:00 之後");
  // The extra quest is not in the tables: the text keeps only the time.
  const auto extra = EventScenarioRules::ModeLockOf(Tree(), event, EventScenarioRules::ExtraIndex);
  EXPECT_EQ(EventScenarioRules::LockText(extra), "通關\n6/9 12:00 之後");
  // The tower's page says 以後.
  EXPECT_EQ(EventScenarioRules::LockText(hard, EventScenarioRules::kTowerAfter), "森林第一話通關\n6/11 12:00 以後");
  EXPECT_EQ(EventScenarioRules::ConditionLines(hard, Records(), hardStart, EventScenarioRules::kTowerAfter).at(1).text,
            "6/11 12:00 以後");
  // A chapter without a map at that place has no start.
  EXPECT_EQ(EventScenarioRules::ModeLockOf(Tree(), event, 5).start, DateTime());
}

TEST_F(EventScenarioRulesTest, AModeOpensWhenItsQuestIsPlayedAndTheHubWasEnteredAfterItsStart) {
  struct Case {
    std::vector<Protocol::Quest> progress;
    DateTime entered;
    bool questMet, timeMet;
  };
  // The start itself already counts: entering at 12:00:00 on 6/11 meets the condition, 11:59:59
  // does not. A record without a clear and no record at all both fail the quest condition, however
  // late the entry.
  const std::vector<Case> cases = {{{Cleared(23111)}, hardStart, true, true},
                                   {{Cleared(23111)}, hardStart.AddSeconds(-1), true, false},
                                   {{Fresh(23111)}, hardStart, false, true},
                                   {{}, hardStart.AddDays(3), false, true}};
  const auto lock = EventScenarioRules::ModeLockOf(Tree(), event, EventScenarioRules::HardIndex);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Progress(cases[i].progress);
    // Open needs both conditions at once, while the two lines below are judged apart, so one can
    // be met beside an unmet one.
    EXPECT_EQ(EventScenarioRules::IsOpen(lock, Records(), cases[i].entered), cases[i].questMet && cases[i].timeMet)
        << i;
    const auto lines = EventScenarioRules::ConditionLines(lock, Records(), cases[i].entered);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].text, "森林第一話通關");
    EXPECT_EQ(lines[0].met, cases[i].questMet) << i;
    EXPECT_EQ(lines[1].text, "6/11 12:00 之後");
    EXPECT_EQ(lines[1].met, cases[i].timeMet) << i;
  }
}

TEST_F(EventScenarioRulesTest, ThePeriodRunsFromADayToADayAndTime) {
  const DateTime now = DateTime::Of(2026, 6, 10);
  // The start drops its time even when it has one, here 15:00, while the end keeps its 23:59.
  EXPECT_EQ(EventScenarioRules::PeriodText(DateTime::Of(2026, 6, 1, 15), DateTime::Of(2026, 12, 31, 23, 59), now),
            "6/1 ～ 12/31 23:59 為止");
  EXPECT_EQ(EventScenarioRules::PeriodText(DateTime::Of(2026, 3, 1), DateTime::Of(2026, 3, 15, 14, 59), now,
                                           EventScenarioRules::kTowerTermDash),
            "3/1 ～  3/15 14:59 為止");
  // Read on New Year's Day, a period of last summer's start gives its years.
  EXPECT_EQ(EventScenarioRules::PeriodText(DateTime::Of(2026, 6, 29), DateTime::Of(2027, 12, 31, 23, 59),
                                           DateTime::Of(2027, 1, 1)),
            "2026/6/29 ～ 2027/12/31 23:59 為止");
}

}  // namespace
