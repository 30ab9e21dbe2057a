// MarkLockCtrl: the padlock over a feature that is not released yet, which springs open once when it is.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/routine_host.h"
#include "engine/scene/node.h"

class CguiAECtrl;
class CguiTextCtrl;

class MarkLockCtrl : public Component {
 public:
  using ConditionCallback = Callback<bool()>;

  struct SetupParam {
    // Whether the player has seen it open already.
    bool releaseFlag = false;
    // A button, which looks disabled while it is locked; any other node shows for as long as the lock does.
    Ref<Node> tagetObject;
    std::string text;
    // Called when the lock has opened, to record that the player has seen it.
    Callback<> updateUserFlagDataCallback;
    // Whether the feature is available now.
    ConditionCallback updateConditionCallback;
    std::vector<std::string> ignoreDisableColorChangeList;
  };

  void InitForce();
  void Setup(SetupParam param, bool startAE = true);
  void SetText(std::string text);
  const std::string& GetText();
  bool IsActive() const { return GetNode().IsActive(); }
  void SetActive(bool sw);

  // Opens the lock if that is due; the second opens it in any case, and blocks touches meanwhile.
  void StartAE();
  void StartAEForce();

  void OnCreate() override { InitForce(); }
  // The lock's opening runs before it, rests while the lock is hidden and goes on when it shows again.
  void Update() override {}
  void OnDisable() override;

 private:
  void SetActEnable();
  void ShowCovered(bool locked) const;
  Routine AECtrl();
  Routine AEForceCtrl();
  Routine Open();

  Ref<CguiAECtrl> ae_;
  Ref<CguiTextCtrl> txt_;
  SetupParam setupParam_;
  RoutineHandle sequence_;
  bool forced_ = false;
};
