// ArchiveLists: the archive's lists of chapters, episodes, characters and movies: how each is built when its page
// is entered, how its rows show, and the step that a press on a row leads to.
#pragma once

#include <string>
#include <vector>

#include "core/scene/scene_part.h"
#include "data/sort_filter/sort_filter_define.h"
#include "story/archive/archive_chapters.h"
#include "story/archive/story_view_state.h"
#include "story/archive/story_view_views.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"

class CharaPackData;

class ArchiveLists final : public ScenePart {
 public:
  using Category = QuestStaticChapter::Category;

  ArchiveLists(StoryViewState& state, const StoryViewGui& gui);

  void OnEnableScene() override;
  void OnDisableScene() override;
  // Once the screen has played its way out, so that its lists do not empty before the player's eyes.
  bool OnDisableSceneWait() override;

  // Builds the chapter list of a category for the chapter page `page`; false when it is empty.
  bool GetChapter(Category category, StoryViewMode page);
  // The episodes of the special training stories, for the archive opened on them; false when there are none.
  bool ShowPvpEventStories();
  bool HasMovies() const;

 private:
  struct ChapterRow : View<ChapterRow> {
    static constexpr ViewPlace kPlaces[] = {{"SceneStoryView/GUI/Prefab/StoryView_ChapterRow", ""}};
    using View::View;
    Ref<CguiTextCtrl> Txt = Bind<CguiTextCtrl>("BaseImage/Txt");
  };
  struct StoryRow : View<StoryRow> {
    static constexpr ViewPlace kPlaces[] = {{"SceneStoryView/GUI/Prefab/StoryView_EpisodeRow", ""}};
    using View::View;
    Ref<CguiTextCtrl> Txt_FriendName = Bind<CguiTextCtrl>("BaseImage/Txt_FriendName");
    Ref<Node> Mask01 = Bind("BaseImage/Mask01");
    Ref<CguiRawImageCtrl> Chara01 = Bind<CguiRawImageCtrl>("BaseImage/Mask01/Texture_Chara");
    Ref<Node> Mask02 = Bind("BaseImage/Mask02");
    Ref<CguiRawImageCtrl> Chara02 = Bind<CguiRawImageCtrl>("BaseImage/Mask02/Texture_Chara");
    // The layouts by their letters.
    std::vector<std::pair<char, Ref<Node>>> layouts = {{'A', Bind("BaseImage/Chara_Txt_A")},
                                                       {'B', Bind("BaseImage/Chara_Txt_B")},
                                                       {'C', Bind("BaseImage/Chara_Txt_C")},
                                                       {'D', Bind("BaseImage/Chara_Txt_D")},
                                                       {'E', Bind("BaseImage/Chara_Txt_E")}};
    std::vector<Ref<CguiTextCtrl>> texts01 = {Bind<CguiTextCtrl>("BaseImage/Chara_Txt_A/Chara01_Txt/Txt"),
                                              Bind<CguiTextCtrl>("BaseImage/Chara_Txt_B/Chara01_Txt/Txt"),
                                              Bind<CguiTextCtrl>("BaseImage/Chara_Txt_D/Chara01_Txt/Txt")};
    std::vector<Ref<CguiTextCtrl>> texts02 = {Bind<CguiTextCtrl>("BaseImage/Chara_Txt_A/Chara02_Txt/Txt"),
                                              Bind<CguiTextCtrl>("BaseImage/Chara_Txt_C/Chara02_Txt/Txt"),
                                              Bind<CguiTextCtrl>("BaseImage/Chara_Txt_E/Chara02_Txt/Txt")};
  };
  struct MovieItem : View<MovieItem> {
    static constexpr ViewPlace kPlaces[] = {{"SceneStoryView/GUI/Prefab/Memories_Btn_MovieSelect", ""}};
    using View::View;
    Ref<CguiRawImageCtrl> Texture_Movie = Bind<CguiRawImageCtrl>("BaseImage/Texture_Movie");
    Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("BaseImage/Txt_CharaName");
  };

  void UpdateChapter(ChapterRow& row, int index);
  void UpdateStory(StoryRow& row, int index);
  void UpdateFriends(IconCharaCtrl& icon, int index);
  void SetupMovie(MovieItem& item, int index);
  void OnClickChapter(int index);
  void OnClickStory(int index);
  void OnClickFriends(IconCharaCtrl& icon);
  void OnClickMovie(int index);
  // Shows the episodes of an entry on the episode page, or the empty page.
  void ShowStories(std::vector<int> quests, const std::string& header);
  void ShowFriends(std::vector<Shared<CharaPackData>> list, SortFilterDefine::SortType sortType);

  StoryViewState& state_;
  const StoryViewGui& gui_;

  std::vector<Shared<CharaPackData>> haveFriendsPackList;
  std::vector<Shared<CharaPackData>> dispFriendsPackList;
  SortFilterDefine::SortType sortType = SortFilterDefine::SortType::LEVEL;
  TypedGrid<IconCharaCtrl> friendsScroll;

  story_view::ChapterList chapters_;
  // The page whose list chapters_ holds.
  StoryViewMode chapterPage_ = StoryViewMode::NONE;
  TypedGrid<ChapterRow> chapterScroll;

  std::vector<int> storyList;
  TypedGrid<StoryRow> storyScroll;

  TypedGrid<MovieItem> movieScroll;
};
