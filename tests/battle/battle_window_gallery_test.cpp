// The battle's windows over the sample world's starter, in the real battle of the fixed parties and reached by taps as
// she reaches them, keep their frames on the screen and their texts in their boxes on a usual, a square and a wide
// screen: the menu's character information on each of its tabs and for the next member, the master skill's re-command
// window, and the result's bond level-up presentation after the battle is played on auto. With QUORREL_PICTURES set to
// a folder, each is kept as a picture there.
#include <map>

#include <gmock/gmock.h>

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "battle/flow/scene_battle.h"
#include "battle/result/scene_battle_result.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "engine/platform/input.h"
#include "engine/scene/engine_path.h"
#include "engine/scene/world.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "render/effects/effect_manager.h"
#include "tests/support/data/sample_world.h"
#include "tests/support/ui/window_look.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_image_ctrl.h"

namespace battle {
namespace {

// The shell that the battle runs in, as the game has it once the title has been passed, with the battle entered.
class BattleShell : public SampleWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Enter("starter"));
    root.GetNode().Add<EffectManager>();
    root.GetNode().Add<SoundManager>().Initialize();
    root.GetNode().Add<ORVFW::Touch::Manager>();
    root.GetNode().Add<CanvasManager>();
    CanvasManager::Initialize();
    constexpr auto kShared = AssetManager::OWNER::DataInitialize;
    AssetManager::LoadAssetData(AssetManager::PREFIX_PATH_CHARA_MOTION + "ch_1000_a_mot", kShared);
    AssetManager::LoadAssetDataByCategory(AssetManager::ASSET_CATEGORY_FACE_PACK, kShared);
    ASSERT_TRUE(RunUntil(&ORVFW::Ab::Manager::IsDone));
    SceneTable& scenes = SceneTable::Current();
    scenes.Add<SceneBattle, SceneBattleArgs>(SceneName::SceneBattle);
    scenes.Add<SceneBattleResult, SceneBattleResultArgs>(SceneName::SceneBattleResult);
    for (const SceneName after : {SceneName::SceneHome, SceneName::SceneQuest}) scenes.Add<BaseScene>(after);
    SceneManager::Instance()->SetNextScene(SceneName::SceneBattle);
    ASSERT_TRUE(RunUntil([] { return InStep(STEP::CommandSelect); }, kBattleFrames)) << "the battle's command phase";
    // The deck's clip opens.
    RunFrames(90);
  }

  static bool InStep(STEP step) {
    const SceneManager& scenes = *SceneManager::Instance();
    return scenes.CurrentSceneName() == SceneName::SceneBattle && !scenes.IsSceneChange() &&
           dynamic_cast<const SceneBattle&>(*scenes.CurrentScene()).State().machine.step == step;
  }
  // The shown node of that name anywhere on the screen, or none.
  static Ref<Node> Shown(std::string_view name) {
    for (const Ref<Node>& top : World::Current().Roots()) {
      if (const Ref<Node> node = top->FindDescendant(EnginePath(name)); node && node->IsActiveInHierarchy())
        return node;
    }
    return nullptr;
  }
  // A real tap on the shown node of that name.
  [[nodiscard]] bool Tap(std::string_view name) {
    const Ref<Node> node = Shown(name);
    return node && Tap(*node);
  }
  bool Tap(const Node& node) {
    if (!node.IsActiveInHierarchy()) return false;
    const Vec2 point = ui::ScreenRect(node).Center();
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames();
    return true;
  }

  // The menu's character information, opened by taps as the player opens it; none when it does not open.
  Ref<Node> OpenInformation() {
    if (!Tap("Btn_Menu") || !RunUntil([this] { return Tap("Btn_CharaInfo"); }, 30)) return nullptr;
    Ref<Node> window;
    const bool opened =
        RunUntil([&] { return static_cast<bool>(window = Shown("GUI_BattleMenu_CharaInfoWindow(Clone)")); }, 60);
    return opened ? window : nullptr;
  }

  static constexpr int kSparkleFrames = 20;
  // The battle's start, and a battle on auto to its result.
  static constexpr int kBattleFrames = 30 * 300;
};

