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
#include "engine/scene/engine_path.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"
#include "tests/chara/edit/chara_edit_guide_test.h"
#include "tests/support/data/sample_world.h"
#include "ui/shell/canvas_manager.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"

namespace {

using Sequence = TutorialUtil::Sequence;
using FrameType = DeckSlotRules::FrameType;

constexpr int kNewFriendSlot = 3;
constexpr int kPhotoSlot = 2;

class TutorialPartyEditTest : public CharaEditGuideTest {
 protected:
  void EnterStep() { CharaEditGuideTest::EnterStep(Sequence::PARTY_EDIT); }
  static SelCharaDeckCtrl& Editor() { return dynamic_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck()); }
};

TEST_F(TutorialPartyEditTest, TheGuideLeadsTheNewFriendAndTheStorysPhotoIntoThePartyAndOnToTheHelpers) {
  ASSERT_NO_FATAL_FAILURE(EnterStep());
  ASSERT_NO_FATAL_FAILURE(ReadOn("開始戰鬥前，先來編成隊伍吧"));

  // Only the party button shows through the mask, and a touch beside it does nothing.
  const auto partyButton = [] { return Ref<Node>(Scene().Gui().Btn_CharaDeck->GetNode()); };
  ASSERT_TRUE(RunUntil([&] { return HoleIsOver(*partyButton()); }));
  RunFrames(10);
  Tap(ui::ScreenRect(Scene().Gui().Btn_PelkaBoard->GetNode()).Center(), 30);
  EXPECT_EQ(Scene().CurrentMode(), CharaEditMode::TOP);
  EXPECT_EQ(SceneManager::Instance()->CurrentSceneName(), SceneName::SceneCharaEdit);
  ASSERT_NO_FATAL_FAILURE(PressThroughTheHole(partyButton));
  EXPECT_EQ(Scene().CurrentMode(), CharaEditMode::DECK);
  // 露米, lifted above the mask while she spoke, is back on the scene's own panel and outlives the lifting panel.
  RunFrames(2);
  ASSERT_TRUE(Scene().Gui().RenderChara);
  EXPECT_EQ(Scene().Gui().RenderChara->Parent().Get(), Scene().Gui().baseObj.Get());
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

  // While the hand is on 決定 she says nothing: her words of the photo have gone, and no others take their place.
  const auto okButton = [] { return Ref<Node>(Editor().GetCharaDeckEditOKBtnRectTransform()); };
  ASSERT_TRUE(RunUntil([&] { return HoleIsOver(*okButton()); }));
  EXPECT_FALSE(Mask().GetNode().At("Serif"_path).IsActiveInHierarchy());
  ASSERT_NO_FATAL_FAILURE(PressThroughTheHole(okButton));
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
