/*
 * Shows mission notices one at a time from a queue. PushProgress fills the queue, Update starts a
 * routine for the oldest notice when none is under way and no hold is in force, and the routine
 * plays the banner in, holds it and plays it out. Its waits ask Turn() afresh, so a window that
 * opens or a tap (forceAnimEnd_) cuts them short.
 */
#include "ui/missions/sel_mission_progress_ctrl.h"

#include <algorithm>

#include "assets/asset_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/mission/user_mission_one.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/waits.h"
#include "ui/missions/mission_bar_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"

namespace {

constexpr int kHoldSeconds = 2;

bool WantsNotice(const UserMissionOne& mission) {
  enum { kEveryProgress, kOnlyCleared };
  const Shared<UserOptionData>& options = DataManager::DmUserInfo().optionData;
  const int option = options ? options->MissionProgressNotify : kEveryProgress;
  // Without option data every progress shows. A setting of 1 lets only cleared missions through,
  // and any value other than 0 or 1 shows none.
  return option == kEveryProgress || (option == kOnlyCleared && mission.isClear());
}

}  // namespace

SelMissionProgressCtrl& CanvasManager::HdlMissionProgressCtrl() {
  return Windows().Get(WindowId::MissionProgress, &SelMissionProgressCtrl::Init);
}

void SelMissionProgressCtrl::Init() {
  Node& root = *AssetManager::InstantiateAssetData("Cmn/GUI/Prefab/Cmn_MissionInfo", GetNode());
  guiData_.emplace(root);
  guiData_->Cmn_Btn_Close->AddOnClickListener({this, &SelMissionProgressCtrl::OnTouchRect},
                                              CguiButtonCtrl::SoundType::INVALID);
  guiData_->MissionInfo->ExPauseAnimation(ExCguiStatus::START);
  root.SetActive(false);
}

void SelMissionProgressCtrl::PushProgress(const Shared<UserMissionOne>& mission) {
  // The newer count joins at the back: with A and B waiting, a new A leaves B, A. The notice on
  // screen has already left the queue, so a newer count of its mission waits behind it.
  std::erase_if(requestMissionQueue_,
                [&mission](const auto& waiting) { return waiting->missionId == mission->missionId; });
  requestMissionQueue_.push_back(mission);
}

void SelMissionProgressCtrl::Update() {
  if (currentPopupMission_ || requestMissionQueue_.empty() || !Turn().nextStarts) return;
  const Shared<UserMissionOne> mission = requestMissionQueue_.front();
  requestMissionQueue_.pop_front();
  currentPopupMission_ = StartRoutine(PopupMission(mission));
}

NoticeHolds SelMissionProgressCtrl::Holds() {
  const NoticeHolds taken = MissionNoticeHold::Taken();
  const SceneName scene = SceneManager::Instance() ? SceneManager::Instance()->CurrentSceneName() : SceneName::None;
  // The scene's hold is not counted anywhere; it follows from the current scene at each call, so
  // nobody has to give it back.
  return SceneHoldsNotices(scene) ? taken.With(NoticeHoldKind::Scene) : taken;
}

Routine SelMissionProgressCtrl::PopupMission(Shared<UserMissionOne> mission) {
  // A notice starts in the frame after the one that takes it from the queue: the banner's pace, which its hold in
  // whole seconds of the server's clock turns into what the player sees.
  co_await NextFrame();
  if (WantsNotice(*mission)) co_await ShowMission(mission);
  // Reached also by a notice that the option kept off the screen, so under such a hold that one
  // empties the queue too.
  if (Turn().endDropsWaiting) ClaerProgress();
}

Routine SelMissionProgressCtrl::ShowMission(Shared<UserMissionOne> mission) {
  const GUI& gui = *guiData_;
  // A tap on an earlier notice leaves the flag set, which would end each wait of this one at once.
  forceAnimEnd_ = false;
  gui.Txt_Mission->SetText(mission->missionContents);
  ShowMissionProgress(*gui.Num_Mission, *gui.Gage, mission->numerator, mission->denominator);
  gui.baseObj->SetActive(true);
  gui.AEImage_Clear->GetNode().SetActive(false);
  co_await Play(ExCguiStatus::START);

  if (mission->isClear()) {
    gui.AEImage_Clear->GetNode().SetActive(true);
    gui.AEImage_Clear->PlayAnimation(CguiAECtrl::AmimeType::START);
    SoundManager::Play("prd_se_selector_mission_progress_clear");
  }
  // The time runs from the end of the opening animation, not from the moment the banner appears.
  const DateTime deadline = TimeManager::Now().AddSeconds(kHoldSeconds);
  co_await Until([this, deadline] { return forceAnimEnd_ || Turn().shownGivesWay || TimeManager::Now() >= deadline; });
  // A tap wins over a window: the notice then goes on to its closing step, which the same flag
  // ends at once, and does not come back.
  if (Turn().shownGivesWay && !forceAnimEnd_) {
    // A window has opened over the screen: the notice gives way to it at once and comes again once it has closed,
    // unless a newer count of its mission already waits.
    gui.baseObj->SetActive(false);
    if (std::ranges::none_of(requestMissionQueue_,
                             [&mission](const auto& waiting) { return waiting->missionId == mission->missionId; })) {
      requestMissionQueue_.push_front(mission);
    }
    co_return;
  }

  // A window that opens from here on only cuts the closing animation short; the notice counts as
  // shown and is not queued again.
  co_await Play(ExCguiStatus::END);
  gui.baseObj->SetActive(false);
}

Routine SelMissionProgressCtrl::Play(ExCguiStatus status) {
  guiData_->MissionInfo->ExPlayAnimation(status);
  co_await Until([this] { return forceAnimEnd_ || Turn().shownGivesWay || !guiData_->MissionInfo->ExIsPlaying(); });
}
