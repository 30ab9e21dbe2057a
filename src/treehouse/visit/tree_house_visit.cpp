#include "treehouse/visit/tree_house_visit.h"

#include <map>

#include "core/animation/ex_animator.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/helper/data_manager_helper.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/diagnostics.h"
#include "engine/base/waits.h"
#include "engine/ui/rich_text.h"
#include "treehouse/furniture/furniture_map.h"
#include "treehouse/furniture/layout_save.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/modes/tree_house_views.h"
#include "treehouse/stage/tree_house_stage.h"
#include "treehouse/windows/music/music_window.h"
#include "treehouse/windows/social/public_settings.h"
#include "treehouse/windows/social/social_texts.h"
#include "treehouse/windows/social/social_window.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace treehouse {

namespace {

using Tab = TreeHouseSocialTabType;
using enum ButtonAction;

// The indicator shows when the models take longer than this.
constexpr float kLoadingDelay = 2;

// The not-found message's title by the tab it came from.
std::string NotFoundTitle(Tab tab) {
  static const std::map<Tab, std::string> titles{{Tab::FOLLOW, "拜訪追隨者"},
                                                 {Tab::PASSING, "隨機拜訪"},
                                                 {Tab::RANKING, "貼圖順序"},
                                                 {Tab::STAMP_HISTORY, "貼圖紀錄"},
                                                 {Tab::SEARCH, "搜尋拜訪"}};
  return ValueOr(titles, tab, std::string());
}

DataManagerTreeHouse& House() { return DataManager::DmTreeHouse(); }

}  // namespace

TreeHouseVisit::TreeHouseVisit(TreeHouseState& state, SocialState& social, TreeHouseScreens& screens,
                               TreeHouseSocialWindow& window, MusicWindow& music, TreeHouseStage& stage,
                               gfx::Camera& camera, VisitRoom& room)
    : FlowPart(state),
      state_(state),
      social_(social),
      screens_(screens),
      window_(window),
      music_(music),
      stage_(stage),
      gui_(screens.VisitRoot()),
      loading_(screens.MainView().AEImage_Loading),
      camBCG_(camera),
      room_(&room) {
  for (const Stamp& made : gui_.stamps) {
    stamps_.push_back(made);
    const int stampId = static_cast<int>(stamps_.size());
    const Stamp& stamp = stamps_.back();
    stamp.Icon_Stamp->GetOrAdd<CguiTouchTrigger>().AddListener({this, [this, stampId] { OnClickStamp(stampId); }});
    stamp.AEImage_Eff_Send->GetNode().SetActive(false);
    stamp.Texture_Item->SetRawImage(stampIcon(stampId));
  }
  screens_.SetAction(kOpenSocial, {this, [this] { StartRoutine(window_.SocialOpen()); }});
  screens_.SetAction(kEndVisit, {this, &TreeHouseVisit::OnClickEndVisit});
  screens_.SetAction(kNextVisit, {this, &TreeHouseVisit::OnClickNextVisit});
  screens_.SetAction(kFollowOther, {this, &TreeHouseVisit::FollowOther});
  screens_.SetAction(kOther2Info, {this, [this] { Play(Transition::Other2Info); }});
  screens_.SetAction(kInfo2Other, {this, [this] { Play(Transition::Info2Other); }});
  screens_.SetAction(kOther2Hide, {this, [this] { Play(Transition::Other2Hide); }});
  screens_.SetAction(kInfo2Hide, {this, [this] { Play(Transition::Info2Hide); }});
  screens_.SetAction(kHide2Other, {this, [this] { Play(Transition::Hide2Other); }});
}

TreeHouseVisit::~TreeHouseVisit() = default;

void TreeHouseVisit::OnEnableScene() { loading_->GetNode().SetActive(false); }

void TreeHouseVisit::OnDisableScene() {
  // A visit left in its fade gives the room's camera back clear; the stage's own fades are its own.
  if (camBCG_.Darkness() <= 0) return;
  camBCG_.Set(0);
  camBCG_.SetEnabled(false);
}

void TreeHouseVisit::Play(Transition transition) {
  screens_.Play(transition);
  // The menu bar shows with the visit screen, and goes with it.
  const bool shown = state_.modes.IsOther() || state_.modes.IsOtherInfo() || state_.modes.IsTop();
  CanvasManager::HdlCmnMenu().SetActiveMenu(shown);
}