using BattleWindowGallery = window_look::GalleryOf<BattleShell>;

// Closed, the character information takes its contents away at once and plays its closing over the field, after which
// the window goes.
TEST_F(BattleShell, TheCharacterInformationClosesWithItsContentsGoneAtOnce) {
  const Ref<Node> window = OpenInformation();
  ASSERT_TRUE(window) << "the menu's character information";
  RunFrames(30);
  Node& contents = window->At("All"_path);
  ASSERT_TRUE(contents.IsActiveInHierarchy());
  ASSERT_TRUE(Tap(window->At("All/Btn_Close"_path)));
  RunFrames();
  EXPECT_FALSE(contents.IsActive());
  EXPECT_TRUE(window->IsActive()) << "its closing plays";
  EXPECT_TRUE(window->At("AEImage_Close"_path).IsActive());
  EXPECT_TRUE(RunUntil([&] { return !window->IsActive(); }, 60));
}

// A member without a photo leaves the photo panel empty: no name, no effect, and the three value boxes stay under their
// titles with nothing in them.
TEST_F(BattleShell, TheCharacterInformationLeavesThePhotoPanelEmptyWithoutAPhoto) {
  const Ref<Node> window = OpenInformation();
  ASSERT_TRUE(window) << "the menu's character information";
  RunFrames(30);
  Node& panel = window->At("All/Left/CurrentInfo"_path);
  const auto text = [&panel](std::string_view path) { return panel.At<ui::Label>(EnginePath(path)).Text(); };
  ASSERT_EQ(text("Txt_Name"), "") << "the starter's first member carries no photo";
  EXPECT_EQ(text("Txt_Info"), "");
  for (const char* box : {"Param01", "Param02", "Param03"}) {
    EXPECT_TRUE(panel.At(EnginePath(box)).IsActiveInHierarchy()) << box;
    EXPECT_EQ(text(fmt::format("{}/Num_Param", box)), "") << box;
  }
  for (const Ref<Node>& child : panel.Children()) {
    const Ref<ui::Label> label = child->Get<ui::Label>();
    if (label && child->IsActiveInHierarchy())
      EXPECT_THAT(child->Name(), testing::AnyOf("Txt_Name", "Txt_Info")) << "a note in the empty panel";
  }
}

// The status page shows the order cards of the member shown, each named after her model and its kind, with its count
// and the mark of its condition (one bar up to 20, two up to 30, three above) on every kind of card; the tactics cards
// lie among them, never shown.
TEST_F(BattleShell, TheCharacterInformationShowsTheOrderCardsOfTheMemberShown) {
  const Ref<Node> window = OpenInformation();
  ASSERT_TRUE(window) << "the menu's character information";
  RunFrames(30);
  Node& cards = window->At("All/RightBase/Info_Status/Box02"_path);
  struct Card {
    std::string name;
    std::string count;
    int mark;
    bool operator==(const Card&) const = default;
  };
  const auto shown = [&cards] {
    std::vector<Card> seen;
    for (const Ref<Node>& card : cards.Children()) {
      if (!card->IsActive()) continue;
      const auto& marks = card->At("Base/Mark"_path).Require<CguiReplaceSpriteCtrl>();
      const Shared<ui::Sprite>& sprite = card->At<ui::Image>("Base/Mark"_path).GetSprite();
      int mark = 0;
      for (int index = 1; index <= 3; ++index)
        if (sprite && marks.GetSpriteById(index) == sprite) mark = index;
      seen.push_back({card->Name(), card->At<ui::Label>("Base/Txt"_path).Text(), mark});
    }
    return seen;
  };
  // 小楓's five cards: BEAT 0, BEAT 0, ACTION 10, ACTION 15, TRY 30.
  EXPECT_EQ(shown(), (std::vector<Card>{{"Player1-0001_inf0", "0", 1},
                                        {"Player1-0001_inf0", "0", 1},
                                        {"Player1-0001_inf1", "10", 1},
                                        {"Player1-0001_inf1", "15", 1},
                                        {"Player1-0001_inf2", "30", 2}}));
  std::map<std::string, int> tactics;
  for (const Ref<Node>& card : cards.Children()) {
    if (!card->Name().starts_with("tactics")) continue;
    ++tactics[card->Name()];
    EXPECT_FALSE(card->IsActive()) << card->Name();
  }
  EXPECT_EQ(tactics, (std::map<std::string, int>{{"tactics_inf0", 5}, {"tactics_inf1", 5}, {"tactics_inf2", 5}}));

  ASSERT_TRUE(Tap("Btn_Yaji_Right"));
  RunFrames(kSparkleFrames);
  const std::vector<Card> next = shown();
  ASSERT_FALSE(next.empty());
  for (const Card& card : next) EXPECT_TRUE(card.name.starts_with("Player2-")) << card.name;
}

