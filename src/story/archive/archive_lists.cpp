/*
 * Fills the archive's grids and turns a press on a row into the next step of the shared
 * StoryViewState. Each grid asks for its rows by index, and the Update and Setup methods answer
 * from the lists held here or from the movie table, so a list must be in place before Show is
 * given its count. The press handlers check the current mode first, write what the next page needs
 * into the state, and call Go last.
 */
#include "story/archive/archive_lists.h"

#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/quest/data_manager_quest.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "story/archive/chara_grid_sort.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_parts.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"

namespace {

using enum StoryViewMode;
using story_view::PlayerArchiveFacts;

constexpr std::string_view kMovieThumbnails = "Texture2D/Memories/";

const QuestStaticData& Quests() { return *DataManager::DmQuest().QuestStaticData; }
const QuestDynamicData& Progress() { return *DataManager::DmQuest().QuestDynamicData; }

}  // namespace

// Both arguments are kept by reference and must outlive this object.
ArchiveLists::ArchiveLists(StoryViewState& state, const StoryViewGui& gui) : state_(state), gui_(gui) {
  chapterScroll.Attach(*gui.chapterScroll, {this, &ArchiveLists::UpdateChapter});
  chapterScroll.onTap = {this, &ArchiveLists::OnClickChapter};
  storyScroll.Attach(*gui.storyScroll, {this, &ArchiveLists::UpdateStory});
  storyScroll.onTap = {this, &ArchiveLists::OnClickStory};
  // A tap opens her stories, and so does a press held as long as one that would show her details elsewhere.
  friendsScroll.onCreate = {this, [this](IconCharaCtrl& icon) {
                              icon.AddOnClickListener({this, &ArchiveLists::OnClickFriends});
                              IconParts::Listen(IconParts::NodeOf(icon.Gui().texChara), nullptr,
                                                {this, [this, &icon] { OnClickFriends(icon); }});
                            }};
  // Attached after onCreate is set, so that no icon can be made without its two listeners.
  friendsScroll.Attach(*gui.friendsPage.ScrollView, {this, &ArchiveLists::UpdateFriends});
  movieScroll.Attach(*gui.movieScroll, {this, &ArchiveLists::SetupMovie});
  movieScroll.onTap = {this, &ArchiveLists::OnClickMovie};
}

void ArchiveLists::OnEnableScene() {
  haveFriendsPackList = ValuesOf(DataManager::DmChara().GetUserCharaMap());
  ShowFriends(haveFriendsPackList, SortFilterDefine::SortType::LEVEL);
  // Sorting starts from the full haveFriendsPackList each time, so one filter's result does not
  // narrow the next. Only dispFriendsPackList is replaced.
  RegisterCharaGrid(
      SortFilterDefine::RegisterType::STORY_VIEW, gui_.friendsPage.SortFilterBtnsAll,
      {this, [this] { return SortTarget{.charaList = haveFriendsPackList}; }},
      {this, [this](const SortTarget& sorted) { ShowFriends(OrEmpty(sorted.charaList), sorted.sortType); }});
  movieScroll.Show(Count(DataManager::DmServerMst().mstMovieDataList));
  chapters_ = {};
  chapterPage_ = NONE;
  chapterScroll.Show(0);
  storyList.clear();
  storyScroll.Show(0);
}

// Pairs with the registration in OnEnableScene, whose callbacks read and replace the lists held
// here.
void ArchiveLists::OnDisableScene() { UnregisterCharaGrid(SortFilterDefine::RegisterType::STORY_VIEW, *this); }

bool ArchiveLists::OnDisableSceneWait() {
  haveFriendsPackList.clear();
  ShowFriends({}, sortType);
  chapters_ = {};
  chapterScroll.Show(0);
  storyList.clear();
  storyScroll.Show(0);
  movieScroll.Show(0);
  return true;
}

void ArchiveLists::ShowFriends(std::vector<Shared<CharaPackData>> list, SortFilterDefine::SortType type) {
  dispFriendsPackList = std::move(list);
  sortType = type;
  friendsScroll.Show(Count(dispFriendsPackList));
}

// The page is kept beside the list because a key's label depends on it. The player's facts are
// gathered anew on each call, so stories cleared since the last one appear.
bool ArchiveLists::GetChapter(Category category, StoryViewMode page) {
  chapters_ = story_view::GetChapter(category, Quests(), Progress(), PlayerArchiveFacts());
  chapterPage_ = page;
  chapterScroll.Show(Count(chapters_.chapterKey));
  return !chapters_.chapterKey.empty();
}

// Builds the whole PvP list to reach one entry. That entry is absent when there are no special
// stories; the empty list then leads to the NOTHING page and a false result.
bool ArchiveLists::ShowPvpEventStories() {
  GetChapter(Category::PVP, PVP);
  const auto entry = chapters_.chapterList.find(story_view::kPvpEventEntry);
  ShowStories(entry == chapters_.chapterList.end() ? std::vector<int>{} : entry->second,
              std::string(story_view::titlePvpEvent));
  state_.type = PVP;
  return !storyList.empty();
}

bool ArchiveLists::HasMovies() const { return !DataManager::DmServerMst().mstMovieDataList.empty(); }

void ArchiveLists::UpdateChapter(ChapterRow& row, int index) {
  if (!HasIndex(chapters_.chapterKey, index)) return;
  row.Txt->SetText(story_view::ChapterRowLabel(chapterPage_, chapters_.chapterKey.at(index), chapters_, Quests()));
}

