// The story archive's steps and pages as values: which page a step shows, where the back button leads from it, and
// what the intermediate steps and the buttons of the first two pages lead to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/quest/quest_static_data.h"
#include "engine/base/enums.h"

// The numbers are those of the archive's own step machine.
NAMED_ENUM(StoryViewMode, NONE, SELECT, SCENARIO, ANY2CATEGORY, CATEGORY, ANY2MAIN, MAIN, ANY2MABRIN, MABRIN, ANY2MAIN2,
           MAIN2, FRIENDS, EVENT, BRISA, PVP, PVP2ETC, ETC, ETC2PVP, STORY, MOVIE, COMMUNICATIONCHARA,
           COMMUNICATIONSELECT, NOTHING, LOAD, PLAY, STOP, CLOSE);

// The panels of the archive's screen; the chapter pages share one.
NAMED_ENUM(StoryViewPage, Memories_Select, Scenario_Select, Scenario_Chapter, Scenario_Chapter_Friend,
           Scenario_ScenarioList, Scenario_Chapter_Movie, Communication, CommunicationSelect, Scenario_ScenarioNothing);

namespace story_view {

using Mode = StoryViewMode;
using Category = QuestStaticChapter::Category;

inline constexpr std::string_view titleMemorys = "回憶";
inline constexpr std::string_view titleScenario = "劇情回想";
inline constexpr std::string_view titleMovie = "影片回想";
inline constexpr std::string_view titleCategory = "主線劇情";
inline constexpr std::string_view titleMain = "主線劇情";
inline constexpr std::string_view titleMain2 = "主線劇情　第2季";
inline constexpr std::string_view titleFriends = "朋友劇情";
inline constexpr std::string_view titleEvent = "活動劇情";
inline constexpr std::string_view titleOther = "其他";
inline constexpr std::string_view titlePvpEvent = "特別訓練劇情";
inline constexpr std::string_view titleCommunication = "交流";
std::string_view titleMabrin();
std::string_view titleBrisa();

// None for the steps and the playback, which show no page of their own.
std::optional<StoryViewPage> PageOfMode(Mode mode);
// The chapter pages, which all show Scenario_Chapter.
bool IsChapterPage(Mode mode);

// Where the back button leads when the archive was opened without a way out of its own.
struct BackStep {
  // The archive is left for the other-menu.
  bool leave = false;
  // None: the button does nothing here.
  std::optional<Mode> mode;
  // None keeps the current title.
  std::optional<std::string_view> title;
};
// `type` is the page that the episode list and the empty page return to.
BackStep BackOf(Mode mode, Mode type);

// An intermediate step: the chapter page that it builds, with the category of its list.
struct ChapterStep {
  Mode page{};
  Category category{};
  // The page that the episode list returns to, for the pages whose own list leads on to one.
  std::optional<Mode> type;
  std::string_view title;
  // An empty list shows the empty page instead (the category page is never empty).
  bool emptyShowsNothing = false;
};
std::optional<ChapterStep> StepOf(Mode mode);

// What a button of the story-kind page opens.
struct KindPage {
  Mode page{};
  Category category{};
  std::string_view title;
};
// The main story (ANY2CATEGORY) and the characters (FRIENDS) have no chapter list to build here.
KindPage EventsPage();
KindPage BrisaPage();
KindPage OtherPage();

}  // namespace story_view
