// DressUpWipeCtrl: the full-screen wipe under which the dress-up mirror opens and closes. A caller changes its windows
// in the trigger callback, which comes once, 0.3 seconds after Play, while the wipe still covers the screen.
#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "engine/base/routine_host.h"
#include "engine/scene/node.h"
#include "ui/shell/shared_windows.h"

class CguiAECtrl;

class DressUpWipeCtrl final : public Component, public SharedWindow {
 public:
  using TriggerCallback = Callback<>;

  struct GUI {
    explicit GUI(Node& root);
    Ref<Node> baseObj;
    Ref<CguiAECtrl> wipe;
  };

  // Once; does nothing when the window is built.
  void Init();
  void Play(TriggerCallback cb);
  // From Play until the wipe's animation has ended.
  bool IsActive() const;
  bool IsPlaying() const;
  // It plays, and the 0.3 seconds have passed.
  bool IsPlayingTrigger() const;

  bool IsWindowOpen() const override { return IsActive(); }
  void Update() override;

 private:
  TriggerCallback currentTriggerCallback;
  std::unique_ptr<GUI> guiData;
  RoutineHandle trigger;
};
