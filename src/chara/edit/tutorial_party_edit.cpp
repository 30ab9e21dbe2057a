// The party-edit step of the first-play guide: the party button, a new friend into the fourth slot, and the story's
// photo into a pocket. It runs beside the scene's frame, and only darkens the screen, opens holes over the
// controls to press, points at them, lets 露米 speak and waits.
#include "chara/edit/chara_edit_guides.h"
#include "chara/edit/guide_holes.h"
#include "chara/party/sel_chara_deck_ctrl.h"
#include "core/scene/scene_manager.h"
#include "core/time/time_manager.h"
#include "data/user/tutorial_steps.h"
#include "data/user/tutorial_util.h"
#include "engine/base/waits.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/shell/canvas_manager.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

using namespace chara_edit::guide;
using enum TutorialMaskCtrl::CharaDispType;
using FrameType = DeckSlotRules::FrameType;

constexpr std::string_view kGuide = "Texture2D/Icon_Chara/Chara/icon_chara_0022";
const Vec2 kBalloonPlace(200, 500);
constexpr int kNewFriendSlot = 3;
constexpr int kPhotoSlot = 2;
constexpr int kPhotoScaleSlot = 1;
// The longest wait for the photo panel's change after the touch of its frame.
constexpr TimeSpan kPhotoPanelWait = TimeSpan::FromSeconds(3);

SelCharaDeckCtrl& Deck() { return dynamic_cast<SelCharaDeckCtrl&>(CanvasManager::HdlSelCharaDeck()); }

}  // namespace

namespace chara_edit {

void CharaEditGuides::Speak(TutorialMaskCtrl::CharaDispType type, std::vector<std::string> messages, bool portrait,
                            std::string_view charaImagePath) {
  state_.gotoNextStepByTutorial = false;
  Mask().SetCharaInfo({.dispType = type,
                       .postion = kBalloonPlace,
                       .dispInfoChara = portrait,
                       .charaImagePath = std::string(charaImagePath.empty() ? kGuide : charaImagePath),
                       .messageList = std::move(messages),
                       .finishCallBack = {this, [this] { state_.gotoNextStepByTutorial = true; }}});
}

Routine CharaEditGuides::UntilTutorialStep() {
  co_await Until([this] { return state_.gotoNextStepByTutorial; });
}

Routine CharaEditGuides::TutorialPartyEdit() {
  const TutorialUtil::Sequence step =
      state_.sceneArgs ? state_.sceneArgs->tutorialSequence : TutorialUtil::Sequence::PARTY_EDIT;
  Deck().isTutorial = true;
  co_await GuideToPartyButton();
  co_await GuideNewFriendIn();
  co_await GuidePhotoIn();
  Deck().isTutorial = false;
  TutorialUtil::RequestNextSequence(step);
  Mask().SetEnable(false);
}

// 露米's welcome, then the party button.
Routine CharaEditGuides::GuideToPartyButton() {
  Cover();
  // 露米 stands above the dark mask while she speaks first.
  const Ref<Node> lifted =
      SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::SYSTEM, "CharaEditGuide", true);
  top_.Gui().RenderChara->SetParent(lifted);
  Speak(IN, {"開始戰鬥前，先來編成隊伍吧"}, false);
  co_await UntilTutorialStep();
  Speak(OUT_QUICK, {});
  co_await UntilTutorialStep();

  state_.gotoNextStepByTutorial = false;
  PointAt(top_.Gui().Btn_CharaDeck->GetNode());
  co_await UntilTutorialStep();
  top_.Gui().RenderChara->SetParent(top_.Gui().baseObj);
  lifted->Destroy();
}

// The fourth slot, the new friend from the reserve, and the party's OK.
Routine CharaEditGuides::GuideNewFriendIn() {
  Cover();
  ClearHighlights();
  Speak(IN, {"讓新來的朋友\n加入我們的隊伍，", "要點這裡！"});
  co_await UntilTutorialStep();
  PointAt(Deck().GetCharaDeckRectTransform(kNewFriendSlot));
  co_await Until([] { return Deck().TouchRect(); });
  ClearHighlights();

  co_await Until([] { return Deck().AnimeFinished(); });
  const float friendScale = Deck().GetCharaDeckReserveScale(FrameType::RESERVE, TutorialUtil::TutorialGuestCharaId);
  PointAt(Deck().GetCharaDeckReserveRectTransform(FrameType::RESERVE, TutorialUtil::TutorialGuestCharaId), friendScale,
          friendScale);
  co_await Until([] { return Deck().TouchRect(); });
  ClearHighlights();
  Speak(IN_QUICK, {"做得很好！\n那麼接下來，把相片裝備上去吧！"});
  co_await UntilTutorialStep();
  Speak(OUT_QUICK, {});
  co_await UntilTutorialStep();

  // Her words of the photo have gone: the hand alone shows 決定.
  PointAt(Deck().GetCharaDeckEditOKBtnRectTransform());
  co_await Until([] { return Deck().TouchRect(); });
  ClearHighlights();
}

// The photo tab, a pocket, and the story's photo from the list.
Routine CharaEditGuides::GuidePhotoIn() {
  co_await Until([] { return Deck().AnimeFinished(); });
  const float radioScale = Deck().GetCharaDeckPhotoRadioBtnScale();
  PointAt(Deck().GetCharaDeckPhotoRadioBtnRectTransform(), radioScale, 1, radioScale);
  co_await Until([] { return Deck().TouchRect(); });
  ClearHighlights();
  Speak(IN_QUICK, {"把在神社前和大家一起拍的照片，\n裝進相片口袋裡吧！"});
  co_await UntilTutorialStep();
  co_await Until([] { return Deck().FinishedAnim(); });
  co_await Frames(1);

  const float photoScale = Deck().GetCharaDeckPhotoScale(kPhotoScaleSlot);
  PointAt(Deck().GetCharaDeckPhotoRectTransform(kPhotoSlot), photoScale, photoScale);
  co_await Until([] { return Deck().TouchRect(); });
  Speak(OUT_QUICK, {});
  co_await UntilTutorialStep();
  ClearHighlights();

  co_await Until([] { return Deck().IsPhotoEditMode(); });
  co_await While([] { return Deck().IsPhotoEditPlayingAnim(); });
  PointAt(Deck().GetPhotoDeckRectTransform());
  co_await Until([] { return Deck().IsPhotoDeckTouchRect(); });
  ClearHighlights();
  const DateTime deadline = TimeManager::Now() + kPhotoPanelWait;
  const auto inTime = [deadline] { return TimeManager::Now() < deadline; };
  co_await While([inTime] { return !Deck().IsPhotoEditPlayingAnim() && inTime(); });
  co_await While([inTime] { return Deck().IsPhotoEditPlayingAnim() && inTime(); });

  const float listScale = Deck().GetPhotoDeckReserveScale(FrameType::RESERVE, TutorialUtil::TutorialPhotoId);
  PointAt(Deck().GetPhotoDeckReserveRectTransform(FrameType::RESERVE, TutorialUtil::TutorialPhotoId), listScale,
          listScale);
  co_await Until([] { return Deck().IsPhotoDeckTouchRect(); });
  ClearHighlights();
  Speak(IN_QUICK, {"就是這樣！這樣就準備齊全了！"});
  co_await UntilTutorialStep();
}

}  // namespace chara_edit
