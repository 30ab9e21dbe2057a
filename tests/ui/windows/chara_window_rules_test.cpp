/*
 * Checks the rules behind the character window as plain functions, mostly by tables of input and
 * expected result, without a scene or a window. The rules decide which buttons show, when static
 * values replace owned ones, how paging wraps, which bonus pages appear, how face icons are stored
 * and unlocked, and how high a skill panel is. The bonus tests reduce pages to their event ids, so
 * the order and the empty pages can be compared directly.
 */
#include "ui/windows/chara/chara_window_rules.h"

#include <gmock/gmock.h>

#include "data/chara/chara_pack_data.h"

namespace {

using Preset = DetailParamSetting::Preset;
using Category = UserDeckData::Category;
using CharaWindowRules::BonusContext;
using CharaWindowRules::Buttons;

// A button added to Buttons must be added here too, or a difference in it goes unseen. The
// comparison is used through EXPECT_TRUE, because EXPECT_EQ would search the namespace of Buttons
// and not find an operator declared in this one.
bool operator==(const Buttons& a, const Buttons& b) {
  return a.paging == b.paging && a.grow == b.grow && a.scenario == b.scenario && a.view == b.view &&
         a.dressUp == b.dressUp;
}

TEST(CharaWindowRulesTest, OnlyAnOwnPackShowsTheButtonsThatItsPresetAllows) {
  struct Case {
    Preset preset;
    bool own;
    bool list;
    Buttons shown;
  };
  constexpr Buttons kNone{};
  constexpr Buttons kAll{.paging = true, .grow = true, .scenario = true, .view = true, .dressUp = true};
  // Paging needs a list as well as a preset that allows it, so the same preset without a list
  // loses that one button. A pack that is not the user's own loses all of them, and GACHA_RESULT,
  // DISPLAY and the OTHER presets show none even for an own pack in a list.
  const Case cases[] = {
      {Preset::MINE_DETAIL, true, true, kAll},
      {Preset::MINE_DETAIL, true, false, {.grow = true, .scenario = true, .view = true, .dressUp = true}},
      // A copy, a helper's pack or one made for display.
      {Preset::MINE_DETAIL, false, true, kNone},
      {Preset::HOME_LIST, true, true, kAll},
      {Preset::MINE_EASY_NO_GROW, true, false, {.grow = true, .scenario = true, .view = true, .dressUp = true}},
      {Preset::MINE_EASY_NO_SCENARIO, true, true, kAll},
      {Preset::NO_VIEW, true, true, {.grow = true, .scenario = true, .dressUp = true}},
      {Preset::GACHA_RESULT, true, true, kNone},
      {Preset::DISPLAY, true, true, kNone},
      {Preset::OTHER, true, true, kNone},
      {Preset::OTHER_WITH_PELKABOARD, true, true, kNone},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(CharaWindowRules::ButtonsFor(DetailParamSetting(c.preset), c.own, c.list) == c.shown)
        << EnumName(c.preset) << " own " << c.own << " list " << c.list;
  }
}

TEST(CharaWindowRulesTest, StaticValuesStandInForAPackWithoutOwnerAndForAnyUnderDisplay) {
  CharaPackData display;
  // The pack has no dynamic data at all, which counts the same as an Undefined owner below: both
  // show static values under presets that would otherwise show owned ones.
  EXPECT_TRUE(CharaWindowRules::IsMaxDisplay(display, DetailParamSetting(Preset::MINE_DETAIL)));
  CharaPackData owned;
  owned.dynamicData = MakeShared<CharaDynamicData>();
  for (const auto owner : {CharaDynamicData::CharaOwnerType::User, CharaDynamicData::CharaOwnerType::Helper}) {
    owned.dynamicData->OwnerType = owner;
    EXPECT_FALSE(CharaWindowRules::IsMaxDisplay(owned, DetailParamSetting(Preset::OTHER_WITH_PELKABOARD)));
    EXPECT_TRUE(CharaWindowRules::IsMaxDisplay(owned, DetailParamSetting(Preset::DISPLAY)));
  }
  owned.dynamicData->OwnerType = CharaDynamicData::CharaOwnerType::Undefined;
  EXPECT_TRUE(CharaWindowRules::IsMaxDisplay(owned, DetailParamSetting(Preset::MINE_EASY)));
}

TEST(CharaWindowRulesTest, PagingWrapsAtBothEndsAndStaysOnALonelyCharacter) {
  struct Case {
    int current;
    int count;
    bool toLeft;
    int next;
  };
  // Left lowers the index and right raises it. From 0 of 4, left gives 3; from 3 of 4, right gives
  // 0; with a single character both give 0.
  const Case cases[] = {{0, 4, true, 3},  {3, 4, false, 0}, {1, 4, true, 0},
                        {1, 4, false, 2}, {0, 1, true, 0},  {0, 1, false, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CharaWindowRules::PagedIndex(c.current, c.count, c.toLeft), c.next) << c.current << "/" << c.count;
  }
}

TEST(CharaWindowRulesTest, TheLeftPageArrowGoesOnAndTheRightOneBackBothWrapping) {
  // The direction is the reverse of PagedIndex: true, the left arrow, raises the page. From 3 of 4
  // it passes the end and gives 0, while the right arrow takes 0 to 3.
  EXPECT_EQ(CharaWindowRules::StatusPageAfterArrow(3, 4, true), 0);
  EXPECT_EQ(CharaWindowRules::StatusPageAfterArrow(0, 4, false), 3);
  EXPECT_EQ(CharaWindowRules::StatusPageAfterArrow(1, 4, true), 2);
  EXPECT_EQ(CharaWindowRules::StatusPageAfterArrow(0, 1, true), 0);
}

// Event 0 marks a record that belongs to no event.
BonusCharaData Bonus(int charaId, int eventId, int hp = 100) {
  return {.charaId = charaId, .hpBonusRatio = hp, .eventId = eventId};
}

// The pages' events; none stands for a page without bonus.
std::vector<std::optional<int>> Events(const CharaWindowRules::BonusPages& pages) {
  std::vector<std::optional<int>> events;
  for (const auto& page : pages.list) events.push_back(page ? std::optional(page->eventId) : std::nullopt);
  return events;
}

TEST(CharaWindowRulesTest, TheStatusPagesFollowTheCallersContext) {
  using testing::ElementsAre;
  using testing::Eq;
  constexpr int kChara = 7;
  constexpr auto kNone = std::nullopt;

  // No event: her record beside a page without bonus, shown twice.
  auto pages = CharaWindowRules::MakeBonusPages({Bonus(kChara, 0), Bonus(8, 0)}, kChara, {});
  EXPECT_THAT(Events(pages), ElementsAre(Eq(0), Eq(kNone), Eq(0), Eq(kNone)));
  EXPECT_TRUE(pages.isSpecial);
  // No event and no record: one page without bonus.
  pages = CharaWindowRules::MakeBonusPages({Bonus(8, 0)}, kChara, {});
  EXPECT_THAT(Events(pages), ElementsAre(Eq(kNone)));
  EXPECT_FALSE(pages.isSpecial);
  // Inside an event with two records: they show twice, without sorting.
  pages = CharaWindowRules::MakeBonusPages({Bonus(kChara, 0), Bonus(kChara, 5)}, kChara, {.eventId = 5});
  EXPECT_THAT(Events(pages), ElementsAre(Eq(0), Eq(5), Eq(0), Eq(kNone)));
  // With three, the highest event first and no page without bonus.
  pages =
      CharaWindowRules::MakeBonusPages({Bonus(kChara, 3), Bonus(kChara, 0), Bonus(kChara, 5)}, kChara, {.eventId = 5});
  EXPECT_THAT(Events(pages), ElementsAre(Eq(5), Eq(3), Eq(0)));
  // Inside an event without a record of hers: a page without bonus.
  pages = CharaWindowRules::MakeBonusPages({}, kChara, {.eventId = 5});
  EXPECT_THAT(Events(pages), ElementsAre(Eq(kNone)));
}

TEST(CharaWindowRulesTest, PvpWithoutAnEventAndTrainingShowNoBonus) {
  const std::vector records = {Bonus(7, 0), Bonus(7, 5)};
  // Each context would find both records of character 7 but must give a single page without bonus.
  // The second lacks the selected event, and the third shows that training gives none even with
  // the event selected.
  const BonusContext contexts[] = {
      {.eventId = -1, .pvpSeasonId = 3},
      {.eventId = 5, .deckCategory = Category::PVP},
      {.eventId = 5, .selectEventId = 5, .deckCategory = Category::TRAINING},
  };
  for (const BonusContext& context : contexts) {
    const auto pages = CharaWindowRules::MakeBonusPages(records, 7, context);
    // Asserted before front() is read, which is undefined on an empty list.
    ASSERT_EQ(pages.list.size(), 1U) << context.eventId;
    EXPECT_FALSE(pages.list.front());
  }
  // A PvP party inside its event counts the event's records.
  EXPECT_EQ(
      CharaWindowRules::MakeBonusPages(records, 7, {.eventId = 5, .selectEventId = 5, .deckCategory = Category::PVP})
          .list.size(),
      4U);
}

TEST(CharaWindowRulesTest, FaceIconsAreStoredAsZeroForTheFirstAndTheirNumberForTheOthers) {
  // Stored 0 and 1 both mean the first slot, but saving that slot writes 0. Every other slot is
  // stored as its index plus one, so slot 2 becomes 3 and reads back as 2.
  const std::pair<int, int> storedAndSlot[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}};
  for (const auto& [stored, slot] : storedAndSlot) EXPECT_EQ(CharaWindowRules::SelectIconIndexOf(stored), slot);
  const std::pair<int, int> slotAndStored[] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}};
  for (const auto& [slot, stored] : slotAndStored) EXPECT_EQ(CharaWindowRules::FaceIconIdOf(slot), stored);
}

