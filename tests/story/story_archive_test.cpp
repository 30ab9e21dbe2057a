// The story archive's ways out, from its top page and from a page that another screen opened it on, its special
// stages, and a friend's communications.
#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "data/mst/mst_quest.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_story_view_args.h"
#include "engine/render/camera.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "net/protocol/gacha.h"
#include "net/protocol/player.h"
#include "story/archive/scene_story_view.h"
#include "tests/support/data/chara_world.h"
#include "tests/support/ui/served_shell.h"
#include "tests/support/ui/shell_test.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_parts.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using ViewType = SceneStoryViewArgs::VIEWTYPE;
using Category = QuestStaticChapter::Category;

// The archive as the scene manager opens it, over a data world with the canvas shell (`Shell`).
template <class Shell>
class ArchiveHost : public Shell {
 protected:
  ArchiveHost() {
    // The bar asks for the gachas when it is set up.
    this->server.template AlwaysAnswer<GachaCmd>();
    SceneTable::Current().Add<SceneStoryView, SceneStoryViewArgs>(SceneName::SceneStoryView);
    for (const SceneName other : {SceneName::SceneOtherMenuTop, SceneName::ScenePvp, SceneName::SceneHome}) {
      SceneTable::Current().Add<BaseScene>(other);
    }
  }

  void Open(Shared<SceneStoryViewArgs> args = nullptr) {
    SceneManager::Instance()->SetNextScene(SceneName::SceneStoryView, std::move(args));
    ASSERT_TRUE(this->RunUntil([] {
      return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneStoryView &&
             !SceneManager::Instance()->IsSceneChange();
    }));
    this->RunFrames(30);
  }
  static Node& Page(std::string_view page) { return Screen().At(EnginePath(page)); }
  static Node& Screen() {
    for (const Ref<Node>& root : World::Current().Roots()) {
      if (const Ref<Node> screen = root->FindDescendant("GUI_Memories(Clone)"_path)) return *screen;
    }
    throw std::runtime_error("the archive's screen is not there");
  }
  void Back() {
    platform::Input::Current().PressKey(platform::Key::Back);
    this->RunFrames();
    platform::Input::Current().ReleaseKey(platform::Key::Back);
    this->RunFrames(30);
  }
  // Taps the row of a list that shows the text.
  void TapRow(std::string_view page, std::string_view text) {
    for (const Ref<CguiTextCtrl>& label : Page(page).template GetAllInChildren<CguiTextCtrl>()) {
      if (label->Text() == text) return this->Tap(label->GetNode(), 30);
    }
    ADD_FAILURE() << "no row " << text << " on " << page;
  }
  bool LeftFor(SceneName scene) {
    return this->RunUntil([scene] {
      return SceneManager::Instance()->CurrentSceneName() == scene && !SceneManager::Instance()->IsSceneChange();
    });
  }
};

class StoryArchive : public ArchiveHost<ShellTest> {
 protected:
  StoryArchive() { BuildTables(); }
};

TEST_F(StoryArchive, BackOnTheTopPageLeadsToTheOtherMenu) {
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_TRUE(Page("Memories_Select").IsActive());
  Tap(Page("Memories_Select").At("All/Memories_BtnScenario"_path), 30);
  EXPECT_TRUE(Page("Scenario_Select").IsActive());
  EXPECT_FALSE(Page("Memories_Select").IsActive());
  Back();
  EXPECT_TRUE(Page("Memories_Select").IsActive());
  Back();
  EXPECT_TRUE(LeftFor(SceneName::SceneOtherMenuTop));
}

TEST_F(StoryArchive, WithoutSpecialTrainingStoriesTheirPageIsEmptyAndBackLeavesForTheCaller) {
  auto args = MakeShared<SceneStoryViewArgs>();
  args->viewType = ViewType::PVPEVENT;
  args->resultNextSceneName = SceneName::ScenePvp;
  ASSERT_NO_FATAL_FAILURE(Open(args));
  EXPECT_TRUE(Page("Scenario_ScenarioNothing").IsActive());
  Back();
  EXPECT_TRUE(LeftFor(SceneName::ScenePvp));
}

