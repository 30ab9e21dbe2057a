// SelMissionProgressCtrl: the banner that tells of each mission's progress, one at a time, over any screen.
#pragma once

#include <deque>
#include <optional>

#include "core/animation/ex_animator.h"
#include "engine/scene/node.h"

class CguiAECtrl;
class CguiImageCtrl;
class CguiTextCtrl;

struct UserMissionOne;

class SelMissionProgressCtrl : public Component {
 public:
  void Init();
  // Takes the place of a notice of the same mission that still waits. It shows the count of when its turn comes.
  void PushProgress(const Shared<UserMissionOne>& mission);
  void ClaerProgress() { requestMissionQueue_.clear(); }
  void OnTouchRect() { forceAnimEnd_ = true; }

  void Update() override;

  // Notices wait while a screen holds one of these up for its presentation, as they do in battles and stories.
  bool IsPlayingGachaAuth = false;
  bool IsPresentReceiveAuth = false;
  bool IsPhotoGrow = false;
  bool IsWildRelease = false;
  bool IsMiracleUp = false;

 private:
  struct GUI {
    explicit GUI(Node& root);

    Ref<Node> baseObj;
    Ref<CguiImageCtrl> Gage;
    Ref<CguiTextCtrl> Txt_Mission;
    Ref<CguiTextCtrl> Num_Mission;
    Ref<ExAnimator> MissionInfo;
    Ref<CguiAECtrl> AEImage_Clear;
  };

  bool IsHeldBack() const;
  Routine PopupMission(Shared<UserMissionOne> mission);
  Routine Play(ExCguiStatus status);

  std::optional<GUI> guiData_;
  std::deque<Shared<UserMissionOne>> requestMissionQueue_;
  Routine currentPopupMission_;
  bool forceAnimEnd_ = false;
};