void ArchiveLists::OnClickChapter(int index) {
  if (!story_view::IsChapterPage(state_.mode) || !HasIndex(chapters_.chapterKey, index)) return;
  const int key = chapters_.chapterKey.at(index);
  // The tutorial entry holds quests of its own and goes on to ShowStories below. The other
  // category entries hold none and only step to their story line; an unknown key does nothing.
  if (state_.mode == CATEGORY && key != story_view::kTutorialEntry) {
    static constexpr std::pair<int, StoryViewMode> kLines[] = {{story_view::kMainEntry, ANY2MAIN},
                                                               {story_view::kMabrinEntry, ANY2MABRIN},
                                                               {story_view::kMain2Entry, ANY2MAIN2}};
    for (const auto& [line, step] : kLines) {
      if (key == line) {
        state_.type = CATEGORY;
        state_.Go(step);
      }
    }
    return;
  }
  // The page is tested with the key, since the same number is the main story's entry on the
  // category page.
  if (state_.mode == PVP && key == story_view::kEtceteraEntry) {
    state_.type = PVP;
    state_.Go(PVP2ETC);
    return;
  }
  const auto entry = chapters_.chapterList.find(key);
  if (entry == chapters_.chapterList.end()) return;
  // The mode is noted before ShowStories calls Go, so that type records the page the press came
  // from.
  state_.type = state_.mode;
  ShowStories(entry->second, story_view::ChapterRowLabel(chapterPage_, key, chapters_, Quests()));
}

void ArchiveLists::ShowStories(std::vector<int> quests, const std::string& header) {
  storyList = std::move(quests);
  storyScroll.Show(Count(storyList));
  gui_.storyHeader->SetText(header);
  state_.Go(storyList.empty() ? NOTHING : STORY);
}

// A quest without a pack still gets a blank row: both masks, the balloons and the layouts are
// hidden.
void ArchiveLists::UpdateStory(StoryRow& row, int index) {
  if (!HasIndex(storyList, index)) return;
  const auto pack = DataManager::DmQuest().GetQuestOnePackData(storyList.at(index));
  const story_view::EpisodeRow episode = story_view::EpisodeOf(pack ? pack.Get() : nullptr);
  row.Txt_FriendName->SetText(episode.label);
  for (const auto& [mask, picture, portrait] :
       {std::tuple{row.Mask01, row.Chara01, episode.portrait01}, {row.Mask02, row.Chara02, episode.portrait02}}) {
    mask->SetActive(portrait.has_value());
    if (portrait) picture->SetRawImage(*portrait);
  }
  // A line's balloon goes with it, so that no empty one shows.
  for (const auto& [texts, line] : {std::pair{&row.texts01, &episode.text01}, {&row.texts02, &episode.text02}}) {
    for (const auto& text : *texts) {
      // The line goes into its copy in each layout that has one; the last loop then shows only the
      // layout chosen.
      text->SetText(*line);
      text->GetNode().Parent()->SetActive(!line->empty());
    }
  }
  // Layout X matches no box, so all five are hidden.
  for (const auto& [layout, box] : row.layouts) box->SetActive(layout == episode.layout);
}

void ArchiveLists::OnClickStory(int index) {
  if (state_.mode != STORY || !HasIndex(storyList, index)) return;
  const auto pack = DataManager::DmQuest().GetQuestOnePackData(storyList.at(index));
  if (!pack || !pack->questOne) return;
  state_.scenarioQuest = pack->questOne->questId;
  state_.scenarioName = story_view::ScriptsOf(*pack->questOne);
  // An episode without scripts has nothing to play, so the page stays as it is.
  if (!state_.scenarioName.empty()) state_.Go(LOAD);
}

void ArchiveLists::UpdateFriends(IconCharaCtrl& icon, int index) {
  if (!HasIndex(dispFriendsPackList, index)) return;
  const Shared<CharaPackData>& chara = dispFriendsPackList.at(index);
  icon.Setup(chara, sortType);
  icon.SetupStoryInfo(*chara, true);
  icon.DispPhotoPocketLevel(true);
}

// The character is looked up again by id among those the player has, and a press on one no longer
// there is ignored. A character without cleared stories leads to the empty page, still under her
// name.
void ArchiveLists::OnClickFriends(IconCharaCtrl& icon) {
  if (state_.mode != FRIENDS || !icon.charaPackData || icon.charaPackData->id < 1) return;
  const auto chara = ValueOr(DataManager::DmChara().GetUserCharaMap(), icon.charaPackData->id);
  if (!chara) return;
  const auto stories = story_view::GetChapter(Category::CHARA, Quests(), Progress(), PlayerArchiveFacts());
  const auto entry = stories.chapterList.find(chara->id);
  state_.type = FRIENDS;
  ShowStories(entry == stories.chapterList.end() ? std::vector<int>{} : entry->second,
              chara->staticData ? chara->staticData->GetName() : "");
}

void ArchiveLists::SetupMovie(MovieItem& item, int index) {
  const auto& movies = DataManager::DmServerMst().mstMovieDataList;
  if (!HasIndex(movies, index)) return;
  const MstMovieData& movie = *movies.at(index);
  item.Texture_Movie->SetRawImage(std::string(kMovieThumbnails) + movie.thumbnailFilename);
  item.Txt_CharaName->SetText(movie.movieTitle);
}

// The grid's row count was set when the scene opened, while the movie table is read afresh here,
// so the index is checked against its present size.
void ArchiveLists::OnClickMovie(int index) {
  const auto& movies = DataManager::DmServerMst().mstMovieDataList;
  if (state_.mode != MOVIE || !HasIndex(movies, index)) return;
  state_.movieId = movies.at(index)->movieId;
  state_.type = MOVIE;
  state_.Go(LOAD);
}