TEST_F(StoryArchive, TheSpecialStagesListTheirClearedStoriesOrSayThatThereAreNone) {
  AddRows<MstQuestChapterData>(
      {{.chapterId = 95, .category = ToInt(Category::ETCETERA), .chapterName = "外傳", .chapterTitle = "海邊"}});
  AddRows<MstQuestMapData>({{951, 95}});
  AddRows<MstQuestQuestgroupData>({{.questGroupId = 9511, .mapId = 951}});
  AddRows<MstQuestQuestoneData>({{.questOneId = 95111, .questGroupId = 9511, .scenarioBeforeId = "story_before"}});
  BuildTables();
  ASSERT_NO_FATAL_FAILURE(Open());
  Tap(Page("Memories_Select").At("All/Memories_BtnScenario"_path), 30);
  Tap(Page("Scenario_Select").At("All/Scenario_Btn_PVP"_path), 30);
  ASSERT_TRUE(Page("Scenario_Chapter").IsActive());
  TapRow("Scenario_Chapter", "特別關卡");
  EXPECT_TRUE(Page("Scenario_ScenarioNothing").IsActive()) << "nothing cleared yet";
  Back();
  ASSERT_TRUE(Page("Scenario_Chapter").IsActive());

  DataManager::DmQuest().UpdateUserDataByServer({{.quest_id = 95111, .eval = 1, .clear_num = 1}});
  TapRow("Scenario_Chapter", "特別關卡");
  EXPECT_FALSE(Page("Scenario_ScenarioNothing").IsActive());
  ASSERT_TRUE(Page("Scenario_Chapter").IsActive());
  TapRow("Scenario_Chapter", "外傳　海邊");
  EXPECT_TRUE(Page("Scenario_ScenarioList").IsActive()) << "the chapter's row leads to its episodes";
}

// A movie of the sample content, whose file the device lacks until it is downloaded.
class ArchiveMovie : public ArchiveHost<ServedShell<DataTest>> {
 protected:
  ArchiveMovie() {
    AddRows<MstMovieData>({{.movieId = 2,
                            .movieTitle = "晨光",
                            .thumbnailFilename = "thumb_movie_0002",
                            .movieFilename = "Movie_Memories_01"}});
    BuildTables();
    server.AlwaysAnswer<PlayVideoCmd>();
  }
  static bool MoviePlays() { return Page("movie").IsActive(); }
  static CguiOpenWindowCtrl& Question() { return CanvasManager::HdlOpenWindowBasic(); }
};

// The movie starts only once the player has said yes to its download and the download has ended, never under the
// question.
TEST_F(ArchiveMovie, AMovieToDownloadPlaysOnlyOnceItsDownloadHasEnded) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Tap(Page("Memories_Select").At("All/Memories_BtnMovie"_path), 30);
  ASSERT_TRUE(Page("Scenario_Chapter_Movie").IsActive());
  TapRow("Scenario_Chapter_Movie", "晨光");
  ASSERT_TRUE(RunUntil([] { return Question().FinishedOpen(); }));
  EXPECT_THAT(Question().m_MassageText->Text(), testing::HasSubstr("晨光"));
  RunFrames(30);
  EXPECT_FALSE(MoviePlays()) << "the question is still open";
  Tap(Question().GetNode().At("Base/Window/ButtonR"_path));
  EXPECT_TRUE(RunUntil([] { return MoviePlays(); }, 300));
}

// A friend at level 2 with her bond still at 1: the level-up is open, the bond level-up is not. Her card's picture
// comes from the served sample content.
class ArchiveCommunication : public ArchiveHost<ServedShell<CharaWorld>> {
 protected:
  ArchiveCommunication() {
    BuildTables();
    Own({.chara_id = kPartner, .level = 2, .rank = 1, .kizuna_level = 1, .arts_level = 1});
  }
  static bool Replaying() {
    const Ref<Node> mask = CanvasManager::SystemPanel().Find("CmnTouchMask(Clone)"_path);
    return mask && mask->IsActiveInHierarchy();
  }
  // Her bond at 2: her communication page replays the bond level-up.
  void ReplayTheBondLevelUp() {
    Own({.chara_id = kPartner, .level = 2, .rank = 1, .kizuna_level = 2, .arts_level = 1});
    ASSERT_NO_FATAL_FAILURE(Open());
    Tap(Page("Memories_Select").At("All/Memories_BtnCommu"_path), 30);
    const Ref<IconCharaCtrl> card = Page("CommunicationSelect").GetInChildren<IconCharaCtrl>();
    ASSERT_TRUE(card);
    Tap(card->GetNode());
    ASSERT_TRUE(RunUntil([] { return Page("Communication").IsActiveInHierarchy(); }, 120));
    RunFrames(30);
    TapRow("Communication", "友好值等級升級");
    ASSERT_TRUE(Replaying());
  }
};

