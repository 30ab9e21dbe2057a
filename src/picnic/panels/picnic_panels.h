// PicnicPanels: everything the player does to the picnic's slots and view: the character panel and the play panel
// with its reward window, the view button that steps through the stage's cameras, and the hide button with the tap
// that shows the interface again. It keeps the panels shown as the screen's animation asks, and after a refused change
// it puts the slots back as the server has them.
#pragma once

#include <cstdint>

#include "core/scene/scene_part.h"
#include "core/touch/touch_manager.h"
#include "picnic/panels/chara_panel.h"
#include "picnic/panels/play_panel.h"
#include "picnic/scene/picnic_state.h"

namespace picnic {

class PicnicScreens;

class PicnicPanels final : public ScenePart {
 public:
  PicnicPanels(PicnicState& state, PicnicScreens& screens);
  ~PicnicPanels() override;

  // Once the stage and the energy are built: the list icons, the friends at their spots, the tap listener.
  bool OnEnableSceneWait() override;
  void OnDisableScene() override;
  bool OnDisableSceneWait() override;
  // The frame's step of the panels: each is shown while the screen's animation has it in, and a change that the
  // server refused is undone.
  bool Update() override;

  CharaPanel& chara() { return chara_; }
  PlayPanel& play() { return play_; }
  // What the return button, the menu bar's moves and the food button call: each panel closes as its OK does.
  void CloseCharaPanel() { chara_.OnClickPicnicCharaOk(); }
  void ClosePlayPanel() { play_.OnClickPicnicPlayOk(); }
  void RefreshListCounters() { chara_.RefreshCounters(); }

  void OnClickPicnicView();
  void OnClickPicnicHide();
  void OnTap(const ORVFW::Touch::Info& info);
  static bool OnUiTap(Vec2 pos);

  // The next of the stage's view cameras (set by the stage).
  Callback<> NextView;
  // The entry's last step, once the lists are built: the placed friends stand at their spots while energy is left
  // (set by the slot records).
  Callback<> StayAtEntry;

 private:
  // The test that every slot touch, the view and the hide button pass first.
  bool IsBusy() const;
  void ShowPanels() const;
  // After a change is sent: the answer that it waits for carries the number `awaited`.
  void WatchSent();
  Routine FollowAnswer(int awaited);

  PicnicState& state_;
  PicnicScreens& screens_;
  CharaPanel chara_;
  PlayPanel play_;
  bool built_ = false;
  std::int64_t hiddenFrame_ = -1;
};

}  // namespace picnic
