// CguiCmnMenuCtrl: the one menu bar over almost every screen: title and back button, the player's status, and the menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/animation/ex_animator.h"
#include "core/scene/scene_name.h"
#include "engine/scene/node.h"

class CguiButtonCtrl;

// A scene sets it up when it is enabled, and calls UpdateMenu in each of its updates.
class CguiCmnMenuCtrl : public Component {
 public:
  // Without one, the back button leads home.
  using OnClickReturnButton = Callback<>;
  // True takes the move over: the scene then calls MoveSceneByMenu itself, or stays.
  using OnClickMoveSequenceButton = Callback<bool(SceneName, const Shared<SceneArgs>&)>;
  // START when the menu opens, END when it closes.
  using OnPlayAnimation = Callback<void(ExCguiStatus)>;

  CguiCmnMenuCtrl();
  ~CguiCmnMenuCtrl() override;

  void SetupMenu(bool isDisp, const std::string& title = "", OnClickReturnButton cb = nullptr,
                 const std::string& subInfo = "", OnClickMoveSequenceButton cbMs = nullptr,
                 std::vector<OnPlayAnimation> cbAnim = {});
  // On the home screen there is no title, and the menu opens by itself.
  void SetupMenuByHome(OnClickReturnButton cb, OnClickMoveSequenceButton cbMs = nullptr,
                       std::vector<OnPlayAnimation> cbAnim = {});
  // `isEnable` is false in a frame in which the scene has a change of its own pending. With `backKey` the bar's buttons
  // answer the back key.
  void UpdateMenu(bool isEnable, bool backKey = true);

  // Shows or hides the header. True when the next UpdateMenu has the menu to open or close.
  bool SetActiveMenu(bool sw);
  bool IsActiveMenu() const;
  void UpdateSubInfo(const std::string& subInfo) const;
  void MoveSceneByMenu(SceneName nextScene, Shared<SceneArgs> args = nullptr);
  void AnimEndTitleBase() const;
  // For guides that point at them.
  Node& GetQuestBtn() const;
  Node& GetConfigBtn() const;

  // UpdateMenu runs all three.
  void UpdateUserInfo() const;
  void UpdateCampaign();
  void UpdateMission();

  void OnCreate() override;
  void OnDisable() override;

  // Presses are dropped from the bar's request until the scene manager has disabled the old scene.
  bool IsSceneManagerMoving = false;
  OnClickMoveSequenceButton moveSequenceCallback;
  std::vector<OnPlayAnimation> playAnimation;

 private:
  struct Parts;

  void BindButtons();
  void Setup(bool isDisp, bool isHome, const std::string& title, const std::string& subInfo);
  void SetCallbacks(OnClickReturnButton cb, OnClickMoveSequenceButton cbMs, std::vector<OnPlayAnimation> cbAnim);
  void Refresh();
  void ShowTitleGroup(bool shown) const;
  void Request(SceneName scene, Shared<SceneArgs> args = nullptr);
  void TakeRequests();
  void Toggle();
  void PlayMenu(bool open, bool tellScene);
  void ClearRequests();

  std::unique_ptr<Parts> parts_;
  OnClickReturnButton returnCallback_;
  SceneRequest request_;
  bool isHome_ = false;
  bool isOpen_ = false;
  bool isRequestSwitch_ = false;
  bool isRequestRetrun_ = false;
  bool isEnableEvent_ = false;
};
