// BondWindow: the full-screen presentation of a bond level gained, one character at a time after the boards' flashes:
// the character's preview in its costume, the bond level before and after, its bond line, what the new levels opened,
// and the rewards, which a tap shows in the get-item window.
#pragma once

#include "battle/result/result_screen.h"
#include "core/scene/scene_part.h"
#include "engine/base/ref.h"

namespace battle::result {

class BondWindow final : public ScenePart {
 public:
  // The window hands its taps to the touch area below it.
  explicit BondWindow(ResultScreen& screen);

  // The window waits hidden, with a new preview of its character.
  void OnEnableScene() override;
  // The preview goes.
  void OnDisableScene() override;

  bool Shown() const;
  // Opens the window for the next slot whose bond level rose; nothing when none is left.
  void StartKizunaUp();
  // The open window's work in a frame.
  void UpdateKizunaUp();
  // A tap on the window, also when the preview's motion nears its end.
  void SkipKizunaUp();
  // The preview's entry motion has finished.
  void CbKizunaUpChara();
  // Hides the window once its white layer has closed, or its preview once the back layer has. True when either
  // happened in this frame, so that the next window may open.
  bool FinishClosing();
  // Whether a slot remains to be visited.
  bool SlotsRemain() const;
  // A board's frame for the windows: closing layers hide the window or its preview; once the board is `ready` and no
  // rank-up is pending the next window opens; the open one is updated; with nothing left the touch area goes behind.
  void Step(bool ready);

 private:
  void PlaceCamera(float t) const;

  ResultScreen& screen_;
};

}  // namespace battle::result
