// The party step of the first-play guide, played against the sandbox's new player as she meets it: the guide only
// lets touches through its hole, over the party button, the fourth slot, the new friend, the decision, the photo
// view, the third slot's pocket and the story's photo, and then hands over to the helper choice.
#include "chara/edit/scene_chara_edit.h"
#include "chara/party/sel_chara_deck_ctrl.h"
#include "core/scene/scene_manager.h"
#include "core/scene/scene_table.h"
#include "core/sound/sound_manager.h"
#include "core/touch/touch_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/user/data_manager_user_info.h"
#include "data/user/tutorial_steps.h"
#include "data/user/tutorial_util.h"
#include "engine/platform/input.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "tests/support/data/sample_world.h"
#include "ui/shell/canvas_manager.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"

namespace {

using Sequence = TutorialUtil::Sequence;
using FrameType = DeckSlotRules::FrameType;

constexpr int kNewFriendSlot = 3;
constexpr int kPhotoSlot = 2;

class TutorialPartyEditTest : public SampleWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Enter("new"));
    root.GetNode().Add<SoundManager>().Initialize();
    root.GetNode().Add<ORVFW::Touch::Manager>();
    root.GetNode().Add<CanvasManager>();
    CanvasManager::Initialize();
    DataManager::DmUserInfo().UpdateUserOptionByDebug();
    SceneTable& scenes = SceneTable::Current();
    scenes.Add<SceneCharaEdit, SceneCharaEditArgs>(SceneName::SceneCharaEdit);
    scenes.Add<BaseScene>(SceneName::SceneHome);
    scenes.Add<BaseScene, SceneBattleSelectorArgs>(SceneName::SceneBattleSelector);
    RunFrames();
  }

  // The stored step 11 entered as the title enters it: the step's local data, requests off, the step's scene.
  void EnterStep() {
    DataManager::Instance()->DisableServerRequestByTutorial = TutorialUtil::KeepsRequestsOff(Sequence::PARTY_EDIT);
    TutorialUtil::UpdateDataManagerByDirect(Sequence::PARTY_EDIT);
    const SceneRequest request = TutorialUtil::SceneOfStep(Sequence::PARTY_EDIT, {});
    ASSERT_EQ(request.name, SceneName::SceneCharaEdit);
    SceneManager::Instance()->SetNextScene(request.name, request.args);
    ASSERT_TRUE(Reached(SceneName::SceneCharaEdit));
  }

  bool Reached(SceneName scene) {
    return RunUntil([scene] {
      return !SceneManager::Instance()->IsSceneChange() && SceneManager::Instance()->CurrentSceneName() == scene;
    });
  }

  static TutorialMaskCtrl& Mask() { return CanvasManager::HdlTutorialMaskCtrl(); }
  static SceneCharaEdit& Scene() { return dynamic_cast<SceneCharaEdit&>(*SceneManager::Instance()->CurrentScene()); }
  static SelCharaDeckCtrl& Editor() { return dynamic_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck()); }
  static const std::string& Speech() { return Mask().GetNode().At<ui::Label>("Serif/SerifWindow/Txt_Serif").Text(); }
  static bool Speaks(std::string_view text) {
    return Mask().GetNode().At("Serif").IsActiveInHierarchy() && Speech() == text;
  }
  static Rect Hole() { return ui::ScreenRect(Mask().GetNode().At("Frame0")); }
  static bool HoleIsOver(const Node& target) {
    if (!Mask().GetNode().At("Frame0").IsActiveInHierarchy()) return false;
    const Vec2 hole = Hole().Center();
    const Vec2 aim = ui::ScreenRect(target).Center();
    return std::abs(hole.x - aim.x) < 8 && std::abs(hole.y - aim.y) < 8;
  }

  void Tap(Vec2 point, int frames = 15) {
    platform::Input::Current().PressTouch(point);
    RunFrames();
    platform::Input::Current().ReleaseTouch(point);
    RunFrames(frames);
  }
  // Reads the guide's line, then touches the mask beside its panel, after the second in which touches are ignored.
  void ReadOn(std::string_view line) {
    ASSERT_TRUE(RunUntil([line] { return Speaks(line); })) << "she never says " << line << "; she says " << Speech();
    RunFrames(TimeManager::DEF_FRAME_RATE + 1);
    Tap(ui::ScreenRect(Mask().GetNode().At("Mask")).Center(), TimeManager::DEF_FRAME_RATE / 2);
  }
  // Waits for the hole over the control, then presses the control through it.
  void PressThroughTheHole(const std::function<Ref<Node>()>& target) {
    ASSERT_TRUE(RunUntil([&] {
      const Ref<Node> node = target();
      return node && node->IsActiveInHierarchy() && HoleIsOver(*node);
    })) << "the hole is not over the control: hole "
        << Hole().Center().x << "," << Hole().Center().y << " control "
        << (target() ? ui::ScreenRect(*target()).Center().x : -1) << ","
        << (target() ? ui::ScreenRect(*target()).Center().y : -1) << " active "
        << (target() && target()->IsActiveInHierarchy());
    RunFrames(10);
    const Ref<Node> node = target();
    ASSERT_TRUE(node && HoleIsOver(*node)) << "the hole moved away";
    Tap(ui::ScreenRect(*node).Center(), 30);
  }
};