TEST_P(BattleWindowGallery, TheCharacterInformationFitsTheScreenOnEachTab) {
  const Ref<Node> window = OpenInformation();
  ASSERT_TRUE(window) << "the menu's character information";
  // The window plays in, then covers the field; the paused battle leaves the sparkle of the last tap to fade.
  RunFrames(30);
  EXPECT_FALSE(Shown("touchParticle")) << "the sparkle of the tap on the menu stays on";
  Node& frame = window->At("All/Window"_path);
  for (const char* tab : {"Tab01", "Tab02", "Tab03"}) {
    ASSERT_TRUE(Tap(tab)) << tab;
    // The tap's sparkle fades before the picture.
    RunFrames(kSparkleFrames);
    Look(frame, fmt::format("battle-info-{}", tab));
  }
  ASSERT_TRUE(Tap("Btn_Yaji_Right"));
  RunFrames(kSparkleFrames);
  Look(frame, "battle-info-next");
}

TEST_P(BattleWindowGallery, TheBondPresentationFitsTheScreen) {
  ASSERT_TRUE(Tap("Btn_Fast"));
  ASSERT_TRUE(Tap("Btn_Auto"));
  Ref<Node> shown;
  ASSERT_TRUE(RunUntil(
      [&] {
        return SceneManager::Instance()->CurrentSceneName() == SceneName::SceneBattleResult &&
               static_cast<bool>(shown = Shown("Auth_HeartLvUp"));
      },
      kBattleFrames))
      << "a friend's bond rises";
  // The preview loads and the information comes in.
  RunFrames(30);
  Look(*shown, "battle-result-bond");
  EXPECT_TRUE(window_look::OnScreen(shown->At("AEImage_Back"_path))) << "the card reaches out of the screen";
  EXPECT_TRUE(window_look::ShownLabel(*shown, "友好值等級提升！"));
}

TEST_P(BattleWindowGallery, TheReCommandWindowKeepsItsCountClearOfItsHintAndItsButton) {
  ASSERT_TRUE(Tap("Btn_PlayerSkill"));
  Ref<Node> notice;
  // The question's YES, once its window has come in.
  ASSERT_TRUE(RunUntil(
      [&] {
        notice = Shown("Info_PlayerSkill");
        if (notice) return true;
        RunFrames(10);
        (void)Tap(CanvasManager::HdlOpenWindowBasic().choiceR());
        return false;
      },
      300))
      << "the re-command window";
  RunFrames(30);
  Look(*notice, "battle-recommand");
  const Rect count = ui::ScreenRect(notice->At("Num_Times"_path));
  EXPECT_FALSE(count.Overlaps(ui::ScreenRect(notice->At("Btn_OK"_path)))) << "the count lies under the button";
  EXPECT_FALSE(count.Overlaps(ui::ScreenRect(notice->At("Txt_Info"_path)))) << "the count lies over the hint";
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleWindowGallery, testing::ValuesIn(window_look::kScreens),
                         window_look::ScreenName);

}  // namespace
}  // namespace battle
