// The quest hub entered through the scene manager over the sample world's veteran on the first day of the large event
// 雲上群島 (6), with the rooms' own panels as the game wires them, and played by taps: the map of the event stays
// behind party selection when one of its quests is chosen, until party selection lets it go, and a map of the main
// story loaded later is the only one in the box.
#include "app/wiring.h"
#include "core/scene/scene_upcalls.h"
#include "core/upcall.h"
#include "data/home/data_manager_home.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_quest_args.h"
#include "quest/hub/scene_quest.h"
#include "tests/support/ui/entered_scene_test.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

constexpr int kEntryFrames = 900;
constexpr int kOpening = 30;
constexpr std::string_view kLargeMap = "GUI_Map_Event_0006";

// Party selection, which keeps the record that it was entered with.
class KeptSelector : public BaseScene {
 public:
  void OnEnableScene(const Shared<SceneArgs>& args) override { received = args.As<SceneBattleSelectorArgs>(); }
  static inline Shared<SceneBattleSelectorArgs> received;
};
class KeptHome : public BaseScene {};

class LargeEventVisitTest : public EnteredSceneTest {
 protected:
  void SetUp() override {
    clock.Advance(TimeSpan::FromDays(16));
    ASSERT_NO_FATAL_FAILURE(IconTest::SetUp());
    root.GetNode().Add<EffectManager>();
    // Her options and the home's banners, which the quest top's event buttons lead by, as the home fetches them:
    // answered before the rooms' own shell takes the fixture's place.
    DataManager::DmUserInfo().RequestGetUserOption();
    DataManager::DmHome().RequestCheckHome();
    ASSERT_TRUE(Answered());
    WireRooms();
    // As at the game's start, which each scene change goes back to.
    Upcall<SceneRenderSetting>::Get().Scene2Param(root.GetNode());
    SceneTable::Current() = {};
    SceneTable::Current().Add<SceneQuest, SceneQuestArgs>(SceneName::SceneQuest);
    SceneTable::Current().Add<KeptSelector, SceneBattleSelectorArgs>(SceneName::SceneBattleSelector);
    SceneTable::Current().Add<KeptHome>(SceneName::SceneHome);
    KeptSelector::received = nullptr;
    // The shell's page window starts shown, where the game's has never opened.
    CanvasManager::HdlCmnFeedPageWindowCtrl().Window().GetNode().SetActive(false);
    ASSERT_TRUE(EnterScene(SceneName::SceneQuest));
  }

  bool EnterScene(SceneName name) {
    if (SceneManager::Instance()->CurrentSceneName() != name) SceneManager::Instance()->SetNextScene(name);
    return RunUntil(
        [name] {
          return !SceneManager::Instance()->IsSceneChange() && SceneManager::Instance()->CurrentSceneName() == name;
        },
        kEntryFrames);
  }
  void TapNode(std::string_view path) { TapShown(path, kEntryFrames, kOpening); }
  void TapText(std::string_view text) { TapShownText(text, kEntryFrames, kOpening); }
  // The event's map from the quest top's banner, its how-to-play pages closed.
  void OpenTheEventsMap() {
    ASSERT_NO_FATAL_FAILURE(TapNode("EventGroup/Btn_Event01"));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("500601/500601")); }, kEntryFrames));
    RunFrames(kOpening);
    // The how-to-play pages, when they open by themselves.
    if (Label("活動的遊玩方式")) ASSERT_NO_FATAL_FAILURE(TapNode("CmnFeedPageWindow/Base/Window/BtnClose"));
  }
  // The maps that the hub's box holds, shown or not.
  static std::vector<std::string> MapsInTheBox() {
    std::vector<std::string> maps;
    const Ref<Node> box = FindByPath("MAP_BOX");
    if (!box) return maps;
    for (const Ref<Node>& child : box->Children()) {
      if (child->Name().starts_with("GUI_Map_")) maps.push_back(EnteredSceneTest::Uncopied(child->Name()));
    }
    return maps;
  }
};