TEST_F(TutorialPartyEditTest, TheGuideLeadsTheNewFriendAndTheStorysPhotoIntoThePartyAndOnToTheHelpers) {
  ASSERT_NO_FATAL_FAILURE(EnterStep());
  ASSERT_NO_FATAL_FAILURE(ReadOn("開始戰鬥前，先來編成隊伍吧"));

  // Only the party button shows through the mask, and a touch beside it does nothing.
  const auto partyButton = [] { return Ref<Node>(Scene().guiData->Btn_CharaDeck->GetNode()); };
  ASSERT_TRUE(RunUntil([&] { return HoleIsOver(*partyButton()); }));
  RunFrames(10);
  Tap(ui::ScreenRect(Scene().guiData->Btn_PelkaBoard->GetNode()).Center(), 30);
  EXPECT_EQ(Scene().currentMode, CharaEditMode::TOP);
  EXPECT_EQ(SceneManager::Instance()->CurrentSceneName(), SceneName::SceneCharaEdit);
  ASSERT_NO_FATAL_FAILURE(PressThroughTheHole(partyButton));
  EXPECT_EQ(Scene().currentMode, CharaEditMode::DECK);
  EXPECT_TRUE(Editor().isTutorial);

  ASSERT_NO_FATAL_FAILURE(ReadOn("讓新來的朋友\n加入我們的隊伍，"));
  ASSERT_NO_FATAL_FAILURE(ReadOn("要點這裡！"));
  ASSERT_NO_FATAL_FAILURE(
      PressThroughTheHole([] { return Ref<Node>(Editor().GetCharaDeckRectTransform(kNewFriendSlot)); }));
  ASSERT_NO_FATAL_FAILURE(PressThroughTheHole([] {
    return Editor().GetCharaDeckReserveRectTransform(FrameType::RESERVE, TutorialUtil::TutorialGuestCharaId);
  }));
  ASSERT_TRUE(Editor().currentDeckClone);
  EXPECT_EQ(Editor().currentDeckClone->charaIdList.at(kNewFriendSlot), TutorialUtil::TutorialGuestCharaId);
  ASSERT_NO_FATAL_FAILURE(ReadOn("做得很好！\n那麼接下來，把相片裝備上去吧！"));

  ASSERT_NO_FATAL_FAILURE(PressThroughTheHole([] { return Ref<Node>(Editor().GetCharaDeckEditOKBtnRectTransform()); }));
  ASSERT_NO_FATAL_FAILURE(
      PressThroughTheHole([] { return Ref<Node>(Editor().GetCharaDeckPhotoRadioBtnRectTransform()); }));
  ASSERT_NO_FATAL_FAILURE(ReadOn("把在神社前和大家一起拍的照片，\n裝進相片口袋裡吧！"));
  ASSERT_NO_FATAL_FAILURE(PressThroughTheHole([] { return Editor().GetCharaDeckPhotoRectTransform(kPhotoSlot); }));
  ASSERT_TRUE(RunUntil([] { return Editor().IsPhotoEditMode(); }));

  // The panel opens on the touched pocket, whose touch lets the wait for one pass at once; the list comes next.
  ASSERT_NO_FATAL_FAILURE(PressThroughTheHole(
      [] { return Editor().GetPhotoDeckReserveRectTransform(FrameType::RESERVE, TutorialUtil::TutorialPhotoId); }));
  ASSERT_TRUE(RunUntil([] { return Speaks("就是這樣！這樣就準備齊全了！"); }));
  // The story's photo sits in the third slot's first pocket; the tutorial's photos have ids below 0.
  const std::int64_t pocket = Editor().currentDeckClone->equipPhotoList.at(kPhotoSlot).front();
  EXPECT_NE(pocket, 0);
  EXPECT_LT(pocket, 0);
  ASSERT_NO_FATAL_FAILURE(ReadOn("就是這樣！這樣就準備齊全了！"));

  // The next step's scene, with its own local party; the guide is gone and the step is stored.
  ASSERT_TRUE(Reached(SceneName::SceneBattleSelector));
  EXPECT_FALSE(Mask().GetNode().IsActive());
  EXPECT_FALSE(Editor().isTutorial);
  const Shared<UserDeckData> party = DataManager::DmDeck().GetUserDeckById(TutorialUtil::kTutorialDeckId);
  ASSERT_TRUE(party);
  EXPECT_EQ(party->charaIdList.at(kNewFriendSlot), TutorialUtil::TutorialGuestCharaId);
  EXPECT_NE(party->equipPhotoList.at(kPhotoSlot).front(), 0);
  ASSERT_TRUE(RunUntil([] { return !DataManager::IsServerRequesting(); }));
  EXPECT_EQ(DataManager::DmUserInfo().tutorialSequence, Sequence::HELPER_SELECT_00);
}

}  // namespace