Routine TreeHouseVisit::FadeTo(float darkness) {
  while (!camBCG_.StepTo(darkness)) co_await NextFrame();
}

Routine TreeHouseVisit::WaitForModels(bool other) {
  float waited = 0;
  while (!room_->Ready(other)) {
    if (!loading_->GetNode().IsActive()) {
      waited += TimeManager::DeltaTime();
      if (waited > kLoadingDelay) {
        loading_->GetNode().SetActive(true);
        loading_->PlayAnimation(CguiAECtrl::AmimeType::LOOP);
      }
    }
    co_await NextFrame();
  }
  loading_->GetNode().SetActive(false);
}

void TreeHouseVisit::ShowSentMarks(bool shown) const {
  for (const Stamp& stamp : stamps_) stamp.Txt_Send->SetActive(shown);
}

void TreeHouseVisit::ShowRoomRecord(const TreeHouseSocialVisitUserData& record) {
  screens_.Button(Screen::kVisit, ButtonField::btnFollow).SetActEnable(!record.isFinishFollow);
  // Another player's texts: the labels read markup, these must not.
  gui_.houseName->SetText(ui::EscapeMarkup(record.roomName));
  gui_.name->SetText(ui::EscapeMarkup(record.userName));
  gui_.comment->SetText(ui::EscapeMarkup(record.roomComment));
  social_.chain.ChooseNext();
  CguiButtonCtrl& next = screens_.Button(Screen::kVisit, ButtonField::btnNext);
  next.GetNode().SetActive(social_.chain.NextShown());
  next.SetActEnable(social_.chain.NextEnabled());
  ShowSentMarks(record.isFinishSendStamp);
}

Routine TreeHouseVisit::StartOther(int id) {
  window_.Close();
  House().RequestActionOtherVisit(id, social_.socialTabTyp);
  co_await NextFrame();
  const bool answered = co_await RequestsAnswered();
  const Shared<TreeHouseSocialVisitUserData> answer = House().SocialVisitUserData;
  if (!answered || !answer || answer->friendId != id) {
    // The room now shown stays, and so does its record: its follow and stamps still address its owner.
    if (state_.modes.VisitShown() && shown_) House().SocialVisitUserData = shown_;
    co_await window_.Tell(NotFoundTitle(social_.socialTabTyp), "找不到該玩家");
    co_return;
  }
  social_.visitTabTyp = social_.socialTabTyp;
  state_.camOtherNo = -1;
  if (state_.modes.IsTop()) Play(Transition::Top2Hide);
  if (state_.modes.IsOther()) {
    Play(Transition::Other2Hide);
  } else if (state_.modes.IsOtherInfo()) {
    Play(Transition::Info2Hide);
  } else {
    screens_.VisitRoot().SetActive(true);
    state_.modes.ShowVisit("START02");
    screens_.VisitAnimator().ExPauseAnimationLastFrame("START02");
    CanvasManager::HdlCmnMenu().SetActiveMenu(false);
  }
  co_await Until([this] { return !stage_.IsLoading(); });
  camBCG_.SetEnabled(true);
  co_await FadeTo(StageFade::kDark);
  // A layout changed since its last save (a tune, a switched lamp) goes to the server before the room goes; then
  // nothing is compared until the own room is built again, or a leave during the visit would send the empty room.
  if (SendChangedLayout(state_)) co_await RequestsAnswered();
  state_.furnitureMapSave.reset();
  room_->TakeDown(false);
  room_->TakeDown(true);
  co_await Until([this] { return room_->Gone(false) && room_->Gone(true) && window_.FinishedClose(); });
  state_.camOtherNo = 0;
  shown_ = answer;
  ShowRoomRecord(*answer);
  music_.ChangeBgm(room_->SetFurniture(true));
  room_->SetChara(true);
  co_await WaitForModels(true);
  room_->ChangeStageLight();
  Play(Transition::Hide2Other);
  co_await FadeTo(0);
  camBCG_.SetEnabled(false);
}

void TreeHouseVisit::OnClickEndVisit() { StartRoutine(EndOther()); }

