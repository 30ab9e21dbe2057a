// The growth step of the first-play guide: the top menu's growth button, 小楓 in the list, the wild-release tab, its
// release button and the confirmation, then what wild release is. Like the party step it only darkens the screen,
// opens holes over the controls to press, points at them, lets the guide and 小楓 speak and waits; the growth screen,
// told that the guide runs, sends nothing and shows the first release's fixed figures.
#include "chara/edit/chara_edit_guides.h"
#include "chara/edit/guide_holes.h"
#include "chara/grow/chara_grow_screen.h"
#include "chara/grow/sel_chara_grow_ctrl.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/user/tutorial_util.h"
#include "engine/base/waits.h"

namespace {

using namespace chara_edit::guide;
using enum TutorialMaskCtrl::CharaDispType;
using TabType = chara_grow::TabType;

constexpr std::string_view kGuideFace = "Texture2D/Icon_Chara/Chara/icon_chara_1001";
constexpr std::string_view kHeroFace = "Texture2D/Icon_Chara/Chara/icon_chara_0001";
// The friend that the guide grows, and the confirmation's button that releases.
constexpr int kGrowFriend = 1;
constexpr int kReleaseButton = 2;

std::string FriendName() {
  const Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(kGrowFriend);
  return chara && chara->staticData ? chara->staticData->GetName() : "";
}

}  // namespace

namespace chara_edit {

Routine CharaEditGuides::TutorialCharaGrow() {
  auto* screen = dynamic_cast<CharaGrowScreen*>(flow_.ScreenOf(CharaEditMode::CHARA_GROW));
  if (!screen) co_return;
  SelCharaGrowCtrl& grow = screen->Ctrl();
  const std::string name = FriendName();

  Cover();
  state_.gotoNextStepByTutorial = false;
  Speak(IN, {name + "，\n把妳沉睡的野性力量解放出來吧！"}, true, kGuideFace);
  co_await UntilTutorialStep();
  co_await Frames(1);

  state_.gotoNextStepByTutorial = false;
  PointAt(top_.Gui().Btn_CharaGrow->GetNode());
  // The scene sets the flag once the growth screen is entered.
  co_await UntilTutorialStep();
  ClearHighlights();
  Speak(OUT_QUICK, {});
  co_await UntilTutorialStep();
  // The top menu stays while its closing plays, which it would not do hidden.
  while (top_.Gui().CharaEditTop_SE->ExIsPlaying()) {
    top_.Gui().baseObj->SetActive(true);
    co_await Frames(1);
  }
  if (top_.Gui().baseObj->IsActive()) top_.Gui().baseObj->SetActive(false);

  co_await While([&grow] { return grow.IsPlayingAnimCharaSelect(); });
  co_await Until([&grow] { return grow.GetCharaTopRectTransform(kGrowFriend) != nullptr; });
  PointAt(grow.GetCharaTopRectTransform(kGrowFriend));
  co_await Until([&grow] { return grow.TouchRect(); });
  ClearHighlights();

  co_await Until([&grow] { return grow.IsFinishedAnimCharaTopButton; });
  PointAt(grow.GetTabRectTransform(TabType::WildRelease));
  co_await Until([&grow] { return grow.TouchRect(); });
  ClearHighlights();
  state_.gotoNextStepByTutorial = false;
  Speak(IN, {"只要使用野性解放的道具，\n" + name + "就能變得更強喔！", "點這裡！"}, true, kGuideFace);
  co_await UntilTutorialStep();

  Speak(OUT, {}, true, kGuideFace);
  PointAt(grow.GetWildReleaseBtnRectTransform());
  co_await Until([&grow] { return grow.TouchRect(); });
  TutorialUtil::UpdateDataManagerByCharaGrow();
  ClearHighlights();

  co_await Until([&grow] { return grow.FinishedOpenConfirmationWindow(); });
  PointAt(grow.GetWindowButtonRectTransform(kReleaseButton));
  co_await Until([&grow] { return grow.TouchRect(); });
  ClearHighlights();
  state_.gotoNextStepByTutorial = false;
  Speak(IN, {"好厲害...力量就像泉水一樣不斷地湧出來！"}, true, kHeroFace);
  co_await UntilTutorialStep();

  state_.gotoNextStepByTutorial = false;
  Speak(IN,
        {"雖然還在研究詳細原理...", "但總之，朋友們可以透過這名為野性解放的現象，\n提升自己的能力喔！",
         "如果得到了野性解放的道具，\n請積極使用吧"},
        true, kGuideFace);
  co_await UntilTutorialStep();
  TutorialUtil::RequestNextSequence(TutorialUtil::Sequence::CHARA_GROW);
  Mask().SetEnable(false);
}

}  // namespace chara_edit