TEST(CharaWindowRulesTest, AFaceIconOpensWithAsManyPromotionsAsItsNumber) {
  // The first argument is the slot, the second the promotions reached. Slot 1 is icon number 2 and
  // opens with 2; slot 2 is number 3 and stays closed with 2. The first slot is open without any
  // promotion.
  EXPECT_TRUE(CharaWindowRules::IsFaceIconOpen(0, 0));
  EXPECT_TRUE(CharaWindowRules::IsFaceIconOpen(1, 2));
  EXPECT_FALSE(CharaWindowRules::IsFaceIconOpen(2, 2));
  EXPECT_FALSE(CharaWindowRules::IsFaceIconOpen(3, 2));
  // Slot 3 is named by its number, 4. The two texts differ in the line break.
  EXPECT_EQ(CharaWindowRules::FaceIconLockText(3), "野性解放\n4階段達成");
  EXPECT_EQ(CharaWindowRules::FaceIconConditionText(3), "野性解放4階段達成");
}

TEST(CharaWindowRulesTest, ASkillPanelGrowsALineHeightForEachLineBeyondThree) {
  EXPECT_FLOAT_EQ(CharaWindowRules::SkillPanelHeight(123, "一"), 123);
  EXPECT_FLOAT_EQ(CharaWindowRules::SkillPanelHeight(123, "一\n二\n三"), 123);
  // One line beyond three adds 24 to the base height, 123 to 147, and two add 48, giving 171. Up
  // to three lines the base height is kept.
  EXPECT_FLOAT_EQ(CharaWindowRules::SkillPanelHeight(123, "一\n二\n三\n四"), 147);
  EXPECT_FLOAT_EQ(CharaWindowRules::SkillPanelHeight(123, "一\n二\n三\n四\n五"), 171);
}

}  // namespace