void TreeHouseVisit::FollowOther() {
  if (shown_) StartRoutine(FollowOwner(shown_));
}

// Asks over the owner's row, whose windows tell how it went; then the visit's record is asked for again, for the same
// owner and from no tab, which tells whether she is followed now without building the room again: the follow button
// follows it, and the follow list is fetched again, so that the social window's follow tab lists her.
Routine TreeHouseVisit::FollowOwner(Shared<TreeHouseSocialVisitUserData> record) {
  const int friendId = record->friendId;
  co_await DataManagerHelper::RequestFollowApply(friendId);
  House().RequestActionOtherVisit(friendId, TreeHouseSocialTabType::INVALID);
  co_await RequestsAnswered();
  Shared<TreeHouseSocialVisitUserData> answer = House().SocialVisitUserData;
  if (!answer || answer->friendId != friendId) {
    // A refusal leaves the record of the room shown, whose stamps and follow still address its owner.
    answer = record;
    if (shown_ == record) House().SocialVisitUserData = record;
  }
  if (shown_ == record) {
    shown_ = answer;
    screens_.Button(Screen::kVisit, ButtonField::btnFollow).SetActEnable(!answer->isFinishFollow);
  } else if (shown_) {
    House().SocialVisitUserData = shown_;  // another room has been entered meanwhile
  }
  DataManager::DmTreeHouse().RequestGetSocialTabData(TreeHouseSocialTabType::FOLLOW);
  co_await RequestsAnswered();
}

Routine TreeHouseVisit::EndOther() {
  if (state_.modes.IsOther()) {
    Play(Transition::Other2Hide);
  } else if (state_.modes.IsOtherInfo()) {
    Play(Transition::Info2Hide);
  }
  co_await Until([this] { return !stage_.IsLoading(); });
  camBCG_.SetEnabled(true);
  co_await FadeTo(StageFade::kDark);
  screens_.VisitRoot().SetActive(false);
  state_.modes.HideVisit();
  room_->TakeDown(true);
  co_await Until([this] { return room_->Gone(true); });
  room_->SetFurniture(false);
  music_.ChangeBgm(state_.playBgm);
  room_->SetChara(false);
  co_await WaitForModels(false);
  room_->ChangeStageLight();
  Play(Transition::Hide2Top);
  co_await FadeTo(0);
  camBCG_.SetEnabled(false);
}

void TreeHouseVisit::OnClickNextVisit() {
  social_.chain.RestoreChain();
  if (screens_.WindowsShown() || !window_.FinishedClose() || !state_.modes.IsOther() || !state_.IsIdle()) return;
  const std::optional<int> next = social_.chain.TakeNext();
  if (!next) return;
  if (const auto remembered = social_.socialIndex.find(social_.socialTabTyp); remembered != social_.socialIndex.end())
    remembered->second = social_.chain.UserIndex();
  QueueVisit(*next);
}

void TreeHouseVisit::OnClickStamp(int stampId) {
  const Shared<TreeHouseSocialVisitUserData>& record = House().SocialVisitUserData;
  if (!state_.modes.IsOther() || !record || record->isFinishSendStamp) return;
  if (std::ranges::any_of(stamps_, [](const Stamp& stamp) { return stamp.Txt_Send->IsActive(); })) return;
  if (!state_.IsIdle()) return;
  StartRoutine(SendStamp(stampId));
  SoundManager::Play("prd_se_click");
}

Routine TreeHouseVisit::SendStamp(int stampId) {
  const Shared<TreeHouseSocialVisitUserData> record = House().SocialVisitUserData;
  House().RequestActionSendStamp(record->friendId, stampId, social_.visitTabTyp);
  // Only a stamp that the server took is shown as sent: a failed one may be tried again.
  if (!co_await RequestsAnswered() || !record->isFinishSendStamp) co_return;
  const Stamp& sent = stamps_.at(stampId - 1);
  sent.AEImage_Eff_Send->GetNode().SetActive(true);
  const Ref<CguiAECtrl> effect = sent.AEImage_Eff_Send;
  effect->PlayAnimation(CguiAECtrl::AmimeType::START, {this, [effect] { effect->GetNode().SetActive(false); }});
  ShowSentMarks(true);
}

}  // namespace treehouse