// On the friends' page a press held on a character opens her stories as a tap does (her icon has no details to show
// here); she has cleared none, so the page says there are none.
TEST_F(ArchiveCommunication, AHeldPressOnAFriendOpensHerStoriesAsATapDoes) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Tap(Page("Memories_Select").At("All/Memories_BtnScenario"_path), 30);
  Tap(Page("Scenario_Select").At("All/Scenario_Btn_FriendsStory"_path), 30);
  ASSERT_TRUE(Page("Scenario_Chapter_Friend").IsActive());
  const Ref<IconCharaCtrl> icon = Page("Scenario_Chapter_Friend").GetInChildren<IconCharaCtrl>();
  ASSERT_TRUE(icon);
  const Vec2 point = ui::ScreenRect(*IconParts::NodeOf(icon->Gui().texChara)).Center();
  platform::Input::Current().PressTouch(point);
  RunFrames(90);
  EXPECT_TRUE(Page("Scenario_ScenarioNothing").IsActive()) << "before the press is let go";
  platform::Input::Current().ReleaseTouch(point);
  RunFrames(30);
  EXPECT_TRUE(Page("Scenario_ScenarioNothing").IsActive());
}

TEST_F(ArchiveCommunication, ALockedCommunicationDoesNotPlayAndAnOpenOneDoes) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Tap(Page("Memories_Select").At("All/Memories_BtnCommu"_path), 30);
  ASSERT_TRUE(Page("CommunicationSelect").IsActive());
  const Ref<IconCharaCtrl> card = Page("CommunicationSelect").GetInChildren<IconCharaCtrl>();
  ASSERT_TRUE(card);
  ASSERT_TRUE(RunUntil([&] { return !card->GetNode().At<CguiRawImageCtrl>("Face/Texture"_path).IsLoading(); }));
  Tap(card->GetNode());
  ASSERT_TRUE(RunUntil([] { return Page("Communication").IsActiveInHierarchy(); }, 120));
  RunFrames(30);
  TapRow("Communication", "友好值等級升級");
  EXPECT_FALSE(Replaying()) << "a closed communication's bar takes no tap";
  TapRow("Communication", "升級");
  EXPECT_TRUE(Replaying());
}

// Her bond at 2, the bond level-up replays: once its window's text has come, the camera closes in on her face in a
// third of a second, from where it showed her whole.
TEST_F(ArchiveCommunication, TheBondLevelUpClosesInOnHerFaceInAThirdOfASecond) {
  ASSERT_NO_FATAL_FAILURE(ReplayTheBondLevelUp());
  // The replay's own camera is the one that stands where the replay puts it, away from her or on the way in.
  const auto depth = [] {
    std::optional<float> z;
    for (const Ref<Node>& root : World::Current().Roots()) {
      for (const Ref<gfx::Camera>& camera : root->GetAllInChildren<gfx::Camera>()) {
        const Vec3 at = camera->GetNode().LocalPosition();
        if (at.x == 0 && at.z > 3.6F && at.z < 5.5F) z = at.z;
      }
    }
    return z;
  };
  ASSERT_TRUE(RunUntil([&] { return depth() && *depth() < 5.39F; }, 900)) << "the close-up begins";
  int frames = 1;
  while (frames < 60 && depth() && *depth() > 3.71F) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_NEAR(*depth(), 3.7F, 0.01F);
  EXPECT_EQ(frames, 10) << "at thirty frames a second";
  for (int press = 0; press < 20 && Replaying(); ++press) Back();
  EXPECT_FALSE(Replaying()) << "the back key skips the replay to its end";
}

// The game's teardown takes the canvas shell before the scenes, as this fixture's does: a bond replay that it cuts
// short ends without the shell, and the test's end is the check.
TEST_F(ArchiveCommunication, ABondReplayCutShortByTheGamesEndEndsWithoutTheShell) {
  ASSERT_NO_FATAL_FAILURE(ReplayTheBondLevelUp());
  RunFrames(30);
  EXPECT_TRUE(Replaying());
}

}  // namespace