TEST_F(LargeEventVisitTest, AQuestsMapStaysBehindPartySelectionUntilItLetsItGo) {
  ASSERT_NO_FATAL_FAILURE(OpenTheEventsMap());
  ASSERT_NO_FATAL_FAILURE(TapNode("500601/500601"));
  ASSERT_NO_FATAL_FAILURE(TapText("雲上的船"));
  ASSERT_TRUE(EnterScene(SceneName::SceneBattleSelector));
  ASSERT_TRUE(KeptSelector::received);
  EXPECT_THAT(MapsInTheBox(), testing::ElementsAre(kLargeMap));
  EXPECT_TRUE(Shown(std::string("MAP_BOX/") + std::string(kLargeMap) + "/Point")) << "the map shows behind";

  // Party selection hides it and shows it again, and then lets it go.
  const SceneBattleSelectorArgs& args = *KeptSelector::received;
  args.setActiveQuestMapDataCB(false);
  RunFrames();
  EXPECT_FALSE(Shown("MAP_BOX"));
  args.setActiveQuestMapDataCB(true);
  RunFrames();
  EXPECT_TRUE(Shown(std::string("MAP_BOX/") + std::string(kLargeMap)));
  args.destroyQuestMapDataCB();
  RunFrames(2);
  EXPECT_THAT(MapsInTheBox(), testing::IsEmpty());
}

// Left for party selection, the event's map stays shown behind it, but its points answer no tap there: the hub that
// they call is away. Back from party selection, they answer again.
TEST_F(LargeEventVisitTest, TheEventsPointsAnswerOnlyWhileTheHubIsShown) {
  ASSERT_NO_FATAL_FAILURE(OpenTheEventsMap());
  const Ref<Node> point = Shown("500601/500601");
  ASSERT_TRUE(point);
  const auto answers = [&point] {
    const auto* trigger = point->Peek<ClickEventTrigger>();
    return trigger && static_cast<bool>(trigger->callback);
  };
  ASSERT_TRUE(answers());
  ASSERT_NO_FATAL_FAILURE(TapNode("500601/500601"));
  ASSERT_NO_FATAL_FAILURE(TapText("雲上的船"));
  ASSERT_TRUE(EnterScene(SceneName::SceneBattleSelector));
  ASSERT_TRUE(point) << "the map stays behind party selection";
  EXPECT_FALSE(answers());

  ASSERT_TRUE(KeptSelector::received);
  auto back = MakeShared<SceneQuestArgs>();
  back->selectQuestOneId = KeptSelector::received->selectQuestOneId;
  back->recordCameSceneName = SceneName::SceneBattleSelector;
  SceneManager::Instance()->SetNextScene(SceneName::SceneQuest, back);
  ASSERT_TRUE(EnterScene(SceneName::SceneQuest));
  RunFrames(kOpening);
  ASSERT_TRUE(point);
  EXPECT_TRUE(answers());
}

// Out of the event by the way home, the box goes with the hub; the main story opened on the next visit loads its own
// map, and the event's goes.
TEST_F(LargeEventVisitTest, TheMainStorysMapIsTheOnlyOneInTheBoxAfterTheEvent) {
  ASSERT_NO_FATAL_FAILURE(OpenTheEventsMap());
  ASSERT_TRUE(EnterScene(SceneName::SceneHome));
  EXPECT_FALSE(Shown("MAP_BOX"));
  ASSERT_TRUE(EnterScene(SceneName::SceneQuest));
  EXPECT_FALSE(Shown(kLargeMap));
  ASSERT_NO_FATAL_FAILURE(TapNode("QuestTop/Btn_StoryQuest"));
  ASSERT_TRUE(RunUntil(
      [] {
        const std::vector<std::string> maps = MapsInTheBox();
        return !maps.empty() && maps.front() != kLargeMap;
      },
      kEntryFrames));
  RunFrames(kOpening);
  const std::vector<std::string> maps = MapsInTheBox();
  ASSERT_EQ(maps.size(), 1U) << testing::PrintToString(maps);
  EXPECT_NE(maps.front(), kLargeMap);
}

}  // namespace
