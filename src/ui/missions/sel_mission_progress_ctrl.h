// SelMissionProgressCtrl: the banner that tells of each mission's progress, one at a time, over any screen.
#pragma once

#include <deque>
#include <optional>

#include "core/animation/ex_animator.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/missions/notice_hold.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

struct UserMissionOne;

class SelMissionProgressCtrl : public Component {
 public:
  void Init();
  // Takes the place of a notice of the same mission that still waits. It shows the count of when its turn comes.
  void PushProgress(const Shared<UserMissionOne>& mission);
  void ClaerProgress() { requestMissionQueue_.clear(); }
  void OnTouchRect() { forceAnimEnd_ = true; }

  void Update() override;

  // Whether a screen holds the notices back for its presentation (MissionNoticeHold), as battles and stories do.
  bool IsPlayingGachaAuth() const { return Holds().Has(NoticeHoldKind::PlayingGachaAuth); }
  bool IsPresentReceiveAuth() const { return Holds().Has(NoticeHoldKind::PresentReceiveAuth); }
  bool IsPhotoGrow() const { return Holds().Has(NoticeHoldKind::PhotoGrow); }
  bool IsWildRelease() const { return Holds().Has(NoticeHoldKind::WildRelease); }
  bool IsMiracleUp() const { return Holds().Has(NoticeHoldKind::MiracleUp); }
  // Every hold in force: the rooms' and the scene's.
  static NoticeHolds Holds();

 private:
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/Cmn_MissionInfo", ""}};
    using View::View;

    Ref<Node> baseObj = root;
    Ref<CguiImageCtrl> Gage = Bind<CguiImageCtrl>("MissionInfo/GageAll/Gage");
    Ref<CguiTextCtrl> Txt_Mission = Bind<CguiTextCtrl>("MissionInfo/Txt_Mission");
    Ref<CguiTextCtrl> Num_Mission = Bind<CguiTextCtrl>("MissionInfo/Num_Mission");
    Ref<ExAnimator> MissionInfo = Bind<ExAnimator>("MissionInfo");
    Ref<CguiAECtrl> AEImage_Clear = Bind<CguiAECtrl>("MissionInfo/AEImage_Clear");
    Ref<CguiButtonCtrl> Cmn_Btn_Close = Bind<CguiButtonCtrl>("MissionInfo/Cmn_Btn_Close");
  };

  static NoticeTurn Turn() { return TurnUnder(Holds()); }
  Routine PopupMission(Shared<UserMissionOne> mission);
  Routine ShowMission(Shared<UserMissionOne> mission);
  Routine Play(ExCguiStatus status);

  std::optional<GUI> guiData_;
  std::deque<Shared<UserMissionOne>> requestMissionQueue_;
  RoutineHandle currentPopupMission_;
  bool forceAnimEnd_ = false;
};
