/*
 * These tests hold three lookups of the story archive's view modes to tables: the page a mode
 * shows, where back leads from it, and the chapter list a transitional step builds. The lookups
 * interlock, because back may answer with a step instead of a page, and the step then names the
 * page and the title to show. Each test walks its own table and shares no state with the others.
 */
#include "story/archive/story_view_mode.h"

#include <gtest/gtest.h>

namespace {

using enum StoryViewMode;
using story_view::BackOf;

// Several modes share one page: CATEGORY, MAIN and PVP all expect Scenario_Chapter, so the page
// alone does not tell which mode is current. Modes without a page must give an empty optional, not
// a default page.
TEST(StoryViewMode, EachPageShowsItsPanelAndTheStepsShowNone) {
  const std::vector<std::pair<StoryViewMode, std::optional<StoryViewPage>>> cases = {
      {SELECT, StoryViewPage::Memories_Select},
      {SCENARIO, StoryViewPage::Scenario_Select},
      {CATEGORY, StoryViewPage::Scenario_Chapter},
      {MAIN, StoryViewPage::Scenario_Chapter},
      {MABRIN, StoryViewPage::Scenario_Chapter},
      {MAIN2, StoryViewPage::Scenario_Chapter},
      {EVENT, StoryViewPage::Scenario_Chapter},
      {BRISA, StoryViewPage::Scenario_Chapter},
      {PVP, StoryViewPage::Scenario_Chapter},
      {ETC, StoryViewPage::Scenario_Chapter},
      {FRIENDS, StoryViewPage::Scenario_Chapter_Friend},
      {STORY, StoryViewPage::Scenario_ScenarioList},
      {MOVIE, StoryViewPage::Scenario_Chapter_Movie},
      {COMMUNICATIONCHARA, StoryViewPage::Communication},
      {COMMUNICATIONSELECT, StoryViewPage::CommunicationSelect},
      {NOTHING, StoryViewPage::Scenario_ScenarioNothing},
      {NONE, std::nullopt},
      {ANY2CATEGORY, std::nullopt},
      {ANY2MAIN, std::nullopt},
      {PVP2ETC, std::nullopt},
      {ETC2PVP, std::nullopt},
      {LOAD, std::nullopt},
      {PLAY, std::nullopt},
      {STOP, std::nullopt},
      {CLOSE, std::nullopt},
  };
  for (const auto& [mode, page] : cases) EXPECT_EQ(story_view::PageOfMode(mode), page) << EnumName(mode);
}

// Going back depends on the mode and on the type it was opened under. STORY returns to FRIENDS or
// CATEGORY, whichever is its type, while COMMUNICATIONCHARA with type SELECT goes to
// COMMUNICATIONSELECT.
TEST(StoryViewMode, BackLeadsOneLevelUpAndTheEpisodesBackToWhereTheyWereOpened) {
  struct Case {
    StoryViewMode mode;
    StoryViewMode type;
    // Empty when back has no destination, as during LOAD or PLAY; that differs from leaving, which
    // is checked separately.
    std::optional<StoryViewMode> to;
    // Empty for steps too: ETC under PVP goes to ETC2PVP, and that step brings the title 其他 with
    // page PVP.
    std::optional<std::string_view> title;
  };
  const std::vector<Case> cases = {
      {SCENARIO, NONE, SELECT, "回憶"},
      {MOVIE, SELECT, SELECT, "回憶"},
      {COMMUNICATIONSELECT, SELECT, SELECT, "回憶"},
      {CATEGORY, SCENARIO, SCENARIO, "劇情回想"},
      {FRIENDS, SCENARIO, SCENARIO, "劇情回想"},
      {EVENT, SCENARIO, SCENARIO, "劇情回想"},
      {BRISA, SCENARIO, SCENARIO, "劇情回想"},
      {PVP, SCENARIO, SCENARIO, "劇情回想"},
      {MAIN, CATEGORY, ANY2CATEGORY, std::nullopt},
      {MABRIN, CATEGORY, ANY2CATEGORY, std::nullopt},
      {MAIN2, CATEGORY, ANY2CATEGORY, std::nullopt},
      {ETC, PVP, ETC2PVP, std::nullopt},
      {STORY, FRIENDS, FRIENDS, std::nullopt},
      {STORY, CATEGORY, CATEGORY, std::nullopt},
      {NOTHING, SELECT, SELECT, "回憶"},
      {NOTHING, SCENARIO, SCENARIO, "劇情回想"},
      {NOTHING, MOVIE, MOVIE, "影片回想"},
      {COMMUNICATIONCHARA, SELECT, COMMUNICATIONSELECT, std::nullopt},
      {LOAD, STORY, std::nullopt, std::nullopt},
      {PLAY, MOVIE, std::nullopt, std::nullopt},
      {STOP, MOVIE, std::nullopt, std::nullopt},
      {CLOSE, MOVIE, std::nullopt, std::nullopt},
      {ANY2CATEGORY, SCENARIO, std::nullopt, std::nullopt},
      {ETC2PVP, PVP, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto back = BackOf(c.mode, c.type);
    EXPECT_FALSE(back.leave) << EnumName(c.mode);
    EXPECT_EQ(back.mode, c.to) << EnumName(c.mode) << " from " << EnumName(c.type);
    EXPECT_EQ(back.title, c.title) << EnumName(c.mode) << " from " << EnumName(c.type);
  }
  // Only SELECT, the top level, sets the leave flag in these cases.
  EXPECT_TRUE(BackOf(SELECT, NONE).leave);
}

TEST(StoryViewMode, EachStepBuildsTheChapterListOfItsPage) {
  using Category = QuestStaticChapter::Category;
  struct Case {
    StoryViewMode step;
    StoryViewMode page;
    Category category;
    std::string_view title;
    // False just for ANY2CATEGORY and ETC2PVP, the two steps that back can lead to.
    bool emptyShowsNothing;
  };
  const std::vector<Case> cases = {
      {ANY2CATEGORY, CATEGORY, Category::TUTORIAL, "主線劇情", false},
      {ANY2MAIN, MAIN, Category::STORY, "主線劇情", true},
      {ANY2MABRIN, MABRIN, Category::MABRIN, story_view::titleMabrin(), true},
      {ANY2MAIN2, MAIN2, Category::STORY2, "主線劇情　第2季", true},
      {PVP2ETC, ETC, Category::ETCETERA, "特別關卡", true},
      {ETC2PVP, PVP, Category::PVP, "其他", false},
  };
  for (const Case& c : cases) {
    const auto step = story_view::StepOf(c.step);
    // Stops the test on an empty result, since the next check dereferences it.
    ASSERT_TRUE(step) << EnumName(c.step);
    EXPECT_EQ(std::tuple(step->page, step->category, step->title, step->emptyShowsNothing),
              std::tuple(c.page, c.category, c.title, c.emptyShowsNothing))
        << EnumName(c.step);
  }
  // LOAD and CLOSE have no page either, so lacking a page does not make a mode a step.
  for (const StoryViewMode page : {SELECT, CATEGORY, STORY, LOAD, CLOSE}) EXPECT_FALSE(story_view::StepOf(page));
}

}  // namespace
