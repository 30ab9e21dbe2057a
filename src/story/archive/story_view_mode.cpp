/*
 * Holds the archive's navigation as lookups on the step, without state: which page a step shows,
 * where back leads and which list an intermediate step builds. The scene applies the answers
 * through StoryViewState::Go. An intermediate step such as ANY2MAIN shows no page; StepOf names
 * the page step that follows it, and BackOf may answer with an intermediate step so that the
 * shared chapter list is built anew.
 */
#include "story/archive/story_view_mode.h"

#include "data/quest/quest_util.h"

namespace story_view {

std::string_view titleMabrin() { return QuestUtil::TitleMabrin; }
std::string_view titleBrisa() { return QuestUtil::TitleBrisa; }

bool IsChapterPage(Mode mode) {
  using enum StoryViewMode;
  return mode == CATEGORY || mode == MAIN || mode == MABRIN || mode == MAIN2 || mode == EVENT || mode == BRISA ||
         mode == PVP || mode == ETC;
}

std::optional<StoryViewPage> PageOfMode(Mode mode) {
  using enum StoryViewMode;
  // The chapter pages are settled here, so the switch below needs no cases for them.
  if (IsChapterPage(mode)) return StoryViewPage::Scenario_Chapter;
  switch (mode) {
    case SELECT:
      return StoryViewPage::Memories_Select;
    case SCENARIO:
      return StoryViewPage::Scenario_Select;
    case FRIENDS:
      return StoryViewPage::Scenario_Chapter_Friend;
    case STORY:
      return StoryViewPage::Scenario_ScenarioList;
    case MOVIE:
      return StoryViewPage::Scenario_Chapter_Movie;
    case COMMUNICATIONCHARA:
      return StoryViewPage::Communication;
    case COMMUNICATIONSELECT:
      return StoryViewPage::CommunicationSelect;
    case NOTHING:
      return StoryViewPage::Scenario_ScenarioNothing;
    // Without a page to show, StoryViewPages closes whichever one is open.
    default:
      return std::nullopt;
  }
}

BackStep BackOf(Mode mode, Mode type) {
  using enum StoryViewMode;
  switch (mode) {
    case SELECT:
      return {.leave = true};
    case SCENARIO:
    case MOVIE:
    case COMMUNICATIONSELECT:
      return {.mode = SELECT, .title = titleMemorys};
    case CATEGORY:
    case FRIENDS:
    case EVENT:
    case BRISA:
    case PVP:
      return {.mode = SCENARIO, .title = titleScenario};
    case ANY2MAIN:
    case MAIN:
    case ANY2MABRIN:
    case MABRIN:
    case ANY2MAIN2:
    case MAIN2:
      // Goes through the intermediate step, not straight to CATEGORY, whose list has been
      // overwritten by the chapters. The title comes from StepOf.
      return {.mode = ANY2CATEGORY};
    case PVP2ETC:
    case ETC:
      return {.mode = ETC2PVP};
    case STORY:
    case NOTHING: {
      // A return page that is itself an intermediate step, such as ANY2CATEGORY, gets no title
      // here because StepOf supplies it.
      BackStep back{.mode = type};
      if (type == SELECT) back.title = titleMemorys;
      if (type == SCENARIO) back.title = titleScenario;
      if (type == MOVIE) back.title = titleMovie;
      return back;
    }
    case COMMUNICATIONCHARA:
      return {.mode = COMMUNICATIONSELECT};
    default:
      return {};
  }
}

std::optional<ChapterStep> StepOf(Mode mode) {
  using enum StoryViewMode;
  switch (mode) {
    case ANY2CATEGORY:
      return ChapterStep{CATEGORY, Category::TUTORIAL, std::nullopt, titleCategory, false};
    case ANY2MAIN:
      // If this list is empty, the step ends on NOTHING with type ANY2CATEGORY, so the back button
      // from there rebuilds the category page.
      return ChapterStep{MAIN, Category::STORY, ANY2CATEGORY, titleMain, true};
    case ANY2MABRIN:
      return ChapterStep{MABRIN, Category::MABRIN, ANY2CATEGORY, titleMabrin(), true};
    case ANY2MAIN2:
      return ChapterStep{MAIN2, Category::STORY2, ANY2CATEGORY, titleMain2, true};
    case PVP2ETC:
      return ChapterStep{ETC, Category::ETCETERA, ETC2PVP, QuestUtil::TitleEtcetera, true};
    case ETC2PVP:
      return ChapterStep{PVP, Category::PVP, std::nullopt, titleOther, false};
    default:
      return std::nullopt;
  }
}

// These name page steps, not intermediate ones, because OpenKindPage builds the list itself as the
// button is pressed.
KindPage EventsPage() { return {Mode::EVENT, Category::EVENT, titleEvent}; }
KindPage BrisaPage() { return {Mode::BRISA, Category::SIDE_STORY, titleBrisa()}; }
KindPage OtherPage() { return {Mode::PVP, Category::PVP, titleOther}; }

}  // namespace story_view
